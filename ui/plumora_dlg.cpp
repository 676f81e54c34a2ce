/*
 * Runs the playlist page, where tracks are added, edited, moved, sorted, filtered, exported and
 * removed. OnInitDialog turns the entries of m_arrPlaylist into rows, the rows hold the playlist
 * while the page is open, and OnOK reads them back through RowEntry. Handlers that change rows
 * themselves do it inside the undo history's Record, and the others hand the work to the
 * TrackListEditor, which OnInitDialog makes before a command can run. Model and selection signals
 * notify the preview. The layout follows from rectangles recorded once, at the end of
 * OnInitDialog.
 */
#include "ui/plumora_dlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>  // std::clamp, std::min

#include "platform/dialogs/file_dialog.h"
#include "platform/files.h"
#include "resources/resource_ids.h"
#include "settings/limits.h"
#include "settings/player_settings.h"
#include "settings/playlist_entry.h"
#include "settings/track_analysis.h"
#include "tracks/playlist_file.h"
#include "ui/playlist_rows.h"
#include "ui/track_dialog.h"
#include "ui/track_file_dialogs.h"
#include "ui/track_list_editor.h"
#include "ui/track_list_filter.h"
#include "ui/track_list_history.h"
#include "ui/track_row.h"
#include "ui/track_row_delegate.h"
#include "ui/track_sound_reader.h"

using platform::CDataExchange;

namespace {

// The file dialog's filter, its descriptions in the user's language. Playlists come with the audio
// files: their tracks are added.
WideString AudioFilesFilter() {
  // The filter is a run of description and pattern pairs separated by "|" and closed by "||". Only
  // the descriptions are translated; the patterns after them do the matching and are joined by
  // semicolons.
  return platform::FromQString(
      CPlumoraDlg::tr("Audio Files and Playlists") +
      QStringLiteral(" (*.mp3, *.m4a, *.aac, *.wav, *.ogg, *.oga, *.opus, *.flac, *.webm, *.m3u, *.m3u8)|"
                     "*.mp3;*.m4a;*.aac;*.wav;*.ogg;*.oga;*.opus;*.flac;*.webm;*.m3u;*.m3u8|") +
      CPlumoraDlg::tr("All Files") + QStringLiteral(" (*.*)|*.*||"));
}

// The index must be that of an existing row: topLevelItem returns null for others, and the callers
// use the row directly.
QTreeWidgetItem* Row(const platform::CListCtrl& list, int index) { return list.GetWidget()->topLevelItem(index); }

void InsertRow(platform::CListCtrl& list, int index, WideStringView entry) {
  // An index outside the list is drawn to its nearest end: 9 in a list of 3 rows inserts at 3, as
  // the last row. The tree takes ownership of the new row.
  list.GetWidget()->insertTopLevelItem(std::clamp(index, 0, list.GetItemCount()), new TrackRow(RowTexts(entry)));
}

}  // namespace

CPlumoraDlg::CPlumoraDlg() : CHelpPage(IDD_PLAYLIST_PAGE, u"playlist") {}

void CPlumoraDlg::DoDataExchange(CDataExchange* dx) {
  CHelpPage::DoDataExchange(dx);
  platform::DDX_Control(dx, IDC_TRACK_LIST, m_listTracks);
  // A page of more tracks would be absurd, and the commands that build pages refuse such a widget:
  // the sheet keeps them until some are removed rather than store what cannot be published.
  if (dx->m_bSaveAndValidate && m_listTracks.GetItemCount() > static_cast<int>(kMostPlaylistEntries)) {
    dx->PrepareCtrl(IDC_TRACK_LIST);
    platform::AfxMessageBox(this, platform::FromQString(tr("The playlist holds %1 tracks; a page takes at most %2. "
                                                           "Please remove some.")
                                                            .arg(m_listTracks.GetItemCount())
                                                            .arg(kMostPlaylistEntries)));
    dx->Fail();
  }
}

bool CPlumoraDlg::OnInitDialog() {
  CHelpPage::OnInitDialog();
  // The template's caption is "&Set..."; the button has always read "Add...", without a mnemonic.
  SetDlgItemText(IDC_ADD_TRACK, platform::FromQString(tr("Add...")));
  SetAccessibleName(IDC_TRACK_LIST, platform::FromQString(tr("Tracks")));

  // The length column after Artist (the image column between them is hidden) and the sound column
  // after it take their widths from what the three others share.
  const QFontMetrics metrics = m_listTracks.GetWidget()->fontMetrics();
  const int lengthWidth = metrics.horizontalAdvance(tr("Length")) + 16;
  // Takes the wider of the heading and a waveform with a sample loudness beside it. The sample is
  // written with the minus sign U+2212, whose width can differ from a hyphen's.
  const int soundWidth = std::max(
      metrics.horizontalAdvance(tr("Sound")) + 16,
      TrackRowDelegate::kWaveformWidth + 14 + metrics.horizontalAdvance(QChar(0x2212) + QStringLiteral("88.8 LUFS")));
  // With 700 pixels of room, borders of 1, a length column of 50 and a sound column of 150, each
  // text column gets (700 - 4 - 200) / 3 = 165.
  const int width = (m_listTracks.GetClientWidth() - 4 * SM_CXBORDER - lengthWidth - soundWidth) / 3;
  m_listTracks.InsertColumn(0, platform::FromQString(tr("Filename")), LVCFMT_LEFT, width);
  m_listTracks.InsertColumn(1, platform::FromQString(tr("Title")), LVCFMT_LEFT, width);
  m_listTracks.InsertColumn(2, platform::FromQString(tr("Artist")), LVCFMT_LEFT, width);
  // The image column has no width but has to be there: rows are read and written with the field's
  // number as the column's number.
  m_listTracks.InsertColumn(3, platform::FromQString(tr("Image")), LVCFMT_LEFT, 0);
  m_listTracks.InsertColumn(TrackListEditor::kLengthColumn, platform::FromQString(tr("Length")), LVCFMT_LEFT,
                            lengthWidth);
  m_listTracks.InsertColumn(kFurtherFieldsColumn, u"", LVCFMT_LEFT, 0);
  m_listTracks.GetWidget()->setColumnHidden(kFurtherFieldsColumn, true);
  m_listTracks.InsertColumn(kSoundColumn, platform::FromQString(tr("Sound")), LVCFMT_LEFT, soundWidth);
  m_listTracks.SetExtendedStyle(m_listTracks.GetExtendedStyle() | LVS_EX_FULLROWSELECT);

  // One insertion for every row: a long list opens without a pass per row.
  QList<QTreeWidgetItem*> entries;
  entries.reserve(static_cast<qsizetype>(m_arrPlaylist.size()));
  for (const WideString& entry : m_arrPlaylist) entries.append(new TrackRow(RowTexts(entry)));
  // The rows go in before the model's signals are connected below, so filling the list does not
  // notify the preview once per row.
  m_listTracks.GetWidget()->addTopLevelItems(entries);

  // Pairs each button with its handler. The handlers take no argument, so the checked state that
  // clicked carries is dropped.
  const std::pair<int, void (CPlumoraDlg::*)()> buttons[] = {
      {IDC_ADD_TRACK, &CPlumoraDlg::OnAdd},       {IDC_EDIT_TRACK, &CPlumoraDlg::OnEdit},
      {IDC_REMOVE_TRACK, &CPlumoraDlg::OnRemove}, {IDC_REMOVE_ALL, &CPlumoraDlg::OnRemoveAll},
      {IDC_MOVE_UP, &CPlumoraDlg::OnMoveUp},      {IDC_MOVE_DOWN, &CPlumoraDlg::OnMoveDown},
      {IDC_ADD_FILES, &CPlumoraDlg::OnAddFiles},  {IDC_ADD_FOLDER, &CPlumoraDlg::OnAddFolder},
  };
  for (const auto& [id, handler] : buttons)
    connect(dynamic_cast<QAbstractButton*>(GetDlgItem(id)), &QAbstractButton::clicked, this, handler);
  m_pEditor = new TrackListEditor(m_listTracks.GetWidget(), [this] { OnRemove(); });
  // Has to come after the editor is made, since it returns without effect while there is none.
  ReadSoundAsSwitched();
  // A length the importer stored shows without reading the file again.
  for (const WideString& entry : m_arrPlaylist)
    if (const int seconds = PlaylistLengthSeconds(entry); seconds >= 0)
      m_pEditor->KnowLength(platform::ToQString(PlaylistEntry(entry)[kFieldAudio]), seconds);
  // The filter box above the list and the status line below it take their room from the list's; they
  // come last in the tab order, and Ctrl+F reaches the box from anywhere on the page.
  QTreeWidget* list = m_listTracks.GetWidget();
  auto* filter = new QLineEdit(this);
  auto* status = new QLabel(this);
  filter->setObjectName(QStringLiteral("trackFilter"));
  status->setObjectName(QStringLiteral("trackStatus"));
  // The list's own rectangle is divided among the three, so the page's other controls stay where
  // they are.
  const QRect room = list->geometry();
  const int boxHeight = filter->sizeHint().height();
  const int lineHeight = status->fontMetrics().height();
  constexpr int kGap = 4;
  filter->setGeometry(room.x(), room.y(), room.width(), boxHeight);
  // In a room 300 high, with a box of 24 and a line of 16, the list keeps 300 - 24 - 16 - 8 = 252.
  list->setGeometry(room.x(), room.y() + boxHeight + kGap, room.width(),
                    room.height() - boxHeight - lineHeight - 2 * kGap);
  status->setGeometry(room.x(), list->geometry().bottom() + 1 + kGap, room.width(), lineHeight);
  new TrackListFilter(list, filter, status);
  m_pFilter = filter;
  m_pStatus = status;
  auto* find = new QAction(this);
  find->setShortcut(QKeySequence::Find);
  find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(find, &QAction::triggered, filter, [filter] {
    filter->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces the filter instead of adding to it.
    filter->selectAll();
  });
  addAction(find);
  // Undo and redo reach the list from anywhere on the page, its buttons too.
  for (QAction* action : {m_pEditor->History()->UndoAction(), m_pEditor->History()->RedoAction()}) {
    // Qt's default context is the whole window. This one confines the keys to the page, as the
    // labels page has an Undo and Redo of its own.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
  }
  // A double-click edits, on a row or on empty space alike.
  m_listTracks.GetWidget()->viewport()->installEventFilter(this);
  m_listTracks.GetWidget()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_listTracks.GetWidget(), &QWidget::customContextMenuRequested, this, &CPlumoraDlg::ShowContextMenu);

  const auto changed = [this] { PreviewChanged(); };
  QAbstractItemModel* rows = m_listTracks.GetWidget()->model();
  connect(rows, &QAbstractItemModel::rowsInserted, PreviewReceiver(), changed);
  connect(rows, &QAbstractItemModel::rowsRemoved, PreviewReceiver(), changed);
  connect(rows, &QAbstractItemModel::dataChanged, PreviewReceiver(), changed);
  connect(rows, &QAbstractItemModel::modelReset, PreviewReceiver(), changed);
  // The selection counts as a change too, because ReadPreviewValues starts at the first selected
  // row.
  connect(m_listTracks.GetWidget()->selectionModel(), &QItemSelectionModel::selectionChanged, PreviewReceiver(),
          changed);
  // Recorded only now, after the filter box and the status line have taken their room from the
  // list. PlaceControls works from these rectangles, so a direct child created later would not
  // follow a resize.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    m_arrPlaced.emplace_back(control, control->geometry());
  // The page may already be larger than its template, in which case the controls are spread at
  // once.
  PlaceControls();
  return true;
}

bool CPlumoraDlg::OnSetActive() {
  // The sound switches may have changed on another page.
  ReadSoundAsSwitched();
  return CHelpPage::OnSetActive();
}

void CPlumoraDlg::ReadSoundAsSwitched() {
  // The page can become active before it has an editor or has been given settings; there is
  // nothing to switch then.
  if (m_pEditor == nullptr || m_pSettings == nullptr) return;
  // Either switch is enough, since both the waveform and the even loudness need the track's sound
  // to be read.
  const bool used = m_pSettings->m_bWaveformProgress != 0 || m_pSettings->m_bEvenLoudness != 0;
  m_pEditor->SoundReader()->SetEnabled(used);
  // A widget that uses neither shows no empty Sound column: its room goes back to the texts.
  QTreeWidget* list = m_listTracks.GetWidget();
  // The column is wrong only when hidden equals used: hidden while needed, or shown while not. In
  // the other cases nothing is touched, and the columns keep the widths they have.
  if (list->isColumnHidden(kSoundColumn) != used) return;
  list->setColumnHidden(kSoundColumn, !used);
  m_pEditor->FitColumns();
}

void CPlumoraDlg::resizeEvent(QResizeEvent* event) {
  CHelpPage::resizeEvent(event);
  // Runs after the base has handled the event, and reads the new size from the widget itself.
  PlaceControls();
}

void CPlumoraDlg::PlaceControls() {
  // A resize can arrive before OnInitDialog has recorded the controls.
  if (m_arrPlaced.empty()) return;
  // The growth is measured against the template, not the last size, so repeated resizes do not add
  // up. A side smaller than the template counts as no growth: 500 by 280 on a template of 400 by
  // 300 gives 100 by 0.
  const QSize extra = (size() - TemplateSize()).expandedTo(QSize(0, 0));
  QWidget* list = m_listTracks.GetWidget();
  // The list's recorded right edge is needed before the loop below, which may meet the buttons
  // beside the list first.
  int listRight = 0;
  for (const auto& [control, rect] : m_arrPlaced)
    if (control == list) listRight = rect.right();
  // The list takes the growth in both directions and the filter box in width; the status line
  // moves down with the list's lower edge and widens. Controls that start to the right of the list
  // move right, and the rest stay in place.
  for (const auto& [control, rect] : m_arrPlaced) {
    if (control == list)
      control->setGeometry(rect.adjusted(0, 0, extra.width(), extra.height()));
    else if (control == m_pFilter)
      control->setGeometry(rect.adjusted(0, 0, extra.width(), 0));
    else if (control == m_pStatus)
      control->setGeometry(rect.translated(0, extra.height()).adjusted(0, 0, extra.width(), 0));
    else if (rect.left() > listRight)
      control->move(rect.topLeft() + QPoint(extra.width(), 0));
  }
}

void CPlumoraDlg::ReadPreviewValues(PlayerSettings& settings) const {
  if (!HasControls() || !m_listTracks.IsBound()) return;
  // The first selected track stands first, as the published player shows the track it plays, with the
  // tracks after it below. The preview draws no more rows than it has, so no more are read, however long
  // the list.
  const int count = m_listTracks.GetItemCount();
  // The count stands for no selection, since no row has that index.
  int first = count;
  // Goes through ranges instead of rows, so a selection of one long block takes a single step.
  for (const QItemSelectionRange& range : m_listTracks.GetWidget()->selectionModel()->selection())
    if (!range.parent().isValid()) first = std::min(first, range.top());
  if (first >= count) first = 0;
  settings.m_arrPlaylist.clear();
  // The rows wrap around: with 5 rows and the fourth selected, the indexes run 3, 4, 0, 1, 2 until
  // the limit is reached. An empty list makes no pass, so the division by count never meets zero.
  for (int i = 0; i < std::min(count, kPreviewPlaylistRows); ++i)
    settings.m_arrPlaylist.push_back(RowEntry(*Row(m_listTracks, (first + i) % count)));
}

bool CPlumoraDlg::eventFilter(QObject* watched, QEvent* event) {
  if (m_listTracks.IsBound() && watched == m_listTracks.GetWidget()->viewport() &&
      event->type() == QEvent::MouseButtonDblClick) {
    OnEdit();
    // Stops the event here, so the tree does not act on the same double-click once the dialog has
    // closed.
    return true;
  }
  return CHelpPage::eventFilter(watched, event);
}

void CPlumoraDlg::ShowContextMenu(const QPoint& pos) {
  QTreeWidget* list = m_listTracks.GetWidget();
  // Paths are gathered in list order, not in the order of selection, so the first one is that of
  // the topmost selected row.
  QStringList paths;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->isSelected()) paths << list->topLevelItem(i)->text(kFieldAudio);
  const bool selected = !paths.isEmpty();
  QMenu menu(list);
  menu.addAction(tr("&Edit..."), this, &CPlumoraDlg::OnEdit)->setEnabled(selected);
  if (paths.size() > 1) menu.addAction(tr("Edit Selected &Tracks..."), this, &CPlumoraDlg::OnEditSelected);
  menu.addAction(tr("&Remove"), this, &CPlumoraDlg::OnRemove)->setEnabled(selected);
  menu.addAction(tr("Remove M&issing"), m_pEditor, &TrackListEditor::RemoveMissingRows)
      ->setEnabled(m_pEditor->HasMissingRows());
  menu.addSeparator();
  // These are the history's own actions, the same ones that carry the page's shortcuts, so menu
  // and keys share their state.
  menu.addAction(m_pEditor->History()->UndoAction());
  menu.addAction(m_pEditor->History()->RedoAction());
  menu.addSeparator();
  menu.addAction(tr("Move &Up"), this, &CPlumoraDlg::OnMoveUp)->setEnabled(selected);
  menu.addAction(tr("Move &Down"), this, &CPlumoraDlg::OnMoveDown)->setEnabled(selected);
  QMenu* sort = menu.addMenu(tr("&Sort By"));
  // The lambda makes its own copy of the column, because it runs after the loop has ended and some
  // compilers do not capture a structured binding directly.
  for (const auto& [column, text] : {std::pair<int, QString>{kFieldTitle, tr("&Title")},
                                     {kFieldArtist, tr("&Artist")},
                                     {TrackRow::kLengthColumn, tr("&Length")},
                                     {kSoundColumn, tr("L&oudness")},
                                     {kFieldAudio, tr("&File Name")}})
    sort->addAction(text, this, [this, column = column] { m_pEditor->SortRows(column, Qt::AscendingOrder); });
  // With fewer than two rows there is no order to change.
  sort->setEnabled(list->topLevelItemCount() > 1);
  menu.addSeparator();
  // Only a file on this machine has a folder to open; the first selected one's.
  const QString first = selected ? paths.front() : QString();
  // A path with "://" in it is taken for an address and not for a file, which leaves the folder
  // command disabled.
  const bool local = !first.isEmpty() && !first.contains(QLatin1String("://"));
  menu.addAction(tr("Open Containing &Folder"), this,
                 [first] { QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(first).absolutePath())); })
      ->setEnabled(local);
  menu.addAction(tr("&Copy Path"), this, [paths] { QGuiApplication::clipboard()->setText(paths.join(u'\n')); })
      ->setEnabled(selected);
  menu.addSeparator();
  menu.addAction(tr("E&xport Playlist..."), this, &CPlumoraDlg::OnExportPlaylist)
      ->setEnabled(list->topLevelItemCount() > 0);
  // Returns only when the menu has closed, which is why the menu can live on the stack.
  menu.exec(list->viewport()->mapToGlobal(pos));
}

// Writes the rows as they stand in the list, including changes that OnOK has not stored yet.
void CPlumoraDlg::OnExportPlaylist() {
  const WideString filter = platform::FromQString(tr("M3U8 Playlists") + QStringLiteral(" (*.m3u8)|*.m3u8|") +
                                                  tr("M3U Playlists") + QStringLiteral(" (*.m3u)|*.m3u||"));
  platform::CFileDialog dialog(false, u"m3u8", u"playlist.m3u8", OFN_HIDEREADONLY, filter.c_str(), this);
  if (dialog.DoModal() != platform::IDOK) return;
  const std::string path = platform::ToUtf8(dialog.GetPathName());
  StringList playlist;
  for (int index = 0; index < m_listTracks.GetItemCount(); ++index) {
    WideString entry = RowEntry(*Row(m_listTracks, index));
    // The length known goes with the track, so that players list it before they read the file.
    const int seconds = m_pEditor->KnownLength(m_listTracks.GetWidget()->topLevelItem(index)->text(kFieldAudio));
    // A length stored in the entry wins, and the one the editor knows only fills a gap; below zero
    // means unknown in both. The change is made to the copy being exported, not to the row.
    if (PlaylistLengthSeconds(entry) < 0 && seconds >= 0)
      entry = WithPlaylistField(entry, kFieldLength, platform::Widen(std::to_string(seconds)));
    playlist.push_back(std::move(entry));
  }
  const std::string text =
      tracks::WriteM3u(playlist, QFileInfo(QString::fromStdString(path)).absolutePath().toStdString());
  std::string error;
  if (!platform::WriteFileAtomic(path, text.data(), text.size(), &error))
    platform::AfxMessageBox(
        this, platform::FromQString(tr("The playlist was not saved: %1").arg(QString::fromStdString(error))));
}

void CPlumoraDlg::OnAdd() {
  // The dialog works on its own values, so cancelling it leaves the list and the history
  // untouched.
  CTrackDlg dialog;
  if (dialog.DoModal() != platform::IDOK) return;
  WideString entry = MakePlaylistEntry(dialog.m_strFilename, dialog.m_strTitle, dialog.m_strArtist, dialog.m_strImage);
  // The chapters and lyrics the dialog found are noted as the importer notes them, for publishing.
  if (dialog.m_bTextKindsRead)
    entry = WithPlaylistField(entry, kFieldTextKinds, platform::FromUtf8(dialog.m_strTextKinds));
  // The callback uses the local entry by reference, so it has to run within the call to Record and
  // cannot be kept for Redo.
  m_pEditor->History()->Record(tr("Add"), [&] { InsertRow(m_listTracks, m_listTracks.GetItemCount(), entry); });
}

void CPlumoraDlg::OnEdit() {
  // Edits the first selected row. A double-click on empty space comes here too and does nothing
  // when no row is selected.
  const int index = m_listTracks.GetNextItem(-1, LVNI_SELECTED);
  if (index < 0) return;
  CTrackDlg dialog;
  dialog.m_strFilename = m_listTracks.GetItemText(index, kFieldAudio);
  dialog.m_strTitle = m_listTracks.GetItemText(index, kFieldTitle);
  dialog.m_strArtist = m_listTracks.GetItemText(index, kFieldArtist);
  dialog.m_strImage = m_listTracks.GetItemText(index, kFieldCover);
  if (dialog.DoModal() != platform::IDOK) return;
  // One step covers the file and the texts, so a single Undo takes back the whole edit.
  m_pEditor->History()->Record(tr("Edit"), [&] {
    QTreeWidgetItem& row = *Row(m_listTracks, index);
    // Goes first: a new file clears the old one's length, waveform and loudness, so the entry read
    // back below no longer carries them. With the same file they are kept.
    SetRowAudio(row, dialog.m_strFilename);
    if (dialog.m_bTextKindsRead)
      SetRowEntry(row, WithPlaylistField(RowEntry(row), kFieldTextKinds, platform::FromUtf8(dialog.m_strTextKinds)));
    m_listTracks.SetItemText(index, kFieldTitle, dialog.m_strTitle);
    m_listTracks.SetItemText(index, kFieldArtist, dialog.m_strArtist);
    m_listTracks.SetItemText(index, kFieldCover, dialog.m_strImage);
  });
}

void CPlumoraDlg::OnEditSelected() {
  std::vector<int> rows;
  for (int i = 0; i < m_listTracks.GetItemCount(); ++i)
    if (m_listTracks.GetWidget()->topLevelItem(i)->isSelected()) rows.push_back(i);
  // The dialog for several tracks needs at least two; a single one is left to OnEdit.
  if (rows.size() < 2) return;
  // Ties a list column to the dialog's control and member, so the loops below treat the three
  // fields alike. The file name is not among them, as each track keeps its own.
  const struct Field {
    int column;
    int id;
    WideString CTrackDlg::*member;
  } fields[] = {{kFieldTitle, IDC_TRACK_TITLE, &CTrackDlg::m_strTitle},
                {kFieldArtist, IDC_TRACK_ARTIST, &CTrackDlg::m_strArtist},
                {kFieldCover, IDC_TRACK_IMAGE, &CTrackDlg::m_strImage}};
  CTrackDlg dialog;
  dialog.m_bSeveralTracks = true;
  // The file name is marked as mixed without comparing the rows, since it is not edited here.
  dialog.m_arrMixedFields.push_back(IDC_TRACK_FILENAME);
  for (const Field& field : fields) {
    const WideString first = m_listTracks.GetItemText(rows.front(), field.column);
    // Compares the rows with the first one. A text they all share is put in the dialog; otherwise
    // the field is marked as mixed and keeps the dialog's initial value.
    const bool differ = std::any_of(rows.begin(), rows.end(),
                                    [&](int row) { return m_listTracks.GetItemText(row, field.column) != first; });
    if (differ)
      dialog.m_arrMixedFields.push_back(field.id);
    else
      dialog.*field.member = first;
  }
  // Taken before the dialog opens, so that a field the user changed can be told from one left
  // alone after OK.
  std::vector<WideString> before;
  for (const Field& field : fields) before.push_back(dialog.*field.member);
  if (dialog.DoModal() != platform::IDOK) return;
  m_pEditor->History()->Record(tr("Edit Tracks"), [&] {
    for (std::size_t f = 0; f < std::size(fields); ++f) {
      // With artists "A" and "B" the field starts out mixed: leaving it alone keeps both, and
      // typing "C" gives both tracks "C".
      const WideString& value = dialog.*fields[f].member;
      // A field left as it was, mixed or not, keeps each track's own text.
      if (value == before[f]) continue;
      for (int row : rows) m_listTracks.SetItemText(row, fields[f].column, value);
    }
  });
}

void CPlumoraDlg::OnRemove() { m_pEditor->RemoveSelectedRows(); }

void CPlumoraDlg::OnAddFiles() {
  const QStringList files = ChooseTrackFiles(this, AudioFilesFilter().c_str());
  // A cancelled choice comes back as an empty list and adds nothing. The row count as the position
  // puts the new tracks at the end.
  if (!files.isEmpty()) m_pEditor->ImportFiles(files, m_listTracks.GetItemCount());
}

void CPlumoraDlg::OnAddFolder() {
  const QString folder = ChooseTrackFolder(this);
  if (!folder.isEmpty()) m_pEditor->ImportFiles({folder}, m_listTracks.GetItemCount());
}

void CPlumoraDlg::OnRemoveAll() {
  // Recorded like the other changes, so Undo can bring the whole list back.
  m_pEditor->History()->Record(tr("Remove All"), [this] { m_listTracks.DeleteAllItems(); });
}

void CPlumoraDlg::OnMoveUp() { MoveSelected(-1); }

void CPlumoraDlg::OnMoveDown() { MoveSelected(1); }

// Moves only the first selected row, by -1 or 1, and does nothing at the ends of the list.
void CPlumoraDlg::MoveSelected(int offset) {
  const int index = m_listTracks.GetNextItem(-1, LVNI_SELECTED);
  const int target = index + offset;
  // The index needs its own test: with nothing selected it is -1, and moving down would make the
  // target 0, which looks valid.
  if (index < 0 || target < 0 || target >= m_listTracks.GetItemCount()) return;
  // The row itself moves, with its picture and length.
  QTreeWidget* list = m_listTracks.GetWidget();
  m_pEditor->History()->Record(offset < 0 ? tr("Move Up") : tr("Move Down"), [&] {
    // The row is taken out before it is put back, so the target counts in the shortened list.
    // Moving row 2 to 3 turns the old row 3 into row 2, and the moved row lands right after it.
    list->insertTopLevelItem(target, list->takeTopLevelItem(index));
    // A row taken out of the tree loses its selection. Selecting it again lets a repeated Move Up
    // or Move Down carry the same row on.
    m_listTracks.SetItemState(target, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  });
}

void CPlumoraDlg::OnOK() {
  // The array is rebuilt from the rows before the base handles OK, so it is complete by then.
  // RowEntry adds the sound read in the sheet where a row stores no waveform.
  m_arrPlaylist.clear();
  for (int index = 0; index < m_listTracks.GetItemCount(); ++index)
    m_arrPlaylist.push_back(RowEntry(*Row(m_listTracks, index)));
  CHelpPage::OnOK();
}
