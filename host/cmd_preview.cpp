#include "host/commands.h"
#include "host/host_error.h"

namespace host {

int RunPreview(const std::vector<std::string>& /*args*/) { throw HostError("preview is not available yet"); }

}  // namespace host
