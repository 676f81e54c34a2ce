/*
 * Edits the settings that the table assigns to the listener page, and enables the skip-seconds
 * fields only while the skip buttons are switched on. Binding, exchange, ranges and preview each
 * walk the same table entries, and the spins are matched to their fields by the order of that
 * walk. Edits and switches notify the preview, which reads the controls back through
 * ReadPreviewValues without waiting for a save.
 */
#include "ui/listener_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "resources/resource_ids.h"
#include "ui/setting_controls.h"

using platform::CDataExchange;

CListenerPage::CListenerPage(PlayerSettings& settings)
    : CHelpPage(IDD_LISTENER_PAGE, u"listener"), m_settings(settings) {}

void CListenerPage::DoDataExchange(CDataExchange* dx) {
  CHelpPage::DoDataExchange(dx);
  std::size_t spin = 0;
  ForEachControlOf(SettingPage::kListener, [&](const SettingDecl& s, const SettingControlIds& c) {
    // m_spins is sized by the number of numeric controls on the page, which keeps the count in
    // bounds. OnInitDialog counts in the same way to reach the same spins.
    if (s.control == SettingControl::kNumber) platform::DDX_Control(dx, c.spinId, m_spins[spin++]);
  });
  ForEachControlOf(SettingPage::kListener, [&](const SettingDecl& s, const SettingControlIds& c) {
    if (s.control == SettingControl::kText) platform::DDX_Text(dx, c.id, TextOf(s, m_settings));
    if (s.control == SettingControl::kCheck) platform::DDX_Check(dx, c.id, IntOf(s, m_settings));
    if (s.control != SettingControl::kNumber) return;
    // A field switched off cannot be corrected, so it holds up no OK: what it holds counts only when it
    // is a number in the range.
    QWidget* field = GetDlgItem(c.id);
    // Only saving takes this branch; loading fills a disabled field like the others. With a range
    // of 1 to 60, a disabled field holding 30 is stored, while "abc" or 90 leaves the setting as
    // it was, without a message.
    if (dx->m_bSaveAndValidate && field != nullptr && !field->isEnabled()) {
      int value = 0;
      if (auto* edit = dynamic_cast<QLineEdit*>(field);
          edit && platform::ParseDialogInteger(edit->text(), value) && value >= s.minimum && value <= s.maximum)
        IntOf(s, m_settings) = value;
      return;
    }
    platform::DDX_Text(dx, c.id, IntOf(s, m_settings));
    if (s.validated) platform::DDV_MinMaxInt(dx, IntOf(s, m_settings), s.minimum, s.maximum);
  });
}

bool CListenerPage::OnInitDialog() {
  CHelpPage::OnInitDialog();
  // "Back:" and "Forward:" say it only beside the skip buttons' switch.
  SetAccessibleName(IDC_SKIP_BACK,
                    platform::FromQString(QCoreApplication::translate("CListenerPage", "Seconds skipped back")));
  SetAccessibleName(IDC_SKIP_FORWARD,
                    platform::FromQString(QCoreApplication::translate("CListenerPage", "Seconds skipped forward")));
  std::size_t spin = 0;
  ForEachControlOf(SettingPage::kListener, [&](const SettingDecl& s, const SettingControlIds&) {
    if (s.control == SettingControl::kNumber) m_spins[spin++].SetRange(s.minimum, s.maximum);
  });

  const auto changed = [this] { PreviewChanged(); };
  ForEachControlOf(SettingPage::kListener, [&](const SettingDecl& s, const SettingControlIds& c) {
    // A control is a line edit or a check box, so at most one of the two casts succeeds and the
    // setting's kind need not be tested.
    if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(c.id)))
      connect(edit, &QLineEdit::textChanged, PreviewReceiver(), changed);
    if (auto* check = dynamic_cast<QCheckBox*>(GetDlgItem(c.id)))
      connect(check, &QCheckBox::toggled, PreviewReceiver(), changed);
    (void)s;
  });
  if (auto* skip = dynamic_cast<QCheckBox*>(GetDlgItem(IDC_SHOW_SKIP)))
    connect(skip, &QCheckBox::toggled, this, [this] { EnableSkipSeconds(); });
  // The toggled signal comes only with a change, so the state loaded at the start is applied here.
  EnableSkipSeconds();
  return true;
}

void CListenerPage::EnableSkipSeconds() {
  auto* skip = dynamic_cast<QCheckBox*>(GetDlgItem(IDC_SHOW_SKIP));
  // A missing switch counts as off. Disabling a field keeps its text, which DoDataExchange may
  // still store.
  const bool on = skip != nullptr && skip->isChecked();
  for (int id : {IDC_SKIP_BACK, IDC_SKIP_FORWARD})
    if (QWidget* edit = GetDlgItem(id)) edit->setEnabled(on);
}

void CListenerPage::ReadPreviewValues(PlayerSettings& settings) const {
  if (!HasControls()) return;
  // Leaves out the range check of DoDataExchange, as this can run while a number is half typed.
  ForEachControlOf(SettingPage::kListener, [&](const SettingDecl& s, const SettingControlIds& c) {
    if (s.control == SettingControl::kNumber) {
      if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(c.id)))
        platform::ParseDialogInteger(edit->text(), IntOf(s, settings));
    } else if (s.control == SettingControl::kCheck) {
      if (auto* check = dynamic_cast<QCheckBox*>(GetDlgItem(c.id))) IntOf(s, settings) = check->isChecked() ? 1 : 0;
    } else if (s.control == SettingControl::kText) {
      if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(c.id)))
        TextOf(s, settings) = platform::FromQString(edit->text());
    }
  });
}
