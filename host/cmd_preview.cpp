#include <iostream>

#include "host/arguments.h"
#include "host/commands.h"
#include "host/host_error.h"
#include "host/preview_png.h"
#include "host/widget_file.h"

namespace host {

namespace {

constexpr const char* kUsage =
    "usage: plumora preview FILE -o OUT.png [--size WxH] [--dpi N]\n"
    "Draws the design preview of the widget in FILE (- for a new widget) as the builder's canvas shows it,\n"
    "and writes it as a PNG file.\n"
    "  -o, --out OUT.png  the PNG file to write\n"
    "  --size WxH         the widget's size on the canvas in pixels (default 320x340, its minimum size)\n"
    "  --dpi N            the canvas's dots per inch (default 96)\n";

}  // namespace

int RunPreview(const std::vector<std::string>& argv) {
  if (WantsHelp(argv, kUsage)) return 0;
  Arguments args(argv, {"-o", "--out", "--size", "--dpi"}, {});
  if (args.Positionals().size() != 1) throw HostError(std::string("wrong number of arguments\n") + kUsage);
  const std::string out = args.Has("--out") ? args.Value("--out") : args.Value("-o");
  if (out.empty()) throw HostError(std::string("the PNG file to write is missing (-o OUT.png)\n") + kUsage);
  int width = kDefaultPreviewWidth;
  int height = kDefaultPreviewHeight;
  if (args.Has("--size")) ParseSize(args.Value("--size"), width, height);
  const int dpi = args.Has("--dpi") ? ParseInt(args.Value("--dpi"), "--dpi") : 96;
  if (dpi <= 0) throw HostError("--dpi wants a positive number");
  Module::ObjectPtr object = OpenWidget(args.Positionals().front());
  RenderPreviewPng(*object, width, height, dpi, out);
  std::cout << "preview: " << out << " (" << width << " x " << height << " at " << dpi << " dpi)\n";
  return 0;
}

}  // namespace host
