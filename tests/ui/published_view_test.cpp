// The preview pane's "As published" view: the published page itself in a web engine. An executable of
// its own, so that what this process has loaded before the switch is the sheet's doing alone.
#include "ui/published_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/wide_string.h"
#include "resources/resource_ids.h"
#include "settings/presets.h"
#include "tests/support/audio_files.h"
#include "tests/support/case_name.h"
#include "tests/support/run_command.h"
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

// Qt's web engine is a large library built without the sanitizers, which keeps its own singletons for
// the process's life: under them these tests would report its insides, not ours.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(PublishedViewTest, ShowsThePageLiveAndPlayingAndWritesNothing) {
  if (kSanitized) GTEST_SKIP() << "the web engine is not built for the sanitizers";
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
        // The waveform slider's script comes with the page, so that switching it on shows at once.
        EXPECT_EQ(Evaluate(view, "typeof Plumora.hooks.track"), "\"function\"");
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
        // A part hidden changes the markup: the new player goes on with the same track, still playing.
        auto* title = Control<QCheckBox>(sheet, IDC_SHOW_TITLE);
        ASSERT_NE(title, nullptr);
        QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(6, title->height() / 2));
        EXPECT_TRUE(Until(view, "!document.querySelector('.plm-title')"));
        EXPECT_TRUE(Until(view,
                          "document.querySelector('audio').getAttribute('src') === 'two.wav' &&"
                          " !document.querySelector('audio').paused"));
        EXPECT_EQ(Evaluate(view, "document.querySelector('.plm-playlist-item.active .plm-track-title').textContent"),
                  "\"Two\"");
        EXPECT_EQ(view->LoadCount(), 1);

        // Back to the canvas, and Cancel.
        Click(Button(sheet, "Canvas"));
        EXPECT_FALSE(pane->IsPublished());
        Click(Sheet(sheet)->Button(platform::IDCANCEL));
      })
      .Run([&] { object.Properties(nullptr); });

  EXPECT_EQ(ArchiveBytes(object), before);
  EXPECT_EQ(FilesBelow(home.Path()), 0u) << "the view wrote files below " << home.Path();
}

// The widget at its smallest, with a cover and a list, in a look: a preset as the settings page sets
// it, or the default colours.
struct Look {
  const char* name;
  int preset;
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

class CompareTest : public testing::TestWithParam<Look> {};

// The extent of what is not the page's white: the wrapper with the widget.
QRect Drawn(const QImage& image) {
  QRect found;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) found |= QRect(x, y, 1, 1);
  return found;
}

bool Near(QRgb a, QRgb b, int tolerance = 10) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The page in chromium, as a visitor gets it, against the "As published" view: the same size, and the
// same colours where the card, the cover, the play button, the list and its playing row are.
TEST_P(CompareTest, ChromiumShowsWhatTheViewShows) {
  const Look& look = GetParam();
  if (kSanitized) GTEST_SKIP() << "the web engine is not built for the sanitizers";
  if (testing_support::RunCommand("command -v chromium").status != 0) GTEST_SKIP() << "no chromium to compare with";
  ScratchFolder folder("plumora-compare");
  const std::string& dir = folder.Path();
  testing_support::MakeAudio(dir + "/one.wav", 1);
  testing_support::MakeAudio(dir + "/two.wav", 1);
  QImage cover(64, 64, QImage::Format_RGB32);
  cover.fill(QColor(200, 40, 40));
  ASSERT_TRUE(cover.save(QString::fromStdString(dir + "/cover.png")));
  CQuorvexExtension object;
  object.m_settings.m_bShowPlaylist = 1;
  object.m_settings.m_arrPlaylist = {platform::FromUtf8(dir + "/one.wav|One|First|" + dir + "/cover.png"),
                                     platform::FromUtf8(dir + "/two.wav|Two|Second|")};
  if (look.preset > 0) {
    object.m_settings.m_nPreset = look.preset;
    object.ApplyPreset(look.preset);
    object.m_settings.m_clrShadow = PresetHighlight(kColorPresets[look.preset]);
  }
  const std::vector<std::uint8_t> bytes = ArchiveBytes(object);
  std::ofstream(dir + "/w.plumora", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto published = testing_support::RunPlumora("publish " + dir + "/w.plumora --out " + dir + "/site");
  ASSERT_EQ(published.status, 0) << published.err;
  const QSize window(400, 900);
  const auto shot = testing_support::RunCommand(
      "timeout 60 chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking "
      "--hide-scrollbars --force-device-scale-factor=1 --user-data-dir=" +
      dir +
      "/profile --window-size=400,900 "
      "--virtual-time-budget=2000 --screenshot=" +
      dir + "/chromium.png file://" + dir + "/site/index.html");
  const QImage browser(QString::fromStdString(dir + "/chromium.png"));
  ASSERT_FALSE(browser.isNull()) << shot.err;

  QWidget host;
  host.resize(window);
  QString error;
  std::unique_ptr<ui::PublishedView> view(ui::CreatePublishedView(&host, &error));
  ASSERT_NE(view, nullptr) << error.toStdString();
  view->Widget()->setGeometry(QRect(QPoint(0, 0), window));
  host.show();
  bool shown = false;
  view->m_fnShown = [&shown] { shown = true; };
  int width = 0;
  int height = 0;
  object.GetMinimumSize(width, height);
  view->Show(object.PublishedPageOf(object.m_settings), QSize(width, height));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }, 20000));
  // The cover's picture arrives on its own.
  ASSERT_TRUE(Until(view.get(), "document.querySelector('.plm-cover img').complete"));
  QTest::qWait(100);
  const QImage seen = view->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(seen.size(), window);

  EXPECT_EQ(Drawn(seen), Drawn(browser.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), window))));
  // Points inside each part, away from its text and icons.
  const std::optional<QString> points = Evaluate(view.get(), R"(
    [['.plm-player', 0.5, 0.02], ['.plm-cover', 0.5, 0.5], ['.plm-play', 0.2, 0.5],
     ['.plm-playlist', 0.5, 0.98], ['.plm-playlist-item.active', 0.98, 0.5]].map(([selector, fx, fy]) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return [selector, Math.round(box.left + fx * box.width), Math.round(box.top + fy * box.height)];
    }))");
  ASSERT_TRUE(points.has_value());
  for (const QJsonValue& point : QJsonDocument::fromJson(points->toUtf8()).array()) {
    const QJsonArray at = point.toArray();
    const QPoint where(at[1].toInt(), at[2].toInt());
    EXPECT_TRUE(Near(seen.pixel(where), browser.pixel(where)))
        << at[0].toString().toStdString() << " at " << where.x() << "," << where.y() << ": the view shows #" << std::hex
        << (seen.pixel(where) & 0xFFFFFF) << ", chromium #" << (browser.pixel(where) & 0xFFFFFF);
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, CompareTest,
                         testing::Values(Look{"Default", 0}, Look{"Midnight", 1}, Look{"Graphite", 2},
                                         Look{"Crimson", 4}),
                         CaseName);

}  // namespace
