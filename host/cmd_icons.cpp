#include "host/commands.h"
#include "host/host_error.h"

namespace host {

int RunIcons(const std::vector<std::string>& /*args*/) { throw HostError("icons is not available yet"); }

}  // namespace host
