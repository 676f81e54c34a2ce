#include "ui/track_dialog.h"

#include <QAbstractButton>

#include "platform/dialogs/file_dialog.h"
#include "resources/resource_ids.h"

using platform::CDataExchange;

namespace {

constexpr const char16_t* kAudioFilter = u"Audio Files (*.mp3, *.m4a)|*.mp3;*.m4a|All Files (*.*)|*.*||";
constexpr const char16_t* kImageFilter = u"Images (*.jpg, *.gif, *.png)|*.jpg;*.gif;*.png|All Files (*.*)|*.*||";

}  // namespace

CTrackDlg::CTrackDlg(QWidget* parent) : CDialog(IDD_TRACK_DIALOG, parent) {}

void CTrackDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  platform::DDX_Text(dx, IDC_TRACK_FILENAME, m_strFilename);
  platform::DDX_Text(dx, IDC_TRACK_IMAGE, m_strImage);
  platform::DDX_Text(dx, IDC_TRACK_TITLE, m_strTitle);
  platform::DDX_Text(dx, IDC_TRACK_ARTIST, m_strArtist);
}

bool CTrackDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  connect(dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_BROWSE_FILENAME)), &QAbstractButton::clicked, this,
          &CTrackDlg::OnBrowseFilename);
  connect(dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_BROWSE_IMAGE)), &QAbstractButton::clicked, this,
          &CTrackDlg::OnBrowseImage);
  return true;
}

void CTrackDlg::OnOK() {
  if (!UpdateData(true)) return;
  struct Field {
    int id;
    const WideString& value;
    const char16_t* label;
  };
  const Field fields[] = {{IDC_TRACK_FILENAME, m_strFilename, u"Filename"},
                          {IDC_TRACK_IMAGE, m_strImage, u"Image"},
                          {IDC_TRACK_TITLE, m_strTitle, u"Title"},
                          {IDC_TRACK_ARTIST, m_strArtist, u"Show"}};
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
