#pragma once

#include <string>
#include <vector>

#include "platform/platform_export.h"

namespace platform {

// Makes every following DoModal of a property sheet write one picture per page into folder and end
// as cancelled, without waiting for the user; an empty folder ends it.
PLATFORM_API void SetScreenshotFolder(const std::string& folder);
// The files the last screenshot run wrote, and why it stopped early if it did.
PLATFORM_API std::vector<std::string> ScreenshotsWritten();
PLATFORM_API std::string ScreenshotError();

}  // namespace platform
