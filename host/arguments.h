#pragma once

#include <map>
#include <string>
#include <vector>

namespace host {

class Arguments;

// One option of a command: --name VALUE (repeatable) when value names what it takes, else a flag.
struct Option {
  const char* name;
  const char* value;  // nullptr for a flag
  const char* help;
  const char* alias = nullptr;  // a short form such as -o
};

// A command as the user sees it; its help text and its parsing both come from this declaration.
struct Command {
  const char* name;
  const char* synopsis;     // what follows "plumora NAME" in the usage line
  const char* summary;      // its line in the list of commands
  const char* description;  // the text of --help between the usage line and the options
  std::vector<Option> options;
  int (*run)(const Arguments& args);
  std::string (*moreHelp)() = nullptr;  // text after the options, such as the call command's operations
  // The exit status when all went well but standard output could not be written (a full disk, a
  // closed pipe): publish has one of its own, since its work is the files and not what it prints.
  int outputLostStatus = 2;
};

// Every command, in the order the list of commands shows them.
const std::vector<Command>& Commands();

// The --help text of a command: its usage line, description and aligned options.
std::string HelpText(const Command& command);

// A command's arguments: positionals, and options of the form --name VALUE (repeatable) or --flag.
// Negative numbers such as -1 and a lone "-" are positionals, not options.
class Arguments {
 public:
  // Options the command does not declare are an error; an alias counts as its option's name.
  Arguments(const Command& command, const std::vector<std::string>& args);

  const Command& Declaration() const { return *m_command; }
  const std::vector<std::string>& Positionals() const { return m_positionals; }
  bool Has(const std::string& option) const { return m_options.count(option) > 0; }
  // The last value of an option, or fallback.
  std::string Value(const std::string& option, const std::string& fallback = {}) const;
  std::vector<std::string> Values(const std::string& option) const;
  // Throws HostError with the message and the command's help when the positionals are not n.
  void RequirePositionals(std::size_t n, const std::string& message = "wrong number of arguments") const;
  // The message followed by the command's help, for errors that mean the command was misused.
  std::string WithHelp(const std::string& message) const;

 private:
  const Command* m_command;
  std::vector<std::string> m_positionals;
  std::multimap<std::string, std::string> m_options;
};

// Parses a decimal 32-bit integer; throws HostError naming what for anything else.
int ParseInt(const std::string& text, const std::string& what);

// Reads --size's "WxH" with two positive numbers; throws HostError for anything else.
void ParseSize(const std::string& text, int& width, int& height);

}  // namespace host
