/*
 * Turns a command's raw arguments into positionals and options by checking them against its
 * declaration, and builds the help text from that same declaration. The constructor does the
 * checking and files options under their declared names, so later lookups need no knowledge of
 * aliases and simply report absence. The Command is kept by pointer and must outlive the
 * Arguments.
 */
#include "host/arguments.h"

#include <algorithm>  // std::max
#include <cerrno>
#include <climits>
#include <cstdlib>  // std::strtol

#include "host/host_error.h"

namespace host {

namespace {

bool IsNumber(const std::string& s) {
  // An empty string yields '\0' for s[0], so i stays 0 and the size test rejects it; -12 and +5
  // pass, a bare sign and 1.5 do not.
  size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
  if (i >= s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

}  // namespace

std::string HelpText(const Command& command) {
  std::string help =
      std::string("usage: plumora ") + command.name + " " + command.synopsis + "\n" + command.description;
  std::vector<std::string> heads;
  std::size_t width = 0;
  for (const Option& o : command.options) {
    std::string head = std::string("  ") + (o.alias ? std::string(o.alias) + ", " : "") + o.name;
    if (o.value) head += std::string(" ") + o.value;
    width = std::max(width, head.size());
    heads.push_back(head);
  }
  // Padding waits for a second pass because the widest head must be known first: with width 15, a
  // head of 8 gets 9 spaces and the widest gets 2.
  for (std::size_t i = 0; i < heads.size(); ++i)
    help += heads[i] + std::string(width + 2 - heads[i].size(), ' ') + command.options[i].help + "\n";
  if (command.moreHelp) help += command.moreHelp();
  return help;
}

Arguments::Arguments(const Command& command, const std::vector<std::string>& args) : m_command(&command) {
  auto declared = [&](const std::string& name) -> const Option* {
    for (const Option& o : command.options)
      if (name == o.name || (o.alias && name == o.alias)) return &o;
    return nullptr;
  };
  bool onlyPositionals = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (onlyPositionals || a.size() < 2 || a[0] != '-' || IsNumber(a)) {
      m_positionals.push_back(a);
      continue;
    }
    if (a == "--") {
      onlyPositionals = true;
      continue;
    }
    std::string name = a;
    std::string value;
    bool inlineValue = false;
    // Splits at the first '=', so --a=b=c gives the name --a and the value b=c; -o=x is not split
    // and is looked up whole.
    if (auto eq = a.find('='); eq != std::string::npos && a.rfind("--", 0) == 0) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      inlineValue = true;
    }
    const Option* option = declared(name);
    if (option == nullptr) throw HostError("unknown option " + name + " (see --help)");
    if (option->value == nullptr) {
      if (inlineValue) throw HostError("option " + name + " takes no value");
    } else if (!inlineValue) {
      if (i + 1 >= args.size()) throw HostError("option " + name + " needs a value");
      // The next argument is taken even if it starts with a dash, and ++i keeps the loop from
      // reading it again.
      value = args[++i];
    }
    m_options.emplace(option->name, value);
  }
}

void Arguments::RequirePositionals(std::size_t n, const std::string& message) const {
  if (m_positionals.size() != n) throw HostError(WithHelp(message));
}

std::string Arguments::WithHelp(const std::string& message) const { return message + "\n" + HelpText(*m_command); }

std::string Arguments::Value(const std::string& option, const std::string& fallback) const {
  auto range = m_options.equal_range(option);
  if (range.first == range.second) return fallback;
  // A multimap keeps equal keys in insertion order, so the end of the range is the value given
  // last.
  return std::prev(range.second)->second;
}

std::vector<std::string> Arguments::Values(const std::string& option) const {
  std::vector<std::string> values;
  auto range = m_options.equal_range(option);
  for (auto it = range.first; it != range.second; ++it) values.push_back(it->second);
  return values;
}

int ParseInt(const std::string& text, const std::string& what) {
  // strtol reports overflow through errno but does not clear it, so an old ERANGE would reject a
  // good number.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX)
    throw HostError(what + ": not an integer: " + text);
  return static_cast<int>(v);
}

void ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t by = text.find_first_of("xX");
  if (by == std::string::npos) throw HostError("--size wants WIDTHxHEIGHT, such as 320x340, not " + text);
  width = ParseInt(text.substr(0, by), "the width of --size");
  height = ParseInt(text.substr(by + 1), "the height of --size");
  if (width <= 0 || height <= 0) throw HostError("--size wants two positive numbers, not " + text);
}

}  // namespace host
