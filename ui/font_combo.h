#pragma once

#include <QComboBox>
#include <QStringList>

struct _FcConfig;

// Returns the family names of the TrueType text fonts that the fontconfig configuration knows (the
// current one when config is null), each once, sorted without regard to case. Symbol fonts, web
// fonts (.woff, .woff2) and fonts of any other format are left out.
QStringList ListTrueTypeFaces(_FcConfig* config = nullptr);

// Returns the installed family that fontconfig draws for name when name is not installed itself and
// the configuration puts a face of its own in its place, as it does with its metric-compatible
// stand-ins ("Arial" drawn in Liberation Sans); an empty text when name is installed or only gets the
// default face that any unknown name gets.
QString MetricCompatibleFace(const QString& name, _FcConfig* config = nullptr);

// The drop-down list of installed font faces behind "Font name:", each name shown in its own face.
// It fills itself when bound to its dialog control, so a sheet whose settings page is never shown
// does not enumerate the fonts. Every item carries its font description (the Qt::FontRole data of its row) in the
// combo's model, which the combo owns and frees with itself.
class CFontCombo : public QComboBox {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit CFontCombo(QWidget* parent = nullptr);
  ~CFontCombo() override;

  // Fills the list with the installed faces; binding calls it once.
  void PreSubclassWindow();

  // Lists name too, at its sorted place and drawn in its stand-in, when no listed face has that name
  // but a listed face is its metric-compatible stand-in; so a stored "Arial" shows as "Arial".
  void AddMetricCompatibleName(const QString& name);
};
