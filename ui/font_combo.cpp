#include "ui/font_combo.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QListView>
#include <QSet>
#include <algorithm>  // std::stable_sort
#include <memory>     // std::unique_ptr

#include "platform/dialogs/controls.h"

namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, Deleter<FcObjectSet, FcObjectSetDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;
using CharSetPtr = std::unique_ptr<FcCharSet, Deleter<FcCharSet, FcCharSetDestroy>>;

// The letters A to Z and a to z, which every text font for the player's labels must have.
CharSetPtr LatinLetters() {
  CharSetPtr letters(FcCharSetCreate());
  for (FcChar32 c = 'A'; c <= 'Z'; ++c) {
    FcCharSetAddChar(letters.get(), c);
    FcCharSetAddChar(letters.get(), c + ('a' - 'A'));
  }
  return letters;
}

bool IsWebFontFile(const QString& file) {
  return file.endsWith(QLatin1String(".woff"), Qt::CaseInsensitive) ||
         file.endsWith(QLatin1String(".woff2"), Qt::CaseInsensitive);
}

// fontconfig calls web fonts "TrueType" too, and reports FC_SYMBOL only for a font with an MS-Symbol
// character map; icon fonts with a Unicode map show themselves by missing Latin letters instead.
bool IsListedFont(FcPattern* font, const FcCharSet* letters) {
  FcChar8* format = nullptr;
  if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch ||
      qstrcmp(reinterpret_cast<const char*>(format), "TrueType") != 0)
    return false;
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch &&
      IsWebFontFile(QString::fromUtf8(reinterpret_cast<const char*>(file))))
    return false;
  FcBool symbol = FcFalse;
  if (FcPatternGetBool(font, FC_SYMBOL, 0, &symbol) == FcResultMatch && symbol) return false;
  FcCharSet* charset = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch && FcCharSetIsSubset(letters, charset);
}

// Adds the font's English (or language-neutral) family names, or its first name when it has none.
void AddFamilies(FcPattern* font, QSet<QString>& seen, QStringList& families) {
  QStringList names;
  FcChar8* first = nullptr;
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    if (i == 0) first = family;
    FcChar8* lang = nullptr;
    if (FcPatternGetString(font, FC_FAMILYLANG, i, &lang) != FcResultMatch ||
        qstrncmp(reinterpret_cast<const char*>(lang), "en", 2) == 0)
      names.append(QString::fromUtf8(reinterpret_cast<const char*>(family)));
  }
  if (names.isEmpty() && first != nullptr) names.append(QString::fromUtf8(reinterpret_cast<const char*>(first)));
  for (const QString& name : names) {
    if (!seen.contains(name)) {
      seen.insert(name);
      families.append(name);
    }
  }
}

}  // namespace

QStringList ListTrueTypeFaces(FcConfig* config) {
  const PatternPtr all(FcPatternCreate());
  const ObjectSetPtr objects(
      FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FILE, FC_FONTFORMAT, FC_SYMBOL, FC_CHARSET, nullptr));
  const FontSetPtr fonts(FcFontList(config, all.get(), objects.get()));
  const CharSetPtr letters = LatinLetters();
  QStringList families;
  QSet<QString> seen;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    if (IsListedFont(fonts->fonts[i], letters.get())) AddFamilies(fonts->fonts[i], seen, families);
  }
  std::stable_sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
  });
  return families;
}

namespace {

// The family that fontconfig draws for the name.
QString MatchedFamily(const QString& name, FcConfig* config) {
  const PatternPtr pattern(FcPatternCreate());
  const QByteArray family = name.toUtf8();
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
  if (!FcConfigSubstitute(config, pattern.get(), FcMatchPattern)) return QString();
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const PatternPtr match(FcFontMatch(config, pattern.get(), &result));
  FcChar8* matched = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch) return QString();
  return QString::fromUtf8(reinterpret_cast<const char*>(matched));
}

}  // namespace

QString MetricCompatibleFace(const QString& name, FcConfig* config) {
  const QString face = MatchedFamily(name, config);
  if (face.isEmpty() || face.compare(name, Qt::CaseInsensitive) == 0) return QString();
  // A name the configuration knows nothing of gets the default face; a stand-in is another one.
  const QString fallback = MatchedFamily(QStringLiteral("Plumora Unknown Face 7f3e"), config);
  return face.compare(fallback, Qt::CaseInsensitive) == 0 ? QString() : face;
}

CFontCombo::CFontCombo(QWidget* parent) : QComboBox(parent) {
  // Rows of one height, as with a fixed-height owner-drawn list: otherwise the list measures every
  // name in its own face, which loads every font when the drop-down first opens.
  if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
}

CFontCombo::~CFontCombo() = default;

void CFontCombo::PreSubclassWindow() {
  clear();
  const QStringList families = ListTrueTypeFaces();
  for (int i = 0; i < families.size(); ++i) {
    QFont face = font();
    face.setFamily(families[i]);
    addItem(families[i]);
    setItemData(i, face, Qt::FontRole);
  }
}

void CFontCombo::AddMetricCompatibleName(const QString& name) {
  if (name.isEmpty() || findText(name, Qt::MatchFixedString) >= 0) return;
  const QString face = MetricCompatibleFace(name);
  const int drawnIn = face.isEmpty() ? -1 : findText(face, Qt::MatchFixedString);
  if (drawnIn < 0) return;
  const QVariant font = itemData(drawnIn, Qt::FontRole);
  setItemData(platform::ComboAddString(*this, name), font, Qt::FontRole);
}
