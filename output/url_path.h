#pragma once

#include "platform/wide_string.h"

// Appends text as one URL path segment: UTF-8, with every byte outside the unreserved characters and
// the sub-delimiters "!&'()*+,;=" and "@" percent-encoded ("%20", "%23", "%C3%A9"). "$" is encoded as
// well, because the host replaces "$ID$" in page texts; ":" because it would start a scheme.
// An unpaired surrogate is written as U+FFFD.
void AppendUrlPathSegment(WideString& out, WideStringView text);
// Appends a relative folder path with each of its segments encoded; "/" and "\" both separate and
// are written as "/".
void AppendUrlPath(WideString& out, WideStringView path);
