/*
 * Answers what one row of the list shows, says and explains, working it out from the row's stored
 * texts when asked. Requests arrive by column and role in data, which composes the sound column's
 * answers, the title's picture and tooltip and the spoken text, and leaves the rest to the base
 * item. The summaries read the row's entry afresh, so an edit shows without anything to refresh;
 * only the small pictures are kept between calls.
 */
#include "ui/track_row.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

#include "platform/dialogs/controls.h"
#include "settings/playlist_entry.h"
#include "settings/track_analysis.h"
#include "ui/playlist_rows.h"
#include "ui/track_row_delegate.h"

namespace {

// The kinds of text a row's entry notes (field 7: "c", "t", "l"), read from its further fields alone.
QString TextKinds(const TrackRow& row) {
  // This column holds the fields from kPlaylistFields on, joined by "|", so the field's index is
  // counted from there.
  const QString further = row.text(kFurtherFieldsColumn);
  if (further.isEmpty()) return {};
  return further.section(u'|', kFieldTextKinds - kPlaylistFields, kFieldTextKinds - kPlaylistFields);
}

// A picture of the text a track carries: lines of a table of contents for chapters, a note for lyrics,
// in the list's text colour, drawn for screens of two dots a pixel too.
QPixmap TextKindsPicture(bool chapters, bool lyrics) {
  constexpr int kSide = 16;
  constexpr int kGap = 3;
  const int glyphs = (chapters ? 1 : 0) + (lyrics ? 1 : 0);
  constexpr qreal kRatio = 2;
  // With both glyphs the picture is 2 * 16 + 3 = 35 wide and 16 high, thus 70 by 32 real pixels.
  // Once the ratio is set, the painter works in the smaller units, which all coordinates below
  // use.
  QPixmap picture(QSize(glyphs * kSide + (glyphs - 1) * kGap, kSide) * kRatio);
  picture.setDevicePixelRatio(kRatio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = QApplication::palette().color(QPalette::Text);
  qreal x = 0;
  if (chapters) {
    // Three entries at y 3.5, 8 and 12.5: a square bullet and a thinner line, both centred on y +
    // 0.25.
    for (int line = 0; line < 3; ++line) {
      const qreal y = 3.5 + line * 4.5;
      painter.fillRect(QRectF(x + 1.5, y - 1, 2.5, 2.5), ink);
      painter.fillRect(QRectF(x + 6, y - 0.5, 8.5, 1.5), ink);
    }
    // The note, if there is one, starts 19 units further right.
    x += kSide + kGap;
  }
  if (lyrics) {
    painter.setPen(QPen(ink, 1.6));
    painter.drawLine(QPointF(x + 8.5, 12), QPointF(x + 8.5, 2.5));
    QPainterPath flag(QPointF(x + 8.5, 2.5));
    flag.cubicTo(QPointF(x + 10.5, 5), QPointF(x + 14, 5), QPointF(x + 13, 9));
    // The flag is an open curve and must stay unfilled, whereas the note's head below is filled
    // and has no outline.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flag);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(x + 5.8, 12.3), 3.2, 2.4);
  }
  return picture;
}

QPixmap TextKindsPictureFor(const QString& kinds) {
  const bool chapters = kinds.contains(u'c');
  const bool lyrics = kinds.contains(u't') || kinds.contains(u'l');
  // Three pictures at most, made once.
  static QPixmap made[4];
  // Chapters count 1 and lyrics 2, so "cl" picks slot 3. Timed and plain lyrics share a picture;
  // only the text summary tells them apart.
  const int which = (chapters ? 1 : 0) + (lyrics ? 2 : 0);
  if (which == 0) return {};
  if (made[which].isNull()) made[which] = TextKindsPicture(chapters, lyrics);
  return made[which];
}

}  // namespace

TrackRow::TrackRow(const QStringList& texts) {
  for (int column = 0; column < texts.size(); ++column) setText(column, texts[column]);
  // Editable for editing in place; which cells take an editor is the list's delegate's to say.
  setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

// Timed lyrics win over plain ones: a row noting "c", "t" and "l" gives "chapters, timed lyrics".
QString TrackRow::TextSummary() const {
  const QString kinds = TextKinds(*this);
  QStringList parts;
  if (kinds.contains(u'c')) parts << QCoreApplication::translate("TrackRow", "chapters");
  if (kinds.contains(u't'))
    parts << QCoreApplication::translate("TrackRow", "timed lyrics");
  else if (kinds.contains(u'l'))
    parts << QCoreApplication::translate("TrackRow", "lyrics");
  return parts.join(QLatin1String(", "));
}

QString TrackRow::AccessibleText() const {
  // The loudness read from the track's sound, where it was: "−14.2 LUFS".
  QString loudness;
  if (const auto read = ParseLoudnessField(PlaylistEntry(RowEntry(*this))[kFieldLoudness]))
    loudness = platform::ToQString(LoudnessLabel(read->lufs));
  QStringList parts;
  // The order here is the order of speech. Empty parts are left out, so a track without an artist
  // leaves no stray comma.
  for (const QString& part : {text(kFieldTitle), text(kFieldArtist), text(kLengthColumn), loudness,
                              TrackRowDelegate::FileName(text(kFieldAudio)), TextSummary()})
    if (!part.isEmpty()) parts << part;
  return parts.join(QLatin1String(", "));
}

// The first that applies wins: a loudness, then a waveform without a loudness, which reads as
// silent, and only then the state of the reading. A row with results therefore never shows a
// leftover state.
QString TrackRow::SoundText() const {
  const WideString entry = RowEntry(*this);
  const PlaylistEntry fields(entry);
  if (const auto read = ParseLoudnessField(fields[kFieldLoudness]))
    return platform::ToQString(LoudnessLabel(read->lufs));
  if (ParseWaveformField(fields[kFieldWaveform])) return QCoreApplication::translate("TrackRow", "Silent");
  switch (static_cast<SoundState>(QTreeWidgetItem::data(kSoundColumn, kSoundStateRole).toInt())) {
    case SoundState::kWaiting:
      return QCoreApplication::translate("TrackRow", "Waiting");
    case SoundState::kReading:
      return QCoreApplication::translate("TrackRow", "Reading...");
    case SoundState::kRefused:
      return QCoreApplication::translate("TrackRow", "Not read");
    case SoundState::kNone:
      break;
  }
  return {};
}

// QTreeWidgetItem::text comes back through here with the display role, which passes straight to
// the base; that lets the summaries called below use text without recursing. Answering the display
// role from them would break this.
QVariant TrackRow::data(int column, int role) const {
  if (column == kSoundColumn) {
    if (role == kSoundFieldsRole) {
      const WideString entry = RowEntry(*this);
      const PlaylistEntry fields(entry);
      // The order is relied on elsewhere: the delegate draws the first as the waveform, and
      // sorting reads the second as the loudness. Both places stand even when a field is empty.
      return QStringList{platform::ToQString(fields[kFieldWaveform]), platform::ToQString(fields[kFieldLoudness])};
    }
    // The delegate also draws this text in the cell, so what is seen and what is spoken agree.
    if (role == Qt::AccessibleTextRole) return SoundText();
    if (role == Qt::ToolTipRole) {
      const WideString entry = RowEntry(*this);
      if (const auto read = ParseLoudnessField(PlaylistEntry(entry)[kFieldLoudness]))
        return QCoreApplication::translate("TrackRow", "%1, true peak %2 dBTP")
            .arg(platform::ToQString(LoudnessLabel(read->lufs)))
            .arg(QString::number(read->truePeak, 'f', 1).replace(u'-', QChar(0x2212)));
      // Reached only without a loudness; with no reason either, the request falls through to the
      // base item.
      const QString reason = QTreeWidgetItem::data(kSoundColumn, kSoundReasonRole).toString();
      if (!reason.isEmpty())
        return QCoreApplication::translate("TrackRow", "The sound could not be read: %1").arg(reason);
    }
  }
  // The first cell is what a reader says when the row becomes current; the other cells read
  // their own text.
  if (role == Qt::AccessibleTextRole && column == kFieldAudio) return AccessibleText();
  if (role == Qt::AccessibleDescriptionRole && column == kFieldAudio && IsMissing())
    return QCoreApplication::translate("TrackRow", "The file is missing");
  // A title without noted kinds keeps whatever picture or tooltip the base item holds.
  if (column == kFieldTitle && (role == Qt::DecorationRole || role == Qt::ToolTipRole)) {
    const QString kinds = TextKinds(*this);
    if (!kinds.isEmpty()) {
      if (role == Qt::DecorationRole) return TextKindsPictureFor(kinds);
      QString summary = TextSummary();
      summary[0] = summary[0].toUpper();
      return summary;
    }
  }
  return QTreeWidgetItem::data(column, role);
}
