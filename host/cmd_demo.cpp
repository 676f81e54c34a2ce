#include "host/commands.h"
#include "host/host_error.h"

namespace host {

int RunDemo(const std::vector<std::string>& /*args*/) { throw HostError("demo is not available yet"); }

}  // namespace host
