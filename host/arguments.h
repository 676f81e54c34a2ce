#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace host {

// A command's arguments: positionals, and options of the form --name VALUE (repeatable) or --flag.
// Negative numbers such as -1 and a lone "-" are positionals, not options.
class Arguments {
 public:
  // valued and flags name the options the command knows; anything else is an error.
  Arguments(const std::vector<std::string>& args, const std::set<std::string>& valued,
            const std::set<std::string>& flags);

  const std::vector<std::string>& Positionals() const { return m_positionals; }
  bool Has(const std::string& option) const { return m_options.count(option) > 0; }
  // The last value of an option, or fallback.
  std::string Value(const std::string& option, const std::string& fallback = {}) const;
  std::vector<std::string> Values(const std::string& option) const;

 private:
  std::vector<std::string> m_positionals;
  std::multimap<std::string, std::string> m_options;
};

// Prints usage to stdout and answers true when the arguments ask for --help (or -h).
bool WantsHelp(const std::vector<std::string>& args, const std::string& usage);

// Parses a decimal 32-bit integer; throws HostError naming what for anything else.
int ParseInt(const std::string& text, const std::string& what);

// Reads --size's "WxH" with two positive numbers; throws HostError for anything else.
void ParseSize(const std::string& text, int& width, int& height);

}  // namespace host
