/*
 * Builds a complete demo in one folder: it generates audio and cover files, saves a widget file
 * whose playlist names them, then reads that file back to publish a page and draw a preview. The
 * order matters, since later steps work from what earlier ones wrote to disk. The exit status is
 * that of publishing; a preview that fails with HostError is only mentioned.
 */
#include <cctype>
#include <filesystem>
#include <iostream>
#include <system_error>  // std::error_code

#include "host/commands.h"
#include "host/demo_media.h"
#include "host/host_error.h"
#include "host/page_publisher.h"
#include "host/preview_png.h"
#include "host/settings_json.h"
#include "host/widget_file.h"
#include "platform/files.h"

namespace host {

namespace {

namespace fs = std::filesystem;

// Percent-encodes what a file address cannot carry as it is.
std::string FileAddress(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string address = "file://";
  for (unsigned char c : path) {
    // The unsigned char keeps bytes from 0x80 up valid for isalnum and makes c >> 4 a digit index
    // from 0 to 15; a space, 0x20, becomes %20.
    if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
      address += static_cast<char>(c);
    } else {
      address += '%';
      address += kHex[c >> 4];
      address += kHex[c & 15];
    }
  }
  return address;
}

// Makes the demo media in sources and returns the playlist entries that name them.
nlohmann::json MakeDemoMedia(const std::string& sources) {
  nlohmann::json playlist = nlohmann::json::array();
  for (int i = 0; i < static_cast<int>(DemoTracks().size()); ++i) {
    // File names count from 1 while tracks count from 0, so track 0 becomes demo-track-1.wav.
    std::string n = std::to_string(i + 1);
    std::string audio = sources + "demo-track-" + n + ".wav";
    std::string cover = sources + "demo-cover-" + n + ".png";
    std::vector<std::uint8_t> wav = MakeDemoWav(i);
    std::string why;
    if (!platform::WriteFileAtomic(audio, wav.data(), wav.size(), &why)) throw HostError(why);
    if (!WriteDemoCover(i, cover)) throw HostError(cover + ": cannot write the PNG file");
    // The order of the fields is audio, title, artist, cover, separated by bars.
    playlist.push_back(audio + "|" + DemoTracks()[i].title + "|" + DemoTracks()[i].artist + "|" + cover);
  }
  return playlist;
}

}  // namespace

int RunDemo(const Arguments& args) {
  if (!args.Positionals().empty())
    throw HostError(args.WithHelp(std::string("unexpected argument ") + args.Positionals()[0]));
  std::error_code error;
  // The path is made absolute because the playlist entries and the printed address are built from
  // it. It must end in a slash, as file names are appended to it directly.
  std::string out = AsFolder(fs::absolute(args.Value("--out", "out/demo"), error).lexically_normal().string());
  std::string sources = out + "sources/";
  CreateFolder(sources);

  // The demo widget goes through its archive, as the host would keep it in a project.
  nlohmann::ordered_json settings = nlohmann::ordered_json::object();
  AssignSetting(settings, "m_arrPlaylist", MakeDemoMedia(sources));
  AssignSetting(settings, "m_bShowPlaylist", 1);
  std::string widgetFile = out + "demo.plumora";
  SaveSettings(widgetFile, StoreObject(*TheModule().Create()), settings);
  std::cout << "wrote " << widgetFile << "\n";

  std::vector<Module::ObjectPtr> widgets;
  // Opened from the saved file rather than reusing the created object, so the page shows what was
  // really stored.
  widgets.push_back(OpenWidget(widgetFile));
  PublishOptions options;
  options.folders.publishFolders = {"wav|media", "png|media"};
  // Wide enough for the five buttons of the default sizes in one row.
  options.width = 480;
  options.height = 720;
  options.out = out;
  const int status = PublishWidgets(widgets, options);

  try {
    WritePreview(*OpenWidget(widgetFile), options.width, options.height, kDefaultPreviewDpi, out + "preview.png");
  } catch (const HostError& e) {
    std::cout << "preview skipped: " << e.what() << "\n";
  }
  std::cout << "open " << FileAddress(out + "index.html") << "\n";
  return status;
}

}  // namespace host
