#include "ui/font_combo.h"

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr char kFonts[] = "/usr/share/fonts/";

std::vector<std::string> Names(const QStringList& list) {
  std::vector<std::string> names;
  for (const QString& name : list) names.push_back(name.toStdString());
  return names;
}

// Writes a bitmap font in BDF with the letters A to Z and a to z: a text font of another format.
void WriteBitmapFont(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QTextStream out(&file);
  out << "STARTFONT 2.1\nFONT -plumora-fixture-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
         "FONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 6\nFAMILY_NAME \"Plumora Bitmap\"\nFONT_ASCENT 8\n"
         "FONT_DESCENT 0\nDEFAULT_CHAR 65\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n"
         "ENDPROPERTIES\nCHARS 52\n";
  for (char c : QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
    out << "STARTCHAR " << c << "\nENCODING " << int(c) << "\nSWIDTH 1000 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n";
    for (int row = 0; row < 8; ++row) out << "FF\n";
    out << "ENDCHAR\n";
  }
  out << "ENDFONT\n";
}

// A fontconfig configuration over a scratch folder of chosen fonts, apart from the system's.
class ScratchFonts {
 public:
  ScratchFonts() : m_config(FcConfigCreate()) {}
  ~ScratchFonts() { FcConfigDestroy(m_config); }

  // Copies a font file, given by its path under /usr/share/fonts or as an absolute path.
  void Add(const char* installed, const QString& as = QString()) {
    const QString source = installed[0] == '/' ? QString::fromLatin1(installed)
                                               : QString::fromLatin1(kFonts) + QString::fromLatin1(installed);
    const QString name = as.isEmpty() ? source.section('/', -1) : as;
    ASSERT_TRUE(QFile::copy(source, m_dir.filePath(name))) << installed;
  }
  QString Path(const QString& name) const { return m_dir.filePath(name); }
  FcConfig* Config() {
    FcConfigAppFontAddDir(m_config, reinterpret_cast<const FcChar8*>(m_dir.path().toUtf8().constData()));
    return m_config;
  }
  // The same fonts under the system's substitution rules (aliases, metric-compatible faces, the
  // default face); nullptr when the rules cannot be read.
  FcConfig* ConfigWithSystemRules() {
    static constexpr char kRules[] =
        "<?xml version=\"1.0\"?><fontconfig><include ignore_missing=\"yes\">/etc/fonts/conf.d</include>"
        "</fontconfig>";
    if (!FcConfigParseAndLoadFromMemory(m_config, reinterpret_cast<const FcChar8*>(kRules), FcTrue)) return nullptr;
    return Config();
  }

 private:
  QTemporaryDir m_dir;
  FcConfig* m_config;
};

TEST(FontListTest, ListsTrueTypeTextFacesOnlyOncePerNameAndSorted) {
  ScratchFonts fonts;
  fonts.Add("truetype/liberation2/LiberationSans-Regular.ttf");
  fonts.Add("truetype/liberation2/LiberationSans-Bold.ttf");                               // the same family again
  fonts.Add("truetype/dejavu/DejaVuSansCondensed.ttf");                                    // two family names
  fonts.Add("truetype/font-awesome/fontawesome-webfont.ttf");                              // icons, no Latin letters
  fonts.Add("truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");          // lower case only
  fonts.Add("opentype/font-awesome/FontAwesome.otf");                                      // CFF outlines
  fonts.Add("truetype/liberation2/LiberationSerif-Regular.ttf", "LiberationSerif.woff2");  // a web font
  fonts.Add("truetype/liberation2/LiberationMono-Regular.ttf", "LiberationMono.WOFF");
  fonts.Add(PLUMORA_SOURCE_DIR "/tests/controls/fixtures/symbol.ttf");  // an MS-Symbol character map
  WriteBitmapFont(fonts.Path("bitmap.bdf"));
  EXPECT_THAT(Names(ListTrueTypeFaces(fonts.Config())),
              ElementsAre("DejaVu Sans", "DejaVu Sans Condensed", "Liberation Sans"));
}

TEST(FontComboTest, ShowsTheInstalledFacesSortedEachInItsOwnFaceAndFreesThemWithItself) {
  auto* combo = new CFontCombo;
  EXPECT_EQ(combo->count(), 0) << "filled before it was bound";
  combo->PreSubclassWindow();
  const QStringList faces = ListTrueTypeFaces();
  ASSERT_EQ(combo->count(), faces.size());
  EXPECT_TRUE(faces.contains("Liberation Sans"));
  EXPECT_FALSE(faces.contains("FontAwesome"));
  EXPECT_FALSE(faces.contains("Material Icons"));
  for (int i = 0; i < combo->count(); ++i) {
    EXPECT_EQ(combo->itemText(i), faces[i]);
    EXPECT_EQ(combo->itemData(i, Qt::FontRole).value<QFont>().family(), faces[i]);
    if (i > 0) {
      EXPECT_LE(faces[i - 1].compare(faces[i], Qt::CaseInsensitive), 0) << faces[i - 1].toStdString();
    }
  }
  QPointer<QAbstractItemModel> items = combo->model();
  delete combo;
  EXPECT_TRUE(items.isNull()) << "the item data outlived the combo";
}

// The metric-compatible faces come from the system's own substitution rules over Liberation's fonts
// alone, so that other fonts a machine has (a face of the same metrics, the real one) do not win.
TEST(FontComboTest, ListsAStoredNameThatIsInstalledOnlyAsAMetricCompatibleFace) {
  if (!QFile::exists(QString::fromLatin1(kFonts) + "truetype/liberation2/LiberationSans-Regular.ttf"))
    GTEST_SKIP() << "fonts-liberation2 is not installed (scripts/install-deps brings it)";
  ScratchFonts fonts;
  for (const char* face : {"LiberationSans-Regular.ttf", "LiberationSerif-Regular.ttf", "LiberationMono-Regular.ttf"})
    fonts.Add((std::string("truetype/liberation2/") + face).c_str());
  fonts.Add("truetype/dejavu/DejaVuSans.ttf");
  const std::pair<const char*, const char*> cases[] = {
      {"Arial", "Liberation Sans"},       {"Helvetica", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"}, {"Liberation Sans", ""},          {"Plumora No Such Face", ""},
  };
  FcConfig* config = fonts.ConfigWithSystemRules();
  ASSERT_NE(config, nullptr);
  for (const auto& [name, face] : cases) EXPECT_EQ(MetricCompatibleFace(name, config).toStdString(), face) << name;

  // The combo works on the machine's own fonts: there Arial may be installed itself, or be drawn in a
  // face that the list does not hold.
  CFontCombo combo;
  combo.PreSubclassWindow();
  const QString arial = MetricCompatibleFace("Arial");
  if (arial.isEmpty() || combo.findText(arial, Qt::MatchFixedString) < 0)
    GTEST_SKIP() << "Arial is drawn here in " << (arial.isEmpty() ? "Arial itself" : arial.toStdString())
                 << ", not in a listed metric-compatible face";
  const int count = combo.count();
  combo.AddMetricCompatibleName("Arial");
  combo.AddMetricCompatibleName("Arial");
  combo.AddMetricCompatibleName("Plumora No Such Face");
  combo.AddMetricCompatibleName("Liberation Sans");
  ASSERT_EQ(combo.count(), count + 1);
  EXPECT_EQ(combo.findText("Plumora No Such Face"), -1);
}

}  // namespace
