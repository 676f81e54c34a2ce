/*
 * Runs a dialog whose four texts move between controls and members, while the named audio file is
 * read on a thread of its own. A changed name, typed or browsed for, comes through
 * FillFromAudioFile to ReadAudioFile, which ends the read before it and starts the next. The
 * thread touches no widget: what it finds comes back as queued calls that run on the dialog's own
 * thread. Answers with tags or text are dropped when the name in the field has changed since they
 * were asked for. OnOK checks the texts and settles whether the kinds of text held belong to the
 * name accepted.
 */
#include "ui/track_dialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>  // std::all_of
#include <filesystem>

#include "platform/dialogs/controls.h"
#include "platform/dialogs/file_dialog.h"
#include "resources/resource_ids.h"
#include "tracks/track_importer.h"
#include "tracks/track_reader.h"
#include "tracks/track_text.h"

using platform::CDataExchange;

namespace {

// How many of the lyrics' lines the dialog shows: enough to tell the song, few enough to fit.
constexpr std::size_t kLyricLinesShown = 4;

bool IsWebAddress(const WideString& path) { return path.find(u"://") != WideString::npos; }

// What the view says of a file's text: the count of chapters and of lines, then the first lines.
QString DescribeTrackText(const tracks::TrackText& text) {
  // An empty text gets a sentence of its own, so that a finished read never leaves the view blank.
  if (text.Empty()) return QCoreApplication::translate("CTrackDlg", "The file carries no chapters and no lyrics.");
  QStringList lines;
  if (!text.chapters.empty())
    lines << QCoreApplication::translate("CTrackDlg", "Chapters: %1").arg(text.chapters.size());
  if (!text.lyrics.empty()) {
    // Six timed lines give "Lines of timed lyrics: 6", then the first four lines, then the
    // ellipsis.
    lines << (text.TimedLyrics() ? QCoreApplication::translate("CTrackDlg", "Lines of timed lyrics: %1")
                                 : QCoreApplication::translate("CTrackDlg", "Lines of lyrics: %1"))
                 .arg(text.lyrics.size());
    for (std::size_t i = 0; i < std::min(text.lyrics.size(), kLyricLinesShown); ++i) {
      const tracks::LyricLine& line = text.lyrics[i];
      QString shown = QString::fromStdString(line.text);
      // A negative time means that the line has none. Whole seconds are shown: 83500 ms is passed
      // on as 83.
      if (line.timeMs >= 0)
        shown = platform::ToQString(tracks::FormatLength(static_cast<int>(line.timeMs / 1000))) + QStringLiteral("  ") +
                shown;
      lines << shown;
    }
    // Exactly four lines get no ellipsis; a fifth brings it.
    if (text.lyrics.size() > kLyricLinesShown) lines << QStringLiteral("\u2026");
  }
  return lines.join(u'\n');
}

// The file dialogs' filters, their descriptions in the user's language.
WideString AudioFilter() {
  // Pairs of a description and its patterns, each part ended by a bar; one more bar ends the list.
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
  // The thread uses this dialog and a bare pointer to the reader, so it must be over before the
  // members go. Destroying a std::thread that was not joined would also end the program.
  if (m_reading.joinable()) m_reading.join();
}

// Serves both directions: UpdateData(true) brings the controls' texts into the members,
// UpdateData(false) puts the members into the controls.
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
  // The signal may come again for a name already handled, as for Enter and then leaving the field.
  // The name noted above stops that, and keeps merely passing through the field from filling in an
  // existing entry.
  connect(dynamic_cast<QLineEdit*>(GetDlgItem(IDC_TRACK_FILENAME)), &QLineEdit::editingFinished, this,
          &CTrackDlg::FillFromAudioFile);
  // A placeholder is not text: a mixed field left alone still reads back as empty.
  for (int id : m_arrMixedFields)
    if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(id)))
      edit->setPlaceholderText(QCoreApplication::translate("CTrackDlg", "(mixed)"));
  // With several tracks the view is not made and m_pTextView stays null, which ReadAudioFile and
  // ShowTrackText allow for. No file is read then.
  if (m_bSeveralTracks) {
    GetDlgItem(IDC_TRACK_FILENAME)->setEnabled(false);
    GetDlgItem(IDC_BROWSE_FILENAME)->setEnabled(false);
    GetDlgItem(IDC_TRACK_TITLE)->setFocus();
  } else {
    AddTextView();
    // Opening the dialog reads chapters and lyrics only; fields the entry left empty stay empty
    // until the name changes.
    ReadAudioFile(m_strFilename, false);
  }
  return true;
}

void CTrackDlg::AddTextView() {
  // Below the last field, as wide as the fields and buttons reach; the buttons move down by as much.
  const QRect show = GetDlgItem(IDC_TRACK_ARTIST)->geometry();
  const QRect label = platform::MapDialogRect(Units(), 7, 78, 56, 8);
  const QRect box = platform::MapDialogRect(Units(), 7, 89, 56, 48);
  const int left = label.left();
  // QRect::right() is the last pixel inside, hence the 1: from 10 to a right of 209 the span is
  // 200.
  const int span = show.right() + 1 - left;
  auto* caption = new QLabel(QCoreApplication::translate("CTrackDlg", "Chapters and lyrics in the file:"), this);
  caption->setGeometry(left, label.top(), span, label.height() + 4);
  m_pTextView = new QPlainTextEdit(this);
  m_pTextView->setObjectName(QStringLiteral("trackText"));
  m_pTextView->setReadOnly(true);
  m_pTextView->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_pTextView->setTabChangesFocus(true);
  m_pTextView->setAccessibleName(QCoreApplication::translate("CTrackDlg", "Chapters and lyrics"));
  m_pTextView->setGeometry(left, box.top(), span, box.height());
  caption->setBuddy(m_pTextView);
  // From the top of unit row 82 to the first pixel below the view: in dialog units 89 + 48 - 82 =
  // 55, here in pixels. The buttons and the dialog's height both take this amount.
  const int grow = box.bottom() + 1 - platform::MapDialogRect(Units(), 7, 82, 56, 1).top();
  QWidget* ok = GetDlgItem(platform::IDOK);
  QWidget* cancel = GetDlgItem(platform::IDCANCEL);
  for (QWidget* button : {ok, cancel}) button->move(button->x(), button->y() + grow);
  setFixedSize(width(), height() + grow);
  // Read after the fields, before the buttons, in the tab order and by a screen reader's walk.
  caption->stackUnder(ok);
  // Put under OK after the caption was, the view lands between the two, which gives the order
  // caption, view, OK.
  m_pTextView->stackUnder(ok);
  setTabOrder(GetDlgItem(IDC_TRACK_ARTIST), m_pTextView);
  setTabOrder(m_pTextView, ok);
  setTabOrder(ok, cancel);
}

// A null text stands for a failed read, and problem is shown in its place. A text with nothing in
// it is still a successful read.
void CTrackDlg::ShowTrackText(const WideString& filename, const tracks::TrackText* text, const QString& problem) {
  if (m_pTextView == nullptr) return;
  m_strTextReadFor = filename;
  m_strTextKinds = text != nullptr ? tracks::TextKinds(*text) : std::string();
  // OnOK takes a name kept here as proof that the file was read, so a failure must leave none.
  if (text == nullptr) m_strTextReadFor.clear();
  // The file's words go in as plain text: nothing in them is taken for markup.
  m_pTextView->setPlainText(text != nullptr ? DescribeTrackText(*text) : problem);
}

void CTrackDlg::ReadAudioFile(const WideString& filename, bool fill) {
  if (m_reading.joinable()) {
    // One read at a time: the one before is for a name no longer there.
    m_pReader->Cancel();
    // A thread that has finished stays joinable until joined, so this also runs after a completed
    // read. Without the join, assigning the next thread below would end the program, and the old
    // one could still be using the reader reset here.
    m_reading.join();
    m_pReader.reset();
  }
  // Cleared before the new read starts, so that OK pressed while it runs does not pass off the
  // former file's kinds as this one's.
  m_strTextReadFor.clear();
  const bool local = !filename.empty() && !IsWebAddress(filename);
  if (m_pTextView != nullptr) {
    m_pTextView->setPlainText(filename.empty() ? QCoreApplication::translate("CTrackDlg", "No audio file is named.")
                              : local
                                  ? QCoreApplication::translate("CTrackDlg", "Reading the file...")
                                  : QCoreApplication::translate("CTrackDlg", "A file on the web is not read here."));
  }
  if (!local) return;
  std::string error;
  m_pReader = tracks::StartTrackReader(&error);
  if (!m_pReader) {
    ShowTrackText(filename, nullptr,
                  QCoreApplication::translate("CTrackDlg", "The file cannot be read: the reader is missing."));
    return;
  }
  // The thread gets its own copies of the name, since the members may change while it runs. The
  // reader is lent by pointer and stays in m_pReader until the thread is joined.
  m_reading = std::thread([this, reader = m_pReader.get(), path = platform::ToUtf8(filename), filename, fill] {
    if (fill) {
      // The tags are sent off before the text is read, so the fields need not wait for the lyrics.
      if (std::optional<tracks::Track> track = reader->Import(path, nullptr)) {
        QMetaObject::invokeMethod(
            this,
            [this, filename, track = std::move(*track)] {
              auto edit = [this](int id) { return dynamic_cast<QLineEdit*>(GetDlgItem(id)); };
              if (platform::FromQString(edit(IDC_TRACK_FILENAME)->text()) != filename) return;
              const std::pair<int, const WideString*> fields[] = {
                  {IDC_TRACK_TITLE, &track.title}, {IDC_TRACK_ARTIST, &track.artist}, {IDC_TRACK_IMAGE, &track.cover}};
              // Looked at again on arrival: a field that was empty when the read began may have
              // been typed into since.
              for (const auto& [id, value] : fields)
                if (edit(id)->text().isEmpty()) edit(id)->setText(platform::ToQString(*value));
            },
            Qt::QueuedConnection);
      }
    }
    std::error_code missing;
    // The error_code form does not throw on a path it cannot look at; an exception leaving the
    // thread would end the program. A folder counts as not there too.
    if (!std::filesystem::is_regular_file(path, missing)) {
      QMetaObject::invokeMethod(
          this,
          [this, filename] {
            ShowTrackText(filename, nullptr, QCoreApplication::translate("CTrackDlg", "The file is not there."));
          },
          Qt::QueuedConnection);
      return;
    }
    std::string reason;
    std::optional<tracks::TrackText> text = reader->ReadText(path, &reason);
    QMetaObject::invokeMethod(
        this,
        [this, filename, text = std::move(text), reason] {
          auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_TRACK_FILENAME));
          // The name may have been edited while this answer waited in the queue; the read for the
          // new name brings its own.
          if (platform::FromQString(edit->text()) != filename) return;
          ShowTrackText(filename, text ? &*text : nullptr,
                        QCoreApplication::translate("CTrackDlg", "The file could not be read: %1")
                            .arg(QString::fromStdString(reason)));
        },
        Qt::QueuedConnection);
  });
}

void CTrackDlg::OnOK() {
  // Brings the members up to date first, as the checks below look at them and not at the controls.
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
  // False while a read is under way or after it failed, because the name is cleared in both cases.
  // m_strTextKinds counts only when this is true.
  m_bTextKindsRead = !m_strTextReadFor.empty() && m_strTextReadFor == m_strFilename;
  EndDialog(platform::IDOK);
}

// Setting a field's text from code does not emit editingFinished, so the fill is called here.
// After Cancel an unchanged name makes it return at once.
void CTrackDlg::OnBrowseFilename() {
  Browse(m_strFilename, AudioFilter().c_str());
  FillFromAudioFile();
}

void CTrackDlg::FillFromAudioFile() {
  const WideString filename = platform::FromQString(dynamic_cast<QLineEdit*>(GetDlgItem(IDC_TRACK_FILENAME))->text());
  if (filename == m_strFilledFrom) return;
  m_strFilledFrom = filename;
  auto edit = [this](int id) { return dynamic_cast<QLineEdit*>(GetDlgItem(id)); };
  const int ids[] = {IDC_TRACK_TITLE, IDC_TRACK_ARTIST, IDC_TRACK_IMAGE};
  // With title, artist and image all filled there is nowhere to put tags, so they are not asked
  // for. The file is still read for the view.
  const bool fill = !filename.empty() &&
                    !std::all_of(std::begin(ids), std::end(ids), [&](int id) { return !edit(id)->text().isEmpty(); });
  ReadAudioFile(filename, fill);
}

void CTrackDlg::OnBrowseImage() { Browse(m_strImage, ImageFilter().c_str()); }

// The filter is only borrowed: the callers' temporary string lives until this call returns, which
// covers the modal dialog.
void CTrackDlg::Browse(WideString& member, const char16_t* filter) {
  platform::CFileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY | OFN_NOVALIDATE, filter, this);
  if (dialog.DoModal() != platform::IDOK) return;
  // Text typed into the other fields survives the round trip through the members.
  UpdateData(true);
  // Set between the two exchanges: earlier, the read from the controls would overwrite the choice;
  // later, the field would not show it.
  member = dialog.GetPathName();
  UpdateData(false);
}
