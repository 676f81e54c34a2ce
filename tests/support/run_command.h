#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace testing_support {

// What a finished command printed and returned.
struct CommandResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs a shell command line with stdout and stderr captured.
inline CommandResult RunCommand(const std::string& command) {
  const ScratchFolder scratch("plumora-run");
  const std::string& base = scratch.Path();
  std::string line = command + " >" + base + "/out 2>" + base + "/err";
  int raw = std::system(line.c_str());
  CommandResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadText(base + "/out");
  r.err = ReadText(base + "/err");
  return r;
}

// Quotes one argument for the shell.
inline std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the harness of this build with args, as a user types them after "plumora".
inline CommandResult RunPlumora(const std::string& args) {
  return RunCommand(Quote(PLUMORA_HARNESS_PATH) + " " + args);
}

}  // namespace testing_support
