#pragma once

#include <string>

#include "core/quorvex_extension.h"
#include "settings/limits.h"

namespace host {

// The size the preview command draws at unless told otherwise: the object's minimum size.
constexpr int kDefaultPreviewWidth = kWidgetMinimumWidth;
constexpr int kDefaultPreviewHeight = kWidgetMinimumHeight;
constexpr int kDefaultPreviewDpi = 96;

// Throws HostError unless a preview of width x height pixels can be drawn.
void CheckPreviewSize(int width, int height);

// Draws the object's design preview as the host's canvas would, into a raster context of
// width x height pixels at dpi dots per inch, and writes it as a PNG file (path "-": to standard
// output). Throws HostError when the size is not positive or the file cannot be written.
void RenderPreviewPng(CQuorvexExtension& object, int width, int height, int dpi, const std::string& path);

}  // namespace host
