#include "ui/track_dialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>  // std::all_of

#include "platform/dialogs/controls.h"
#include "platform/dialogs/file_dialog.h"
#include "resources/resource_ids.h"
#include "tracks/track_importer.h"
#include "tracks/track_reader.h"

using platform::CDataExchange;

namespace {

// The file dialogs' filters, their descriptions in the user's language.
WideString AudioFilter() {
  return platform::FromQString(QCoreApplication::translate("CTrackDlg", "Audio Files") +
                               QStringLiteral(" (*.mp3, *.m4a)|*.mp3;*.m4a|") +
                               QCoreApplication::translate("CTrackDlg", "All Files") + QStringLiteral(" (*.*)|*.*||"));
}
WideString ImageFilter() {
  return platform::FromQString(QCoreApplication::translate("CTrackDlg", "Images") +
                               QStringLiteral(" (*.jpg, *.gif, *.png)|*.jpg;*.gif;*.png|") +
                               QCoreApplication::translate("CTrackDlg", "All Files") + QStringLiteral(" (*.*)|*.*||"));
}

}  // namespace

CTrackDlg::CTrackDlg(QWidget* parent) : CDialog(IDD_TRACK_DIALOG, parent) {}

CTrackDlg::~CTrackDlg() {
  // A read under way ends at once; its answer, queued to this dialog, goes with it.
  if (m_pReader) m_pReader->Cancel();
  if (m_reading.joinable()) m_reading.join();
}

void CTrackDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  platform::DDX_Text(dx, IDC_TRACK_FILENAME, m_strFilename);
  platform::DDX_Text(dx, IDC_TRACK_IMAGE, m_strImage);
  platform::DDX_Text(dx, IDC_TRACK_TITLE, m_strTitle);
  platform::DDX_Text(dx, IDC_TRACK_ARTIST, m_strArtist);
}

bool CTrackDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Both buttons show "Browse...": a screen reader needs to say which file each one is for.
  SetAccessibleName(IDC_BROWSE_FILENAME,
                    platform::FromQString(QCoreApplication::translate("CTrackDlg", "Browse for the audio file")));
  SetAccessibleName(IDC_BROWSE_IMAGE,
                    platform::FromQString(QCoreApplication::translate("CTrackDlg", "Browse for the image")));
  connect(dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_BROWSE_FILENAME)), &QAbstractButton::clicked, this,
          &CTrackDlg::OnBrowseFilename);
  connect(dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_BROWSE_IMAGE)), &QAbstractButton::clicked, this,
          &CTrackDlg::OnBrowseImage);
  // A name typed in and left (by Tab, a click elsewhere or Enter) is read as a chosen one is.
  m_strFilledFrom = m_strFilename;
  connect(dynamic_cast<QLineEdit*>(GetDlgItem(IDC_TRACK_FILENAME)), &QLineEdit::editingFinished, this,
          &CTrackDlg::FillFromAudioFile);
  for (int id : m_arrMixedFields)
    if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(id)))
      edit->setPlaceholderText(QCoreApplication::translate("CTrackDlg", "(mixed)"));
  if (m_bSeveralTracks) {
    GetDlgItem(IDC_TRACK_FILENAME)->setEnabled(false);
    GetDlgItem(IDC_BROWSE_FILENAME)->setEnabled(false);
    GetDlgItem(IDC_TRACK_TITLE)->setFocus();
  }
  return true;
}

void CTrackDlg::OnOK() {
  if (!UpdateData(true)) return;
  struct Field {
    int id;
    const WideString& value;
    QString label;
  };
  const Field fields[] = {{IDC_TRACK_FILENAME, m_strFilename, QCoreApplication::translate("CTrackDlg", "Filename")},
                          {IDC_TRACK_IMAGE, m_strImage, QCoreApplication::translate("CTrackDlg", "Image")},
                          {IDC_TRACK_TITLE, m_strTitle, QCoreApplication::translate("CTrackDlg", "Title")},
                          // Named as its label reads ("Show:"), not as the artist it holds.
                          {IDC_TRACK_ARTIST, m_strArtist, QCoreApplication::translate("CTrackDlg", "Show")}};
  for (const Field& field : fields) {
    if (field.value.find(u'|') == WideString::npos) continue;
    platform::AfxMessageBox(
        this,
        platform::FromQString(
            QCoreApplication::translate(
                "CTrackDlg", "The %1 field cannot contain \"|\": it separates the parts of a track. Please remove it.")
                .arg(field.label)));
    if (QWidget* edit = GetDlgItem(field.id)) edit->setFocus(Qt::OtherFocusReason);
    return;
  }
  EndDialog(platform::IDOK);
}

void CTrackDlg::OnBrowseFilename() {
  Browse(m_strFilename, AudioFilter().c_str());
  FillFromAudioFile();
}

void CTrackDlg::FillFromAudioFile() {
  const WideString filename = platform::FromQString(dynamic_cast<QLineEdit*>(GetDlgItem(IDC_TRACK_FILENAME))->text());
  if (filename.empty() || filename == m_strFilledFrom) return;
  m_strFilledFrom = filename;
  auto edit = [this](int id) { return dynamic_cast<QLineEdit*>(GetDlgItem(id)); };
  const int ids[] = {IDC_TRACK_TITLE, IDC_TRACK_ARTIST, IDC_TRACK_IMAGE};
  if (std::all_of(std::begin(ids), std::end(ids), [&](int id) { return !edit(id)->text().isEmpty(); })) return;
  if (m_reading.joinable()) {
    // One read at a time: the one before is for a name no longer there.
    m_pReader->Cancel();
    m_reading.join();
    m_pReader.reset();
  }
  std::string error;
  m_pReader = tracks::StartTrackReader(&error);
  if (!m_pReader) return;
  m_reading = std::thread([this, reader = m_pReader.get(), path = platform::ToUtf8(filename), filename] {
    std::optional<tracks::Track> track = reader->Import(path, nullptr);
    if (!track) return;
    QMetaObject::invokeMethod(
        this,
        [this, filename, track = std::move(*track)] {
          auto edit = [this](int id) { return dynamic_cast<QLineEdit*>(GetDlgItem(id)); };
          if (platform::FromQString(edit(IDC_TRACK_FILENAME)->text()) != filename) return;
          const std::pair<int, const WideString*> fields[] = {
              {IDC_TRACK_TITLE, &track.title}, {IDC_TRACK_ARTIST, &track.artist}, {IDC_TRACK_IMAGE, &track.cover}};
          for (const auto& [id, value] : fields)
            if (edit(id)->text().isEmpty()) edit(id)->setText(platform::ToQString(*value));
        },
        Qt::QueuedConnection);
  });
}

void CTrackDlg::OnBrowseImage() { Browse(m_strImage, ImageFilter().c_str()); }

void CTrackDlg::Browse(WideString& member, const char16_t* filter) {
  platform::CFileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY | OFN_NOVALIDATE, filter, this);
  if (dialog.DoModal() != platform::IDOK) return;
  // Text typed into the other fields survives the round trip through the members.
  UpdateData(true);
  member = dialog.GetPathName();
  UpdateData(false);
}
