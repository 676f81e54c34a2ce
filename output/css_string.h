#pragma once

#include "output/text_writer.h"
#include "platform/wide_string.h"

// Appends text as the content of a double-quoted CSS string: the quote and the backslash get a
// backslash, "<", ">" and control characters a hex escape, so that no value can end the string, the
// rule or the style element, and so does "$", which the host's "$ID$" replacement would reach. Other
// characters pass through unchanged.
void AppendCssStringContent(TextWriter& out, WideStringView text);
