#include "host/commands.h"
#include "host/host_error.h"

namespace host {

int RunPublish(const std::vector<std::string>& /*args*/) { throw HostError("publish is not available yet"); }

}  // namespace host
