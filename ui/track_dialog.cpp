#include "ui/track_dialog.h"

#include <QAbstractButton>

#include "platform/dialogs/file_dialog.h"

using platform::CDataExchange;

namespace {

constexpr int kTemplateId = 31953;

constexpr const char16_t* kAudioFilter = u"Audio Files (*.mp3, *.m4a)|*.mp3;*.m4a|All Files (*.*)|*.*||";
constexpr const char16_t* kImageFilter = u"Images (*.jpg, *.gif, *.png)|*.jpg;*.gif;*.png|All Files (*.*)|*.*||";

}  // namespace

CTrackDlg::CTrackDlg(QWidget* parent) : CDialog(kTemplateId, parent) {}

void CTrackDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  platform::DDX_Text(dx, 5022, m_strFilename);
  platform::DDX_Text(dx, 5025, m_strImage);
  platform::DDX_Text(dx, 5024, m_strTitle);
  platform::DDX_Text(dx, 5027, m_strArtist);
}

bool CTrackDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  connect(dynamic_cast<QAbstractButton*>(GetDlgItem(5023)), &QAbstractButton::clicked, this,
          &CTrackDlg::OnBrowseFilename);
  connect(dynamic_cast<QAbstractButton*>(GetDlgItem(5026)), &QAbstractButton::clicked, this, &CTrackDlg::OnBrowseImage);
  return true;
}

void CTrackDlg::OnOK() {
  if (!UpdateData(true)) return;
  struct Field {
    int id;
    const WideString& value;
    const char16_t* label;
  };
  const Field fields[] = {{5022, m_strFilename, u"Filename"},
                          {5025, m_strImage, u"Image"},
                          {5024, m_strTitle, u"Title"},
                          {5027, m_strArtist, u"Show"}};
  for (const Field& field : fields) {
    if (field.value.find(u'|') == WideString::npos) continue;
    platform::AfxMessageBox(this, WideString(u"The ") + field.label +
                                      u" field cannot contain \"|\": it separates the parts of a track. "
                                      u"Please remove it.");
    if (QWidget* edit = GetDlgItem(field.id)) edit->setFocus(Qt::OtherFocusReason);
    return;
  }
  EndDialog(platform::IDOK);
}

void CTrackDlg::OnBrowseFilename() { Browse(m_strFilename, kAudioFilter); }

void CTrackDlg::OnBrowseImage() { Browse(m_strImage, kImageFilter); }

void CTrackDlg::Browse(WideString& member, const char16_t* filter) {
  platform::CFileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY | OFN_NOVALIDATE, filter, this);
  if (dialog.DoModal() != platform::IDOK) return;
  // Text typed into the other fields survives the round trip through the members.
  UpdateData(true);
  member = dialog.GetPathName();
  UpdateData(false);
}
