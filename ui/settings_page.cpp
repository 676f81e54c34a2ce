/*
 * Fills the sheet's page of fonts, presets, colours and sizes, and moves its values to and from
 * the PlayerSettings it was given. The binding table drives most of it: each walk counts the
 * colour or number controls it meets, and that count is the index into m_pickers or m_spins, so
 * all walks must count alike. A choice in a combo is written to the settings at once, while
 * numbers, check boxes and colours picked by hand wait for DoDataExchange. ReadPreviewValues
 * therefore takes the waiting values from the controls and the rest from the settings.
 */
#include "ui/settings_page.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "resources/resource_ids.h"
#include "settings/presets.h"
#include "settings/value_format.h"
#include "ui/setting_controls.h"

using platform::CDataExchange;

namespace {

// The presets' names for the translators; the combo shows each preset's name in the user's language.
[[maybe_unused]] constexpr const char* kPresetNames[] = {
    QT_TRANSLATE_NOOP("ColorPreset", "Custom"),   QT_TRANSLATE_NOOP("ColorPreset", "Midnight"),
    QT_TRANSLATE_NOOP("ColorPreset", "Graphite"), QT_TRANSLATE_NOOP("ColorPreset", "Light"),
    QT_TRANSLATE_NOOP("ColorPreset", "Crimson"),  QT_TRANSLATE_NOOP("ColorPreset", "Glass")};

// The sizes offered, of which only those that the stylesheet writes as sizes of their own are listed:
// 80 and 96 would be written as the fallback, not as the size chosen.
constexpr int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                              22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// Moves a colour between a setting and the picker bound to the control id.
void DDX_ColorPicker(CDataExchange* dx, int id, ColorRef& value) {
  auto* picker = dynamic_cast<CColorPicker*>(dx->PrepareCtrl(id));
  // A control that is absent or of another class moves nothing, in either direction.
  if (picker == nullptr) return;
  if (dx->m_bSaveAndValidate)
    value = picker->GetColor();
  else
    picker->SetColor(value);
}

}  // namespace

CSettingsPage::CSettingsPage(PlayerSettings& settings) : CHelpPage(IDD_SETTINGS_PAGE, u"look"), m_settings(settings) {}

// The number of colour bindings before the one with this id is its index in m_pickers, the same
// count by which DoDataExchange binds them. An id of another kind or page leaves found null.
CColorPicker* CSettingsPage::Picker(int id) {
  std::size_t i = 0;
  CColorPicker* found = nullptr;
  ForEachControlOf(SettingPage::kSettings, [&](const SettingDecl& s, const SettingControlIds& c) {
    if (s.control != SettingControl::kColor) return;
    if (c.id == id) found = &m_pickers[i];
    ++i;
  });
  return found;
}

void CSettingsPage::DoDataExchange(CDataExchange* dx) {
  CHelpPage::DoDataExchange(dx);
  platform::DDX_Control(dx, IDC_FONT_NAME, m_cbFontName);
  platform::DDX_Control(dx, IDC_FONT_SIZE, m_cbFontSize);
  platform::DDX_Control(dx, IDC_PRESET, m_cbPreset);
  // The arrays are sized from the declarations by the same page and kind, and the static_assert in
  // setting_controls.h gives each declared control exactly one binding, so these counters cannot
  // run past the arrays.
  std::size_t picker = 0;
  std::size_t spin = 0;
  ForEachControlOf(SettingPage::kSettings, [&](const SettingDecl& s, const SettingControlIds& c) {
    if (s.control == SettingControl::kColor) platform::DDX_Control(dx, c.id, m_pickers[picker++]);
    if (s.control == SettingControl::kNumber) platform::DDX_Control(dx, c.spinId, m_spins[spin++]);
  });
  // One pass for each kind keeps the exchange order of numbers, check boxes, colours whatever the
  // table's order is: there m_nDefaultVolume, a number, stands after the colours.
  for (SettingControl kind : {SettingControl::kNumber, SettingControl::kCheck, SettingControl::kColor}) {
    ForEachControlOf(SettingPage::kSettings, [&](const SettingDecl& s, const SettingControlIds& c) {
      if (s.control != kind) return;
      if (kind == SettingControl::kNumber) platform::DDX_Text(dx, c.id, IntOf(s, m_settings));
      if (kind == SettingControl::kCheck) platform::DDX_Check(dx, c.id, IntOf(s, m_settings));
      if (kind == SettingControl::kColor) DDX_ColorPicker(dx, c.id, ColorOf(s, m_settings));
    });
  }
}

bool CSettingsPage::OnInitDialog() {
  CHelpPage::OnInitDialog();
  // One "Offset:" label stands for both fields.
  SetAccessibleName(IDC_SHADOW_OFFSET_X,
                    platform::FromQString(QCoreApplication::translate("CSettingsPage", "Shadow offset x")));
  SetAccessibleName(IDC_SHADOW_OFFSET_Y,
                    platform::FromQString(QCoreApplication::translate("CSettingsPage", "Shadow offset y")));

  // The rows follow the order of kColorPresets, because a row's index is used as the preset's
  // number, both in the selection below and in OnSelChangePreset.
  for (const ColorPreset& preset : kColorPresets)
    m_cbPreset.AddString(
        platform::FromQString(QCoreApplication::translate("ColorPreset", platform::ToUtf8(preset.name).c_str())));
  // A stored number outside the table, such as -1, becomes 0 in the settings themselves, so the
  // row selected next exists and agrees with what is stored.
  if (m_settings.m_nPreset < 0 || m_settings.m_nPreset >= kPresetCount) m_settings.m_nPreset = 0;
  m_cbPreset.SetCurSel(m_settings.m_nPreset);

  // A stored face that is installed only under a metric-compatible name shows under its own name.
  m_cbFontName.AddMetricCompatibleName(platform::ToQString(m_settings.m_strFontName));
  m_cbFontName.AddMetricCompatibleName(QStringLiteral("Arial"));
  if (m_cbFontName.count() > 0) {
    platform::CComboBox fonts;
    fonts.Attach(&m_cbFontName);
    // Tries the stored face, then Arial, then selects nothing. The stored name is not replaced by
    // what the combo shows: the handler that writes it is connected further down and runs only for
    // a choice made by the user.
    if (fonts.SelectString(-1, m_settings.m_strFontName) == CB_ERR && fonts.SelectString(-1, u"Arial") == CB_ERR)
      fonts.SetCurSel(-1);
  }

  // Stays -1 when the stored size is not offered. A stored 17, for example, is not in kFontSizes,
  // so the combo shows no selection and the setting remains 17 until a size is chosen.
  int sizeIndex = -1;
  for (int size : kFontSizes) {
    if (size > kLargestFontSize) continue;
    const int index = m_cbFontSize.AddString(FormatInteger(size));
    if (size == m_settings.m_nFontSize) sizeIndex = index;
  }
  m_cbFontSize.SetCurSel(sizeIndex);

  std::size_t spin = 0;
  ForEachControlOf(SettingPage::kSettings, [&](const SettingDecl& s, const SettingControlIds&) {
    if (s.control == SettingControl::kNumber) m_spins[spin++].SetRange(s.minimum, s.maximum);
  });

  connect(&m_cbFontName, &QComboBox::activated, this, &CSettingsPage::OnSelChangeFontName);
  connect(m_cbFontSize.GetWidget(), &QComboBox::activated, this, &CSettingsPage::OnSelChangeFontSize);
  connect(m_cbPreset.GetWidget(), &QComboBox::activated, this, &CSettingsPage::OnSelChangePreset);
  for (CColorPicker& picker : m_pickers)
    connect(&picker, &CColorPicker::ColorPickOk, this, &CSettingsPage::OnColorPicked);

  // The preview follows every value it draws at once, numbers as they are typed or stepped.
  const auto changed = [this] { PreviewChanged(); };
  ForEachControlOf(SettingPage::kSettings, [&](const SettingDecl& s, const SettingControlIds& c) {
    if (s.control == SettingControl::kNumber)
      if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(c.id)))
        connect(edit, &QLineEdit::textChanged, PreviewReceiver(), changed);
    if (s.control == SettingControl::kCheck)
      if (auto* check = dynamic_cast<QCheckBox*>(GetDlgItem(c.id)))
        connect(check, &QCheckBox::stateChanged, PreviewReceiver(), changed);
  });
  for (CColorPicker& picker : m_pickers) connect(&picker, &CColorPicker::ColorPickOk, PreviewReceiver(), changed);
  // These connections come after the page's own handlers for the same signals. Qt calls slots in
  // the order they were connected, so m_settings already holds the new choice when the preview is
  // told, and ReadPreviewValues copies the combos' values from there.
  connect(&m_cbFontName, &QComboBox::activated, PreviewReceiver(), changed);
  connect(m_cbFontSize.GetWidget(), &QComboBox::activated, PreviewReceiver(), changed);
  connect(m_cbPreset.GetWidget(), &QComboBox::activated, PreviewReceiver(), changed);
  return true;
}

void CSettingsPage::ReadPreviewValues(PlayerSettings& settings) const {
  // Before the controls exist there is nothing to read, and the caller's settings stay as they
  // were passed in. Later, only the bound settings of this page are written, and m_settings is
  // left alone.
  if (!HasControls()) return;
  std::size_t picker = 0;
  ForEachControlOf(SettingPage::kSettings, [&](const SettingDecl& s, const SettingControlIds& c) {
    switch (s.control) {
      case SettingControl::kNumber:
        if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(c.id)))
          platform::ParseDialogInteger(edit->text(), IntOf(s, settings));
        break;
      case SettingControl::kCheck:
        if (auto* check = dynamic_cast<QCheckBox*>(GetDlgItem(c.id)))
          IntOf(s, settings) = check->checkState() == Qt::Checked            ? 1
                               : check->checkState() == Qt::PartiallyChecked ? 2
                                                                             : 0;
        break;
      case SettingControl::kColor:
        ColorOf(s, settings) = m_pickers[picker++].GetColor();
        break;
      default:
        // The combos keep the settings in step as they change.
        CopySetting(s, m_settings, settings);
        break;
    }
  });
}

void CSettingsPage::OnSelChangeFontName() {
  const int index = m_cbFontName.currentIndex();
  if (index >= 0) m_settings.m_strFontName = platform::FromQString(m_cbFontName.itemText(index));
}

void CSettingsPage::OnSelChangeFontSize() {
  const int index = m_cbFontSize.GetCurSel();
  if (index >= 0) m_settings.m_nFontSize = ParseDecimal(m_cbFontSize.GetLBText(index));
}

void CSettingsPage::OnSelChangePreset() {
  const int index = m_cbPreset.GetCurSel();
  // No selection counts as preset 0, which leaves the colours as they are.
  const int preset = index >= 0 ? index : 0;
  m_settings.m_nPreset = preset;
  SetPresetColors(preset);
  // Only a preset chosen now brings its highlight: opening the page leaves a stored one as it is.
  if (preset > 0 && preset < kPresetCount && !kColorPresets[preset].custom) {
    // SetPresetColors has left the shadow out, so the highlight is written here to both the
    // setting and its picker. Without the picker, the next save would read the old shadow colour
    // back over it.
    m_settings.m_clrShadow = PresetHighlight(kColorPresets[preset]);
    if (CColorPicker* shadow = Picker(IDC_SHADOW_COLOR)) shadow->SetColor(m_settings.m_clrShadow);
  }
}

void CSettingsPage::SetPresetColors(int nPreset) {
  // The shadow's picker keeps its colour: a preset's seven colours leave the shadow alone.
  if (!ApplyColorPreset(nPreset, m_settings)) return;
  std::size_t picker = 0;
  ForEachControlOf(SettingPage::kSettings, [&](const SettingDecl& s, const SettingControlIds& c) {
    if (s.control != SettingControl::kColor) return;
    if (c.id != IDC_SHADOW_COLOR) m_pickers[picker].SetColor(ColorOf(s, m_settings));
    // The index moves on for the shadow too, although its picker is skipped; otherwise every
    // picker after it in the binding order would receive its neighbour's colour.
    ++picker;
  });
}

// Only the preset's number changes here. The picked colour stays in its picker until
// DoDataExchange saves it, and the preset's other colours remain. With preset 0 or no selection
// there is nothing to change.
void CSettingsPage::OnColorPicked() {
  if (m_cbPreset.GetCurSel() > 0) {
    m_settings.m_nPreset = 0;
    m_cbPreset.SetCurSel(0);
  }
}
