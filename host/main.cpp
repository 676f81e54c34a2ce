/*
 * Picks the command named by the first argument, runs it and turns its outcome into the exit
 * status. Help requests are answered before the arguments are parsed, so they work even when
 * required ones are absent. Normal results pass through Finish, which checks standard output,
 * while exceptions become one line on stderr and a failure status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "host/arguments.h"
#include "host/host_error.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: plumora COMMAND [ARG...]   (plumora COMMAND --help for its arguments)\n"
         "Drives the Plumora module as the web-site builder does.\n\ncommands:\n";
  // Summaries line up at a fixed column: "publish" has 7 characters and gets 3 spaces.
  for (const host::Command& c : host::Commands())
    out << "  " << c.name << std::string(10 - std::string(c.name).size(), ' ') << c.summary << "\n";
}

// Returns status, or lost when what the command printed could not all be written (a full disk, a
// closed pipe) and nothing worse happened: output that was lost must not pass for success.
int Finish(const char* name, int status, int lost = 2) {
  // A write error may show only when the buffer is emptied, so the stream is tested after the
  // flush.
  std::cout.flush();
  if (std::cout) return status;
  std::cerr << "plumora" << (*name ? " " : "") << name << ": standard output cannot be written\n";
  // A failure status from the command is kept; only a 0 is replaced.
  return status != 0 ? status : lost;
}

// Looks at every argument, even one meant as an option's value, so no command can use -h for
// itself.
bool WantsHelp(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintUsage(std::cerr);
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(std::cout);
    return Finish("", 0);
  }
  for (const host::Command& c : host::Commands()) {
    if (args[0] != c.name) continue;
    std::vector<std::string> rest(args.begin() + 1, args.end());
    host::SetCommandName(c.name);
    if (WantsHelp(rest)) {
      std::cout << host::HelpText(c);
      return Finish(c.name, 0);
    }
    try {
      // Parsing happens inside the try block too, so a HostError from it is reported like one from
      // the command.
      return Finish(c.name, c.run(host::Arguments(c, rest)), c.outputLostStatus);
    } catch (const host::HostError& e) {
      std::cout.flush();
      std::cerr << "plumora " << c.name << ": " << e.what() << "\n";
      return e.Status();
    } catch (const std::exception& e) {
      std::cout.flush();
      std::cerr << "plumora " << c.name << ": " << e.what() << "\n";
      return 2;
    }
  }
  std::cerr << "plumora: unknown command " << args[0] << "\n";
  PrintUsage(std::cerr);
  return 2;
}
