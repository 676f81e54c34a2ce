#pragma once

#include <stdexcept>
#include <string>

namespace host {

// A failure the user must hear about: printed as one line on stderr with this exit status.
class HostError : public std::runtime_error {
 public:
  explicit HostError(const std::string& message, int status = 2) : std::runtime_error(message), m_nStatus(status) {}
  int Status() const { return m_nStatus; }

 private:
  int m_nStatus;
};

// Names the command that runs, for the lines that Warn prints.
void SetCommandName(const std::string& name);

// Prints a warning as one line on stderr: "plumora COMMAND: warning: message".
void Warn(const std::string& message);

}  // namespace host
