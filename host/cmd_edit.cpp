#include <stdlib.h>  // setenv
#include <sys/stat.h>

#include <algorithm>  // std::equal
#include <cctype>     // std::tolower
#include <iostream>
#include <string>
#include <vector>

#include "contract/editor_languages.h"
#include "contract/editor_part.h"  // kSettingsEditorFile
#include "host/commands.h"
#include "host/host_error.h"
#include "host/page_publisher.h"
#include "host/preview_png.h"
#include "host/widget_file.h"
#include "platform/files.h"
#include "platform/gui_library.h"
#include "platform/ui_language.h"
#include "resources/resource_ids.h"

namespace host {

namespace {

// The page's caption as a file name part: its letters and digits, in lower case.
std::string FileNamePart(const WideString& caption) {
  std::string name;
  for (char16_t c : caption) {
    if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) name += static_cast<char>(c);
    if (c >= u'A' && c <= u'Z') name += static_cast<char>(c - u'A' + u'a');
  }
  return name;
}

// Writes the pictures of one unattended run of the editor, stopping at the first that fails.
class ScreenshotRun {
 public:
  explicit ScreenshotRun(std::string folder) : m_folder(std::move(folder)) {}

  // Takes each page of the sheet in turn, the track dialog after the playlist page and the open
  // colour palette after the settings page. A dialog is the track dialog, the only one a page opens.
  bool OnModal(platform::ModalWindow& window) {
    if (window.PageCount() == 0) {
      Save(window, "track-dialog.png");
      return true;
    }
    for (int i = 0; i < window.PageCount() && m_error.empty(); ++i) {
      window.ShowPage(i);
      if (!Save(window, "page" + std::to_string(i + 1) + "-" + FileNamePart(window.Caption()) + ".png")) break;
      if (i == 0) {
        // Edit... opens the dialog on the first track; Add... when there is none.
        window.Click(window.SelectRow(IDC_TRACK_LIST, 0) ? IDC_EDIT_TRACK : IDC_ADD_TRACK);
      } else if (i == 1) {
        window.Click(IDC_BACKGROUND_COLOR);
        Save(window, "color-popup.png");
        window.PressEscape();
      }
    }
    return true;
  }

  const std::vector<std::string>& Written() const { return m_written; }
  const std::string& Error() const { return m_error; }

 private:
  bool Save(platform::ModalWindow& window, const std::string& name) {
    if (!m_error.empty()) return false;
    const std::string path = m_folder + "/" + name;
    if (!window.SavePicture(path, m_error)) return false;
    m_written.push_back(path);
    return true;
  }

  std::string m_folder;
  std::vector<std::string> m_written;
  std::string m_error;
};

// Returns the editor language that code names, in its own spelling ("pt_br" is "pt-BR"); throws
// HostError naming the languages when it names none.
std::string EditorLanguage(const std::string& code) {
  auto same = [](char a, char b) {
    if (a == '_') a = '-';
    if (b == '_') b = '-';
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  std::string known;
  for (std::string_view language : kEditorLanguages) {
    if (std::equal(code.begin(), code.end(), language.begin(), language.end(), same)) return std::string(language);
    known += (known.empty() ? "" : ", ") + std::string(language);
  }
  throw HostError("--language " + code + ": the editor speaks none such; it speaks " + known);
}

// The module runs its editor from a part beside it and shows nothing when that is missing: say so
// rather than report an untouched widget.
void RequireEditorPart() {
  const std::string& module = TheModule().Path();
  const std::string part = module.substr(0, module.rfind('/') + 1) + kSettingsEditorFile;
  struct stat st {};
  if (stat(part.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    throw HostError(part + ": the module's property editor is missing; the module cannot open its sheet");
}

// Runs the sheet unattended: each page, the track dialog and the open colour popup, into PNG files.
int WriteScreenshots(CQuorvexExtension& object, const std::string& folder) {
  RequireEditorPart();
  CreateFolder(folder);
  // The same pictures whatever display the user has, or none.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::GuiLibrary& gui = platform::Gui();
  ScreenshotRun run(folder);
  gui.SetModalHook([&run](platform::ModalWindow& window) { return run.OnModal(window); });
  object.Properties(nullptr);
  gui.SetModalHook({});
  gui.ReleaseGuiApplication();
  for (const std::string& file : run.Written()) std::cout << "screenshot: " << file << "\n";
  if (!run.Error().empty()) throw HostError(run.Error());
  return 0;
}

// Saves what the sheet made of the widget under the file's lock; false, after telling the user in a
// box, when the sheet must open again: the file changed since it was read and the user keeps that
// change, or the save failed. read is what the sheet's settings came from.
bool SaveEdits(platform::GuiLibrary& gui, const std::string& path, const std::vector<std::uint8_t>& read,
               const std::vector<std::uint8_t>& edited) {
  try {
    WidgetFileLock lock(path);
    if (ReadWidgetBytes(path) != read &&
        !gui.AskTwoWays(path + " has changed since the sheet opened it (another program or command saved it).\n\n"
                               "Overwrite it with the settings of the sheet, or keep the other change and go "
                               "back to the sheet?",
                        "Overwrite", "Keep"))
      return false;
    CheckLimitsBeforeWriting(read, edited, path);
    WriteWidgetBytes(path, edited);
    return true;
  } catch (const HostError& e) {
    gui.ShowWarning(std::string(e.what()) +
                    "\n\nThe sheet opens again with your changes: OK tries again, Cancel leaves the file "
                    "as it is.");
    return false;
  }
}

}  // namespace

void RunPropertySheet(CQuorvexExtension& object) {
  RequireEditorPart();
  platform::GuiLibrary& gui = platform::Gui();
  std::string reason;
  if (!gui.DisplayAvailable(&reason)) throw HostError(reason);
  object.Properties(nullptr);
  reason = gui.WindowsUnavailableReason();
  gui.ReleaseGuiApplication();
  if (!reason.empty()) throw HostError(reason);
}

int RunEdit(const Arguments& args) {
  args.RequirePositionals(1);
  const std::string& path = args.Positionals().front();
  const bool screenshots = args.Has("--screenshot");
  if (path == "-" && !screenshots) throw HostError(args.WithHelp("edit needs a widget file to save into, not -"));
  // What the sheet's settings come from, to tell on OK whether the file changed meanwhile.
  const std::vector<std::uint8_t> read = path == "-" ? std::vector<std::uint8_t>() : ReadWidgetBytes(path);
  Module::ObjectPtr object = path == "-" ? OpenWidget(path) : LoadWidget(read, path);
  // The builder tells a widget its place before it opens the sheet; the sheet's preview draws at its size.
  if (args.Has("--size")) {
    int width = 0;
    int height = 0;
    ParseSize(args.Value("--size"), width, height);
    CheckPreviewSize(width, height);
    const RECT bounds{0, 0, width, height};
    object->Move(&bounds);
  }
  // The host tells its windows their language; the module's editor speaks it.
  if (args.Has("--language")) platform::SetUiLanguage(EditorLanguage(args.Value("--language")));
  if (screenshots) return WriteScreenshots(*object, args.Value("--screenshot"));
  // Before any window: what the user types into a sheet that cannot be saved would be lost.
  std::string why;
  if (!platform::CanWriteFileAtomic(path, &why)) throw HostError(path + ": cannot be saved, so not edited: " + why);

  platform::GuiLibrary& gui = platform::Gui();
  std::string reason;
  if (!gui.DisplayAvailable(&reason)) throw HostError(reason);
  const std::vector<std::uint8_t> before = StoreObject(*object);
  // The sheet opens again with the user's changes until they are saved or cancelled.
  bool saved = false;
  while (!saved) {
    object->Properties(nullptr);
    reason = gui.WindowsUnavailableReason();
    if (!reason.empty()) break;
    const std::vector<std::uint8_t> after = StoreObject(*object);
    // Cancel changes nothing; OK that changed nothing leaves the file as it is too.
    if (!gui.LastSheetAccepted() || after == before) break;
    saved = SaveEdits(gui, path, read, after);
  }
  gui.ReleaseGuiApplication();
  if (!reason.empty()) throw HostError(reason);
  std::cout << (saved ? "saved\n" : "unchanged\n");
  return 0;
}

}  // namespace host
