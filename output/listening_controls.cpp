/*
 * Builds the optional markup around the player's main controls, and the options text of its
 * start-up script, from the settings alone. GetListExtras goes over the playlist once, and its
 * result is handed to the heading, class, item and audio functions, so that they agree on whether
 * lengths and links appear. Attribute pieces follow two quoting styles: some are complete, while
 * AppendResumeLabel and AppendItemLengthAttribute close a value the caller left open and leave
 * their own open in turn.
 */
#include "output/listening_controls.h"

#include "output/text_pieces.h"
#include "settings/playlist_entry.h"
#include "settings/value_format.h"

namespace {

using pieces::Emit;
using pieces::Html;
using pieces::Int;

// A label equal to its default is left out of the markup; the comparison is exact, so a different
// case or a trailing space counts as a change.
constexpr WideStringView kDefaultResumeLabel = u"Resume";
constexpr WideStringView kDefaultMuteLabel = u"Mute";

// A ring with an arrow at its top, pointing left; the forward button mirrors it.
constexpr WideStringView kSkipIcon =
    u"<svg viewBox=\"0 0 24 24\"><path d=\"M12 4a8 8 0 1 1-8 8h2a6 6 0 1 0 6-6v3L8 5l4-4z\"/><text x=\"12\" "
    u"y=\"14.5\" text-anchor=\"middle\">";
constexpr WideStringView kDownloadIcon =
    u"<svg viewBox=\"0 0 24 24\"><path d=\"M11 3h2v9l3-3 1.4 1.4-5.4 5.4-5.4-5.4L8 9l3 3zM5 18h14v2H5z\"/></svg>";

// The seconds appear three times: in the label, in data-seconds and as the text inside the icon.
// kSkipIcon ends within an open text element, so the number and the closing tags must follow it
// directly.
void AppendSkip(TextWriter& out, const char16_t* cls, WideStringView label, int seconds) {
  Emit(out, u"         <button type=\"button\" class=\"plm-button ", cls, u"\" aria-label=\"",
       Html{WithSeconds(label, seconds)}, u"\" data-seconds=\"", Int{seconds}, u"\">", kSkipIcon, Int{seconds},
       u"</text></svg></button>\r\n");
}

}  // namespace

// For example, 3725 gives 1:02:05, 65 gives 1:05, and a negative length is shown as 0:00.
WideString FormatLength(int seconds) {
  if (seconds < 0) seconds = 0;
  const int hours = seconds / 3600;
  const int minutes = seconds / 60 % 60;
  WideString text;
  const auto two = [&text](int value) {
    if (value < 10) text += u'0';
    text += FormatInteger(value);
  };
  if (hours) {
    text += FormatInteger(hours);
    text += u':';
    two(minutes);
  } else {
    // Below an hour the minutes are not padded: 65 / 60 gives "1", not "01".
    text += FormatInteger(seconds / 60);
  }
  text += u':';
  two(seconds % 60);
  return text;
}

// A label without "%d" comes back unchanged. AppendListHeading uses this for its track count too,
// so the number need not be seconds.
WideString WithSeconds(WideStringView label, int seconds) {
  WideString text(label);
  const size_t at = text.find(u"%d");
  if (at != WideString::npos) text.replace(at, 2, FormatInteger(seconds));
  return text;
}

void AppendListeningRow(TextWriter& out, const PlayerSettings& s) {
  if (!s.m_bShowSkip && !s.m_bShowSpeed) return;
  Emit(out, u"      <div class=\"plm-extras\">\r\n");
  if (s.m_bShowSkip) AppendSkip(out, u"plm-skip-back", s.m_strLabelSkipBack, s.m_nSkipBack);
  if (s.m_bShowSpeed)
    Emit(out, u"         <button type=\"button\" class=\"plm-button plm-speed\" aria-label=\"", Html{s.m_strLabelSpeed},
         u" 1\u00d7\" data-label=\"", Html{s.m_strLabelSpeed}, u"\">1\u00d7</button>\r\n");
  if (s.m_bShowSkip) AppendSkip(out, u"plm-skip-forward", s.m_strLabelSkipForward, s.m_nSkipForward);
  Emit(out, u"      </div>\r\n");
}

// Starts with the quote that ends the caller's data-label-pause value and leaves its own value
// open; kPlayTail, which begins with a quote, closes whichever came last.
void AppendResumeLabel(TextWriter& out, const PlayerSettings& s) {
  if (s.m_strLabelResume != kDefaultResumeLabel) Emit(out, u"\" data-label-resume=\"", Html{s.m_strLabelResume});
}

void AppendMuteLabel(TextWriter& out, const PlayerSettings& s) {
  if (s.m_strLabelMute != kDefaultMuteLabel) Emit(out, u" data-label-mute=\"", Html{s.m_strLabelMute}, u"\"");
}

ListExtras GetListExtras(const PlayerSettings& s) {
  ListExtras extras;
  extras.downloads = s.m_bShowDownload != 0;
  if (!s.m_bShowLengths) return extras;
  for (const WideString& entry : s.m_arrPlaylist) {
    const int length = PlaylistLengthSeconds(entry);
    // A negative length means unknown. Such entries add nothing to the total: 200, -1 and 65 give
    // 265. A known length of 0 still turns the lengths on.
    if (length < 0) continue;
    extras.lengths = true;
    extras.known += length;
  }
  return extras;
}

void AppendListHeading(TextWriter& out, const PlayerSettings& s, const ListExtras& extras) {
  if (!extras.lengths) return;
  Emit(out, u"      <div class=\"plm-playlist-heading", s.m_bShowPlaylist ? u"" : u" hide", u"\"><span>",
       Html{WithSeconds(s.m_strLabelTracks, static_cast<int>(s.m_arrPlaylist.size()))},
       u"</span><span class=\"plm-playlist-total\">", FormatLength(extras.known), u"</span></div>\r\n");
}

void AppendListClasses(TextWriter& out, const ListExtras& extras) {
  if (extras.lengths) Emit(out, u" plm-lengths");
  if (extras.downloads) Emit(out, u" plm-downloads");
}

void AppendItemLengthAttribute(TextWriter& out, WideStringView entry, const ListExtras& extras) {
  const int length = extras.lengths ? PlaylistLengthSeconds(entry) : -1;
  // Same open-quote convention as AppendResumeLabel: the caller must write the closing quote
  // whether or not this adds anything.
  if (length >= 0) Emit(out, u"\" data-length=\"", Int{length});
}

void AppendItemLength(TextWriter& out, WideStringView entry, const ListExtras& extras) {
  if (!extras.lengths) return;
  const int length = PlaylistLengthSeconds(entry);
  // An unknown length still gets its span, left empty, so that each item of such a list has the
  // same elements.
  Emit(out, u"<span class=\"plm-track-length\">", length >= 0 ? FormatLength(length) : WideString(), u"</span>");
}

void AppendDownloadLink(TextWriter& out, const PlayerSettings& s, WideStringView address, WideStringView title,
                        const ListExtras& extras) {
  if (!extras.downloads) return;
  Emit(out, u"         <a class=\"plm-download\" href=\"", Html{address}, u"\" download aria-label=\"",
       Html{s.m_strLabelDownload}, u" ", Html{title}, u"\">", kDownloadIcon, u"</a>\r\n");
}

void AppendAudioLength(TextWriter& out, const PlayerSettings& s, const ListExtras& extras) {
  // The empty check comes before front(), which must not be called on an empty list; -1 then
  // writes nothing.
  const int length = extras.lengths && !s.m_arrPlaylist.empty() ? PlaylistLengthSeconds(s.m_arrPlaylist.front()) : -1;
  if (length >= 0) Emit(out, u" data-length=\"", Int{length}, u"\"");
}

// The first switched-off flag opens the brace and later ones add a comma. With keys and
// continuePlaying off the result is ", {keys: false, continuePlaying: false}"; with every flag on
// it stays empty, so no brace is closed.
WideString StartupOptions(const PlayerSettings& s) {
  WideString options;
  const auto off = [&options](int flag, const char16_t* name) {
    if (flag) return;
    options += options.empty() ? u", {" : u", ";
    options += name;
    options += u": false";
  };
  off(s.m_bKeys, u"keys");
  off(s.m_bRememberVolume, u"rememberVolume");
  off(s.m_bRememberPosition, u"rememberPosition");
  off(s.m_bContinuePlaying, u"continuePlaying");
  if (!options.empty()) options += u'}';
  return options;
}
