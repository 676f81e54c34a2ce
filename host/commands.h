#pragma once

#include <string>
#include <vector>

namespace host {

// Each command takes its arguments after the command name and returns the exit status.
int RunInfo(const std::vector<std::string>& args);
int RunNew(const std::vector<std::string>& args);
int RunShow(const std::vector<std::string>& args);
int RunSet(const std::vector<std::string>& args);
int RunCall(const std::vector<std::string>& args);
int RunPublish(const std::vector<std::string>& args);
int RunDemo(const std::vector<std::string>& args);
int RunPreview(const std::vector<std::string>& args);
int RunIcons(const std::vector<std::string>& args);

// Writes text to stdout exactly as given.
void WriteOut(const std::string& text);

}  // namespace host
