#include <iostream>
#include <string>
#include <vector>

#include "host/commands.h"
#include "host/host_error.h"

namespace {

struct Command {
  const char* name;
  const char* summary;
  int (*run)(const std::vector<std::string>&);
};

constexpr Command kCommands[] = {
    {"info", "toolbar text, description, version, minimum size, module path", host::RunInfo},
    {"new", "store a new widget's settings in a widget file", host::RunNew},
    {"show", "print a widget's settings as JSON", host::RunShow},
    {"set", "change settings by member name", host::RunSet},
    {"call", "call one operation of a page object and print its raw result", host::RunCall},
    {"publish", "publish widgets into a page with their files", host::RunPublish},
    {"preview", "draw a widget's design preview into a PNG file", host::RunPreview},
    {"icons", "print the icon map of an icon library", host::RunIcons},
    {"demo", "publish and preview the demo player", host::RunDemo},
};

void PrintUsage(std::ostream& out) {
  out << "usage: plumora COMMAND [ARG...]   (plumora COMMAND --help for its arguments)\n"
         "Drives the Plumora module as the web-site builder does.\n\ncommands:\n";
  for (const Command& c : kCommands)
    out << "  " << c.name << std::string(10 - std::string(c.name).size(), ' ') << c.summary << "\n";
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
    return 0;
  }
  for (const Command& c : kCommands) {
    if (args[0] != c.name) continue;
    try {
      int status = c.run(std::vector<std::string>(args.begin() + 1, args.end()));
      std::cout.flush();
      return status;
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
