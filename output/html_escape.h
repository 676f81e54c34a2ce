#pragma once

#include "output/text_writer.h"
#include "platform/wide_string.h"

// Returns text safe for HTML element content and double-quoted attribute values: & < > " and the
// apostrophe become entities, and so does "$", which the host's "$ID$" replacement would otherwise
// reach; nothing else changes.
WideString EscapeHtml(WideStringView text);
// Appends the escaped form of text to out.
void AppendEscapedHtml(TextWriter& out, WideStringView text);
