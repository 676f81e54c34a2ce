/*
 * Moves the control labels and the start volume between the dialog's fields and the page's
 * members. Typing in the volume field also calls PreviewChanged, and the listener can then fetch
 * the number through ReadPreviewValues.
 */
#include "ui/labels_page.h"

#include <QLineEdit>

#include "resources/resource_ids.h"

using platform::CDataExchange;

CLabelsPage::CLabelsPage() : CHelpPage(IDD_LABELS_PAGE, u"labels") {}

void CLabelsPage::DoDataExchange(CDataExchange* dx) {
  CHelpPage::DoDataExchange(dx);
  platform::DDX_Control(dx, IDC_DEFAULT_VOLUME_SPIN, m_spinDefaultVolume);
  platform::DDX_Text(dx, IDC_LABEL_VOLUME, m_strLabelVolume);
  platform::DDX_Text(dx, IDC_LABEL_PLAY, m_strLabelPlay);
  platform::DDX_Text(dx, IDC_LABEL_PAUSE, m_strLabelPause);
  platform::DDX_Text(dx, IDC_LABEL_PREVIOUS, m_strLabelPrevious);
  platform::DDX_Text(dx, IDC_LABEL_NEXT, m_strLabelNext);
  platform::DDX_Text(dx, IDC_LABEL_REPEAT, m_strLabelRepeat);
  platform::DDX_Text(dx, IDC_LABEL_RANDOMIZE, m_strLabelRandomize);
  platform::DDX_Text(dx, IDC_LABEL_PROGRESS, m_strLabelProgress);
  platform::DDX_Text(dx, IDC_DEFAULT_VOLUME, m_nDefaultVolume);
  // Stands after the DDX_Text for the same member, because it checks the value that call has just
  // read.
  platform::DDV_MinMaxInt(dx, m_nDefaultVolume, 0, 100);
}

bool CLabelsPage::OnInitDialog() {
  CHelpPage::OnInitDialog();
  m_spinDefaultVolume.SetRange(0, 100);
  if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_DEFAULT_VOLUME)))
    connect(edit, &QLineEdit::textChanged, PreviewReceiver(), [this] { PreviewChanged(); });
  return true;
}

void CLabelsPage::ReadPreviewValues(PlayerSettings& settings) const {
  if (!HasControls()) return;
  // Reads the field's text, since the page's own m_nDefaultVolume does not follow the typing.
  if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_DEFAULT_VOLUME)))
    platform::ParseDialogInteger(edit->text(), settings.m_nDefaultVolume);
}
