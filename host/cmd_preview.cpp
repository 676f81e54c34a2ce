/*
 * Draws the design preview of a widget file into a PNG. RunPreview settles the output path, size
 * and resolution before it opens the widget, so a bad option ends the command before any file is
 * loaded. WritePreview then draws and reports.
 */
#include <iostream>

#include "host/commands.h"
#include "host/host_error.h"
#include "host/preview_png.h"
#include "host/widget_file.h"

namespace host {

void WritePreview(CQuorvexExtension& object, int width, int height, int dpi, const std::string& out) {
  // Drawing comes first, because a failure leaves by exception and must not be followed by a line
  // that claims success.
  RenderPreviewPng(object, width, height, dpi, out);
  // Standard output may carry the image itself.
  (out == "-" ? std::cerr : std::cout) << "preview: " << out << " (" << width << " x " << height << " at " << dpi
                                       << " dpi)\n";
}

int RunPreview(const Arguments& args) {
  args.RequirePositionals(1);
  const std::string out = args.Value("--out");
  if (out.empty()) throw HostError(args.WithHelp("the PNG file to write is missing (-o OUT.png)"));
  int width = kDefaultPreviewWidth;
  int height = kDefaultPreviewHeight;
  if (args.Has("--size")) ParseSize(args.Value("--size"), width, height);
  const int dpi = args.Has("--dpi") ? ParseInt(args.Value("--dpi"), "--dpi") : kDefaultPreviewDpi;
  if (dpi <= 0) throw HostError("--dpi wants a positive number");
  Module::ObjectPtr object = OpenWidget(args.Positionals().front());
  WritePreview(*object, width, height, dpi, out);
  return 0;
}

}  // namespace host
