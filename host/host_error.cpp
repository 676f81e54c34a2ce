/*
 * Keeps the running command's name in one process-wide string, which Warn puts in front of its
 * messages.
 */
#include "host/host_error.h"

#include <iostream>

namespace host {

namespace {

std::string g_command;

}  // namespace

void SetCommandName(const std::string& name) { g_command = name; }

void Warn(const std::string& message) {
  // Flushing first keeps earlier output ahead of the warning when both streams share a terminal.
  std::cout.flush();
  std::cerr << "plumora" << (g_command.empty() ? "" : " ") << g_command << ": warning: " << message << "\n";
}

}  // namespace host
