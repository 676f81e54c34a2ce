#include "ui/settings_page.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "resources/resource_ids.h"
#include "settings/presets.h"
#include "settings/value_format.h"

using platform::CDataExchange;

namespace {

// The presets' names for the translators; the combo shows each preset's name in the user's language.
[[maybe_unused]] constexpr const char* kPresetNames[] = {
    QT_TRANSLATE_NOOP("ColorPreset", "Custom"),   QT_TRANSLATE_NOOP("ColorPreset", "Midnight"),
    QT_TRANSLATE_NOOP("ColorPreset", "Graphite"), QT_TRANSLATE_NOOP("ColorPreset", "Light"),
    QT_TRANSLATE_NOOP("ColorPreset", "Crimson"),  QT_TRANSLATE_NOOP("ColorPreset", "Glass")};

QString Translated(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// The sizes offered, of which only those that the stylesheet writes as sizes of their own are listed:
// 80 and 96 would be written as the fallback, not as the size chosen.
constexpr int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                              22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

struct NumberField {
  int edit;
  int upDown;
  int upper;
  int CSettingsPage::*member;
  platform::CSpinButtonCtrl CSettingsPage::*spin;
  int PlayerSettings::*setting;
};

constexpr NumberField kNumberFields[] = {
    {IDC_BORDER_WIDTH, IDC_BORDER_WIDTH_SPIN, 999, &CSettingsPage::m_nBorderWidth, &CSettingsPage::m_spinBorderWidth,
     &PlayerSettings::m_nBorderWidth},
    {IDC_COVER_SIZE, IDC_COVER_SIZE_SPIN, 999, &CSettingsPage::m_nCoverSize, &CSettingsPage::m_spinCoverSize,
     &PlayerSettings::m_nCoverSize},
    {IDC_COVER_RADIUS, IDC_COVER_RADIUS_SPIN, 999, &CSettingsPage::m_nCoverRadius, &CSettingsPage::m_spinCoverRadius,
     &PlayerSettings::m_nCoverRadius},
    {IDC_PADDING, IDC_PADDING_SPIN, 99, &CSettingsPage::m_nPadding, &CSettingsPage::m_spinPadding,
     &PlayerSettings::m_nPadding},
    {IDC_BORDER_RADIUS, IDC_BORDER_RADIUS_SPIN, 999, &CSettingsPage::m_nBorderRadius,
     &CSettingsPage::m_spinBorderRadius, &PlayerSettings::m_nBorderRadius},
    {IDC_SPACING, IDC_SPACING_SPIN, 999, &CSettingsPage::m_nSpacing, &CSettingsPage::m_spinSpacing,
     &PlayerSettings::m_nSpacing},
    {IDC_INFO_PADDING_H, IDC_INFO_PADDING_H_SPIN, 99, &CSettingsPage::m_nInfoPaddingH,
     &CSettingsPage::m_spinInfoPaddingH, &PlayerSettings::m_nInfoPaddingH},
    {IDC_INFO_PADDING_V, IDC_INFO_PADDING_V_SPIN, 99, &CSettingsPage::m_nInfoPaddingV,
     &CSettingsPage::m_spinInfoPaddingV, &PlayerSettings::m_nInfoPaddingV},
    {IDC_CONTROL_SIZE, IDC_CONTROL_SIZE_SPIN, 999, &CSettingsPage::m_nControlSize, &CSettingsPage::m_spinControlSize,
     &PlayerSettings::m_nControlSize},
    {IDC_CONTROL_RADIUS, IDC_CONTROL_RADIUS_SPIN, 999, &CSettingsPage::m_nControlRadius,
     &CSettingsPage::m_spinControlRadius, &PlayerSettings::m_nControlRadius},
    {IDC_SHADOW_OFFSET_X, IDC_SHADOW_OFFSET_X_SPIN, 255, &CSettingsPage::m_nShadowOffsetX,
     &CSettingsPage::m_spinShadowOffsetX, &PlayerSettings::m_nShadowOffsetX},
    {IDC_SHADOW_OFFSET_Y, IDC_SHADOW_OFFSET_Y_SPIN, 255, &CSettingsPage::m_nShadowOffsetY,
     &CSettingsPage::m_spinShadowOffsetY, &PlayerSettings::m_nShadowOffsetY},
    {IDC_SHADOW_ALPHA, IDC_SHADOW_ALPHA_SPIN, 255, &CSettingsPage::m_nShadowAlpha, &CSettingsPage::m_spinShadowAlpha,
     &PlayerSettings::m_nShadowAlpha},
    {IDC_SHADOW_BLUR, IDC_SHADOW_BLUR_SPIN, 255, &CSettingsPage::m_nShadowBlur, &CSettingsPage::m_spinShadowBlur,
     &PlayerSettings::m_nShadowBlur},
};

struct CheckBox {
  int id;
  int CSettingsPage::*member;
  int PlayerSettings::*setting;
};

constexpr CheckBox kCheckBoxes[] = {
    {IDC_SHOW_PLAY_PAUSE, &CSettingsPage::m_bShowPlayPause, &PlayerSettings::m_bShowPlayPause},
    {IDC_SHOW_PROGRESS, &CSettingsPage::m_bShowProgress, &PlayerSettings::m_bShowProgress},
    {IDC_SHOW_CURRENT, &CSettingsPage::m_bShowCurrent, &PlayerSettings::m_bShowCurrent},
    {IDC_SHOW_DURATION, &CSettingsPage::m_bShowDuration, &PlayerSettings::m_bShowDuration},
    {IDC_SHOW_VOLUME, &CSettingsPage::m_bShowVolume, &PlayerSettings::m_bShowVolume},
    {IDC_SHOW_TITLE, &CSettingsPage::m_bShowTitle, &PlayerSettings::m_bShowTitle},
    {IDC_SHOW_ARTIST, &CSettingsPage::m_bShowArtist, &PlayerSettings::m_bShowArtist},
    {IDC_SHOW_REPEAT, &CSettingsPage::m_bShowRepeat, &PlayerSettings::m_bShowRepeat},
    {IDC_SHOW_PREVIOUS, &CSettingsPage::m_bShowPrevious, &PlayerSettings::m_bShowPrevious},
    {IDC_SHOW_NEXT, &CSettingsPage::m_bShowNext, &PlayerSettings::m_bShowNext},
    {IDC_SHOW_RANDOMIZE, &CSettingsPage::m_bShowRandomize, &PlayerSettings::m_bShowRandomize},
    {IDC_SHOW_EDGE, &CSettingsPage::m_bShowEdge, &PlayerSettings::m_bShowEdge},
    {IDC_SHOW_PLAYLIST, &CSettingsPage::m_bShowPlaylist, &PlayerSettings::m_bShowPlaylist},
};

struct Picker {
  int id;
  CColorPicker CSettingsPage::*picker;
  ColorRef CSettingsPage::*member;
  ColorRef PlayerSettings::*setting;
};

constexpr Picker kPickers[] = {
    {IDC_BACKGROUND_COLOR, &CSettingsPage::m_btnBackground, &CSettingsPage::m_clrBackground,
     &PlayerSettings::m_clrBackground},
    {IDC_PROGRESS_TRACK_COLOR, &CSettingsPage::m_btnProgressTrack, &CSettingsPage::m_clrProgressTrack,
     &PlayerSettings::m_clrProgressTrack},
    {IDC_PROGRESS_ACTIVE_COLOR, &CSettingsPage::m_btnProgressActive, &CSettingsPage::m_clrProgressActive,
     &PlayerSettings::m_clrProgressActive},
    {IDC_ACCENT_COLOR, &CSettingsPage::m_btnAccent, &CSettingsPage::m_clrAccent, &PlayerSettings::m_clrAccent},
    {IDC_INFO_TEXT_COLOR, &CSettingsPage::m_btnInfoText, &CSettingsPage::m_clrInfoText, &PlayerSettings::m_clrInfoText},
    {IDC_INFO_BACKGROUND_COLOR, &CSettingsPage::m_btnInfoBackground, &CSettingsPage::m_clrInfoBackground,
     &PlayerSettings::m_clrInfoBackground},
    {IDC_CONTROL_COLOR, &CSettingsPage::m_btnControl, &CSettingsPage::m_clrControl, &PlayerSettings::m_clrControl},
    {IDC_SHADOW_COLOR, &CSettingsPage::m_btnShadow, &CSettingsPage::m_clrShadow, &PlayerSettings::m_clrShadow},
};

// Moves a colour between a page member and the picker bound to the control id.
void DDX_ColorPicker(CDataExchange* dx, int id, ColorRef& value) {
  auto* picker = dynamic_cast<CColorPicker*>(dx->PrepareCtrl(id));
  if (picker == nullptr) return;
  if (dx->m_bSaveAndValidate)
    value = picker->GetColor();
  else
    picker->SetColor(value);
}

}  // namespace

CSettingsPage::CSettingsPage() : CHelpPage(IDD_SETTINGS_PAGE, u"look") {}

void CSettingsPage::DoDataExchange(CDataExchange* dx) {
  CHelpPage::DoDataExchange(dx);
  platform::DDX_Control(dx, IDC_FONT_NAME, m_cbFontName);
  platform::DDX_Control(dx, IDC_FONT_SIZE, m_cbFontSize);
  platform::DDX_Control(dx, IDC_PRESET, m_cbPreset);
  for (const Picker& p : kPickers) platform::DDX_Control(dx, p.id, this->*p.picker);
  for (const NumberField& f : kNumberFields) platform::DDX_Control(dx, f.upDown, this->*f.spin);
  for (const NumberField& f : kNumberFields) platform::DDX_Text(dx, f.edit, this->*f.member);
  for (const CheckBox& c : kCheckBoxes) platform::DDX_Check(dx, c.id, this->*c.member);
  for (const Picker& p : kPickers) DDX_ColorPicker(dx, p.id, this->*p.member);
}

bool CSettingsPage::OnInitDialog() {
  CHelpPage::OnInitDialog();
  // One "Offset:" label stands for both fields.
  SetAccessibleName(IDC_SHADOW_OFFSET_X, platform::FromQString(Translated("CSettingsPage", "Shadow offset x")));
  SetAccessibleName(IDC_SHADOW_OFFSET_Y, platform::FromQString(Translated("CSettingsPage", "Shadow offset y")));

  for (const ColorPreset& preset : kColorPresets)
    m_cbPreset.AddString(platform::FromQString(Translated("ColorPreset", platform::ToUtf8(preset.name).c_str())));
  if (m_nPreset < 0 || m_nPreset >= kPresetCount) m_nPreset = 0;
  m_cbPreset.SetCurSel(m_nPreset);

  // A stored face that is installed only under a metric-compatible name shows under its own name.
  m_cbFontName.AddMetricCompatibleName(platform::ToQString(m_strFontName));
  m_cbFontName.AddMetricCompatibleName(QStringLiteral("Arial"));
  if (m_cbFontName.count() > 0) {
    platform::CComboBox fonts;
    fonts.Attach(&m_cbFontName);
    if (fonts.SelectString(-1, m_strFontName) == CB_ERR && fonts.SelectString(-1, u"Arial") == CB_ERR)
      fonts.SetCurSel(-1);
  }

  int sizeIndex = -1;
  for (int size : kFontSizes) {
    if (size > kLargestFontSize) continue;
    const int index = m_cbFontSize.AddString(FormatInteger(size));
    if (size == m_nFontSize) sizeIndex = index;
  }
  m_cbFontSize.SetCurSel(sizeIndex);

  for (const NumberField& f : kNumberFields) (this->*f.spin).SetRange(0, f.upper);

  connect(&m_cbFontName, &QComboBox::activated, this, &CSettingsPage::OnSelChangeFontName);
  connect(m_cbFontSize.GetWidget(), &QComboBox::activated, this, &CSettingsPage::OnSelChangeFontSize);
  connect(m_cbPreset.GetWidget(), &QComboBox::activated, this, &CSettingsPage::OnSelChangePreset);
  for (const Picker& p : kPickers)
    connect(&(this->*p.picker), &CColorPicker::ColorPickOk, this, &CSettingsPage::OnColorPicked);

  // The preview follows every value it draws at once, numbers as they are typed or stepped.
  const auto changed = [this] { PreviewChanged(); };
  for (const NumberField& f : kNumberFields)
    if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(f.edit)))
      connect(edit, &QLineEdit::textChanged, PreviewReceiver(), changed);
  for (const CheckBox& c : kCheckBoxes)
    if (auto* check = dynamic_cast<QCheckBox*>(GetDlgItem(c.id)))
      connect(check, &QCheckBox::stateChanged, PreviewReceiver(), changed);
  for (const Picker& p : kPickers) connect(&(this->*p.picker), &CColorPicker::ColorPickOk, PreviewReceiver(), changed);
  connect(&m_cbFontName, &QComboBox::activated, PreviewReceiver(), changed);
  connect(m_cbFontSize.GetWidget(), &QComboBox::activated, PreviewReceiver(), changed);
  connect(m_cbPreset.GetWidget(), &QComboBox::activated, PreviewReceiver(), changed);
  return true;
}

void CSettingsPage::ReadPreviewValues(PlayerSettings& settings) const {
  if (!HasControls()) return;
  for (const NumberField& f : kNumberFields)
    if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(f.edit)))
      platform::ParseDialogInteger(edit->text(), settings.*f.setting);
  for (const CheckBox& c : kCheckBoxes)
    if (auto* check = dynamic_cast<QCheckBox*>(GetDlgItem(c.id)))
      settings.*c.setting = check->checkState() == Qt::Checked            ? 1
                            : check->checkState() == Qt::PartiallyChecked ? 2
                                                                          : 0;
  for (const Picker& p : kPickers) settings.*p.setting = (this->*p.picker).GetColor();
  settings.m_strFontName = m_strFontName;
  settings.m_nFontSize = m_nFontSize;
  settings.m_nPreset = m_nPreset;
}

void CSettingsPage::OnSelChangeFontName() {
  const int index = m_cbFontName.currentIndex();
  if (index >= 0) m_strFontName = platform::FromQString(m_cbFontName.itemText(index));
}

void CSettingsPage::OnSelChangeFontSize() {
  const int index = m_cbFontSize.GetCurSel();
  if (index >= 0) m_nFontSize = ParseDecimal(m_cbFontSize.GetLBText(index));
}

void CSettingsPage::OnSelChangePreset() {
  const int index = m_cbPreset.GetCurSel();
  m_nPreset = index >= 0 ? index : 0;
  SetPresetColors(m_nPreset);
  // Only a preset chosen now brings its highlight: opening the page leaves a stored one as it is.
  if (m_nPreset > 0 && m_nPreset < kPresetCount && !kColorPresets[m_nPreset].custom) {
    m_clrShadow = PresetHighlight(kColorPresets[m_nPreset]);
    m_btnShadow.SetColor(m_clrShadow);
  }
}

void CSettingsPage::SetPresetColors(int nPreset) {
  if (!ApplyColorPreset(nPreset, *this)) return;
  m_btnBackground.SetColor(m_clrBackground);
  m_btnInfoBackground.SetColor(m_clrInfoBackground);
  m_btnInfoText.SetColor(m_clrInfoText);
  m_btnControl.SetColor(m_clrControl);
  m_btnProgressTrack.SetColor(m_clrProgressTrack);
  m_btnProgressActive.SetColor(m_clrProgressActive);
  m_btnAccent.SetColor(m_clrAccent);
}

void CSettingsPage::OnColorPicked() {
  if (m_cbPreset.GetCurSel() > 0) {
    m_nPreset = 0;
    m_cbPreset.SetCurSel(0);
  }
}
