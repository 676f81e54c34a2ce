// The preview pane's "As published" view: the published page itself in a web engine. An executable of
// its own, so that what this process has loaded before the switch is the sheet's doing alone.
#include "ui/published_view.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/wide_string.h"
#include "resources/resource_ids.h"
#include "tests/support/audio_files.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/sheet_driver.h"
#include "ui/preview_pane.h"

namespace {

using testing_support::ScratchFolder;

// Whether a library whose file name holds part is mapped into this process.
bool Loaded(const std::string& part) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Runs script in the page and returns its result as JSON text, or nothing after five seconds.
std::optional<QString> Evaluate(ui::PublishedView* view, const QString& script) {
  auto result = std::make_shared<std::optional<QString>>();
  view->Evaluate(script, [result](const QString& json) { *result = json; });
  (void)QTest::qWaitFor([&] { return result->has_value(); }, 5000);
  return *result;
}

// Waits until script answers true in the page.
bool Until(ui::PublishedView* view, const QString& script, int milliseconds = 10000) {
  return QTest::qWaitFor([&] { return Evaluate(view, script) == "true"; }, milliseconds);
}

QToolButton* Button(QWidget* sheet, const QString& text) {
  for (auto* button : sheet->findChildren<QToolButton*>())
    if (button->text() == text) return button;
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

std::size_t FilesBelow(const std::string& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    ADD_FAILURE() << "written: " << entry.path();
    ++count;
  }
  return count;
}

TEST(PublishedViewTest, ShowsThePageLiveAndPlayingAndWritesNothing) {
  ScratchFolder media("plumora-published");
  ScratchFolder home("plumora-published-home");
  // Where a web engine would keep a profile, a cache or storage: none of it may appear.
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
    setenv(name, home.Path().c_str(), 1);
  // A session's runtime folder, as a user has one; without it the sound system links one into the home.
  ScratchFolder runtime("plumora-published-runtime");
  std::filesystem::permissions(runtime.Path(), std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  testing_support::MakeAudio(media.Path() + "/one.wav", 3);
  testing_support::MakeAudio(media.Path() + "/two.wav", 3);
  CQuorvexExtension object;
  object.m_settings.m_nPreset = 0;
  object.m_settings.m_bShowPlaylist = 1;
  object.m_settings.m_arrPlaylist = {platform::FromUtf8(media.Path() + "/one.wav|One|First|"),
                                     platform::FromUtf8(media.Path() + "/two.wav|Two|Second|")};
  const std::vector<std::uint8_t> before = ArchiveBytes(object);

  ModalScript()
      .Then([&](QWidget* sheet) {
        auto* pane = sheet->findChild<ui::PreviewPane*>();
        ASSERT_NE(pane, nullptr);
        EXPECT_FALSE(Loaded("libQt6WebEngine")) << "the sheet loaded the web engine before it was asked for";
        EXPECT_FALSE(Loaded("libplumora_web_view"));
        Click(Button(sheet, "As published"));
        ui::PublishedView* view = pane->Published();
        ASSERT_NE(view, nullptr) << pane->PublishedError().toStdString();
        EXPECT_TRUE(Loaded("libQt6WebEngineCore"));
        ASSERT_TRUE(Until(view, "!!document.querySelector('#plumora1 .plm-player')"));
        EXPECT_EQ(Evaluate(view, "getComputedStyle(document.querySelector('.plm-player')).backgroundColor"),
                  "\"rgb(229, 243, 254)\"");
        EXPECT_EQ(Evaluate(view, "document.querySelector('.plm-title').textContent"), "\"One\"");
        // Marks this document: a reload would lose the mark.
        Evaluate(view, "window.plumoraMark = 7");

        // A preset chosen on the settings page reaches the page in place.
        Sheet(sheet)->TabBar()->setCurrentIndex(1);
        Control(sheet, IDC_PRESET)->setFocus();
        Press(Qt::Key_Down);
        EXPECT_TRUE(Until(view,
                          "getComputedStyle(document.querySelector('.plm-player')).backgroundColor"
                          " === 'rgb(10, 12, 18)'"));
        EXPECT_EQ(Evaluate(view, "window.plumoraMark"), "7");
        EXPECT_EQ(view->LoadCount(), 1);

        // It plays: the page's own player, started by its own button.
        Evaluate(view, "document.querySelector('.plm-play').click()");
        EXPECT_TRUE(
            Until(view, "!document.querySelector('audio').paused && document.querySelector('audio').currentTime > 0"));
        EXPECT_EQ(Evaluate(view, "document.querySelector('.plm-play').getAttribute('aria-label')"), "\"Pause\"");
        // A colour change leaves the track playing.
        Evaluate(view, "document.querySelector('.plm-playlist-item:nth-child(2)').click()");
        EXPECT_TRUE(Until(view, "document.querySelector('.plm-title').textContent === 'Two'"));
        Control(sheet, IDC_PRESET)->setFocus();
        Press(Qt::Key_Down);
        EXPECT_TRUE(Until(view,
                          "getComputedStyle(document.querySelector('.plm-player')).backgroundColor"
                          " === 'rgb(30, 31, 34)'"));
        EXPECT_EQ(Evaluate(view, "document.querySelector('audio').paused"), "false");
        EXPECT_EQ(Evaluate(view, "document.querySelector('.plm-title').textContent"), "\"Two\"");

        // Back to the canvas, and Cancel.
        Click(Button(sheet, "Canvas"));
        EXPECT_FALSE(pane->IsPublished());
        Click(Sheet(sheet)->Button(platform::IDCANCEL));
      })
      .Run([&] { object.Properties(nullptr); });

  EXPECT_EQ(ArchiveBytes(object), before);
  EXPECT_EQ(FilesBelow(home.Path()), 0u) << "the view wrote files below " << home.Path();
}

}  // namespace
