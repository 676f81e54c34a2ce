#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "platform/wide_string.h"
#include "resources/resource_ids.h"
#include "tests/support/audio_files.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/sheet_driver.h"

namespace {

using testing::ElementsAre;

// Tagged files with covers in a scratch folder, covers stored below it.
class TrackImportTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", (m_dir + "/data").c_str(), 1);
    testing_support::MakeAudio(Song(), 1.0, {"Tagged Song One", "Someone", ""});
    testing_support::AttachPicture(Song(), testing_support::FakePng("front"));
  }
  std::string Song() const { return m_dir + "/song.mp3"; }
  // Where the importer stores the picture of Song().
  std::string StoredCover() const {
    for (const auto& entry : std::filesystem::directory_iterator(m_dir + "/data/plumora/covers"))
      return entry.path().string();
    return {};
  }
  StringList RunSheet(StringList playlist, const std::function<void(ModalScript&, QWidget*)>& onPage) {
    CQuorvexExtension object;
    object.m_settings.m_arrPlaylist = std::move(playlist);
    ModalScript script;
    script.Then([&](QWidget* sheet) {
      onPage(script, sheet);
      Click(Sheet(sheet)->Button(platform::IDOK));
    });
    script.Run([&] { object.Properties(nullptr); });
    return object.m_settings.m_arrPlaylist;
  }

  testing_support::ScratchFolder m_scratch{"plumora-ui-import"};
  std::string m_dir = m_scratch.Path();
};

TEST_F(TrackImportTest, TheTrackDialogFillsOnlyEmptyFieldsFromTheChosenFile) {
  const QString song = QString::fromStdString(Song());
  const auto result = RunSheet({}, [&](ModalScript& script, QWidget* sheet) {
    // Chosen with Browse after a title was typed: the typed title stays.
    script.Then([&](QWidget* dialog) {
      Control(dialog, IDC_TRACK_TITLE)->setFocus();
      Type("My own title");
      script.Then([&](QWidget* files) {
        auto* name = dynamic_cast<QFileDialog*>(files)->findChild<QLineEdit*>("fileNameEdit");
        name->setFocus();
        Type(song);
        Press(Qt::Key_Return);
      });
      Click(Control(dialog, IDC_BROWSE_FILENAME));
      EXPECT_EQ(Control<QLineEdit>(dialog, IDC_TRACK_TITLE)->text(), "My own title");
      EXPECT_EQ(Control<QLineEdit>(dialog, IDC_TRACK_ARTIST)->text(), "Someone");
      Click(Control(dialog, platform::IDOK));
    });
    Click(Control(sheet, IDC_ADD_TRACK));
    // Typed and left with Tab, with an artist typed before.
    script.Then([&](QWidget* dialog) {
      Control(dialog, IDC_TRACK_ARTIST)->setFocus();
      Type("Typed artist");
      Control(dialog, IDC_TRACK_FILENAME)->setFocus();
      Type(song);
      Press(Qt::Key_Tab);
      EXPECT_EQ(Control<QLineEdit>(dialog, IDC_TRACK_TITLE)->text(), "Tagged Song One");
      // A field emptied by hand after the fill stays empty while the name stays the same.
      Control<QLineEdit>(dialog, IDC_TRACK_IMAGE)->clear();
      Control(dialog, IDC_TRACK_FILENAME)->setFocus();
      Press(Qt::Key_Tab);
      Click(Control(dialog, platform::IDOK));
    });
    Click(Control(sheet, IDC_ADD_TRACK));
  });
  EXPECT_THAT(result, ElementsAre(platform::FromUtf8(Song() + "|My own title|Someone|" + StoredCover()),
                                  platform::FromUtf8(Song() + "|Tagged Song One|Typed artist|")));
}

}  // namespace
