#include "ui/labels_page.h"

#include <QLineEdit>

#include "resources/resource_ids.h"
#include "ui/setting_controls.h"

using platform::CDataExchange;

CLabelsPage::CLabelsPage(PlayerSettings& settings) : CHelpPage(IDD_LABELS_PAGE, u"labels"), m_settings(settings) {}

void CLabelsPage::DoDataExchange(CDataExchange* dx) {
  CHelpPage::DoDataExchange(dx);
  platform::DDX_Control(dx, IDC_DEFAULT_VOLUME_SPIN, m_spinDefaultVolume);
  ForEachControlOf(SettingPage::kLabels, [&](const SettingDecl& s, const SettingControlIds& c) {
    if (s.control == SettingControl::kText) platform::DDX_Text(dx, c.id, TextOf(s, m_settings));
    if (s.control != SettingControl::kNumber) return;
    platform::DDX_Text(dx, c.id, IntOf(s, m_settings));
    if (s.validated) platform::DDV_MinMaxInt(dx, IntOf(s, m_settings), s.minimum, s.maximum);
  });
}

bool CLabelsPage::OnInitDialog() {
  CHelpPage::OnInitDialog();
  const SettingDecl& volume = *FindSetting("m_nDefaultVolume");
  m_spinDefaultVolume.SetRange(volume.minimum, volume.maximum);
  if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_DEFAULT_VOLUME)))
    connect(edit, &QLineEdit::textChanged, PreviewReceiver(), [this] { PreviewChanged(); });
  return true;
}

void CLabelsPage::ReadPreviewValues(PlayerSettings& settings) const {
  if (!HasControls()) return;
  if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_DEFAULT_VOLUME)))
    platform::ParseDialogInteger(edit->text(), settings.m_nDefaultVolume);
}
