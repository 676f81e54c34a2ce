#include "ui/settings_page.h"

#include <QAbstractItemView>

#include "settings/presets.h"
#include "settings/value_format.h"

using platform::CDataExchange;

namespace {

constexpr int kTemplateId = 31952;

constexpr int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                              22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

struct NumberField {
  int edit;
  int upDown;
  int upper;
  int CSettingsPage::*member;
  platform::CSpinButtonCtrl CSettingsPage::*spin;
};

constexpr NumberField kNumberFields[] = {
    {5088, 5089, 999, &CSettingsPage::m_nBorderWidth, &CSettingsPage::m_spinBorderWidth},
    {5092, 5093, 999, &CSettingsPage::m_nCoverSize, &CSettingsPage::m_spinCoverSize},
    {5094, 5095, 999, &CSettingsPage::m_nCoverRadius, &CSettingsPage::m_spinCoverRadius},
    {5062, 5065, 99, &CSettingsPage::m_nPadding, &CSettingsPage::m_spinPadding},
    {5030, 5032, 999, &CSettingsPage::m_nBorderRadius, &CSettingsPage::m_spinBorderRadius},
    {5078, 5079, 999, &CSettingsPage::m_nSpacing, &CSettingsPage::m_spinSpacing},
    {5070, 5071, 99, &CSettingsPage::m_nInfoPaddingH, &CSettingsPage::m_spinInfoPaddingH},
    {5072, 5073, 99, &CSettingsPage::m_nInfoPaddingV, &CSettingsPage::m_spinInfoPaddingV},
    {5034, 5035, 999, &CSettingsPage::m_nControlSize, &CSettingsPage::m_spinControlSize},
    {5031, 5033, 999, &CSettingsPage::m_nControlRadius, &CSettingsPage::m_spinControlRadius},
    {609, 611, 255, &CSettingsPage::m_nShadowOffsetX, &CSettingsPage::m_spinShadowOffsetX},
    {610, 612, 255, &CSettingsPage::m_nShadowOffsetY, &CSettingsPage::m_spinShadowOffsetY},
    {1006, 615, 255, &CSettingsPage::m_nShadowAlpha, &CSettingsPage::m_spinShadowAlpha},
    {1005, 614, 255, &CSettingsPage::m_nShadowBlur, &CSettingsPage::m_spinShadowBlur},
};

struct CheckBox {
  int id;
  int CSettingsPage::*member;
};

constexpr CheckBox kCheckBoxes[] = {
    {5100, &CSettingsPage::m_bShowPlayPause}, {5101, &CSettingsPage::m_bShowProgress},
    {5102, &CSettingsPage::m_bShowCurrent},   {5103, &CSettingsPage::m_bShowDuration},
    {5106, &CSettingsPage::m_bShowVolume},    {5110, &CSettingsPage::m_bShowTitle},
    {5111, &CSettingsPage::m_bShowArtist},    {5112, &CSettingsPage::m_bShowRepeat},
    {5113, &CSettingsPage::m_bShowPrevious},  {5114, &CSettingsPage::m_bShowNext},
    {5115, &CSettingsPage::m_bShowRandomize}, {5116, &CSettingsPage::m_bShowEdge},
    {5117, &CSettingsPage::m_bShowPlaylist},
};

struct Picker {
  int id;
  CColorPicker CSettingsPage::*picker;
  ColorRef CSettingsPage::*member;
};

constexpr Picker kPickers[] = {
    {151, &CSettingsPage::m_btnBackground, &CSettingsPage::m_clrBackground},
    {160, &CSettingsPage::m_btnProgressTrack, &CSettingsPage::m_clrProgressTrack},
    {161, &CSettingsPage::m_btnProgressActive, &CSettingsPage::m_clrProgressActive},
    {162, &CSettingsPage::m_btnAccent, &CSettingsPage::m_clrAccent},
    {156, &CSettingsPage::m_btnInfoText, &CSettingsPage::m_clrInfoText},
    {154, &CSettingsPage::m_btnInfoBackground, &CSettingsPage::m_clrInfoBackground},
    {164, &CSettingsPage::m_btnControl, &CSettingsPage::m_clrControl},
    {153, &CSettingsPage::m_btnShadow, &CSettingsPage::m_clrShadow},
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

CSettingsPage::CSettingsPage() : CHelpPage(kTemplateId) {}

void CSettingsPage::DoDataExchange(CDataExchange* dx) {
  CHelpPage::DoDataExchange(dx);
  platform::DDX_Control(dx, 5043, m_cbFontName);
  platform::DDX_Control(dx, 5042, m_cbFontSize);
  platform::DDX_Control(dx, 5097, m_cbPreset);
  for (const Picker& p : kPickers) platform::DDX_Control(dx, p.id, this->*p.picker);
  for (const NumberField& f : kNumberFields) platform::DDX_Control(dx, f.upDown, this->*f.spin);
  for (const NumberField& f : kNumberFields) platform::DDX_Text(dx, f.edit, this->*f.member);
  for (const CheckBox& c : kCheckBoxes) platform::DDX_Check(dx, c.id, this->*c.member);
  for (const Picker& p : kPickers) DDX_ColorPicker(dx, p.id, this->*p.member);
}

bool CSettingsPage::OnInitDialog() {
  CHelpPage::OnInitDialog();

  for (const ColorPreset& preset : kColorPresets) m_cbPreset.AddString(preset.name);
  if (m_nPreset < 0 || m_nPreset >= kPresetCount) m_nPreset = 0;
  m_cbPreset.SetCurSel(m_nPreset);

  if (m_cbFontName.count() > 0) {
    platform::CComboBox fonts;
    fonts.Attach(&m_cbFontName);
    if (fonts.SelectString(-1, m_strFontName) == CB_ERR && fonts.SelectString(-1, u"Arial") == CB_ERR)
      fonts.SetCurSel(-1);
  }

  int sizeIndex = -1;
  for (int size : kFontSizes) {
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
  return true;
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
