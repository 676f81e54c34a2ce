// A track reader that misbehaves on request, by the file's name: "crash" dies of a signal, "hang"
// never answers, "garbage" answers what is no frame; any other file comes back titled by its name.
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tracks/reader_protocol.h"

namespace protocol = tracks::reader_protocol;

int main() {
  std::string buffer;
  char chunk[4096];
  for (;;) {
    std::vector<std::string> fields;
    const protocol::Parse parse = protocol::TakeFrame(buffer, fields);
    if (parse == protocol::Parse::kBroken) return 1;
    if (parse == protocol::Parse::kPartial) {
      const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
      if (n <= 0) return 0;
      buffer.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    const std::string& path = fields.at(1);
    std::string answer;
    if (path.find("crash") != std::string::npos) raise(SIGSEGV);
    if (path.find("hang") != std::string::npos) pause();
    if (path.find("garbage") != std::string::npos)
      answer = "this is no frame";
    else
      protocol::AppendFrame({"1", "", path, path.substr(path.rfind('/') + 1), "", "", "7", "", "", ""}, answer);
    if (write(STDOUT_FILENO, answer.data(), answer.size()) < 0) return 1;
  }
}
