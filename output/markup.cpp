/*
 * Builds the widget's HTML in a single pass from top to bottom: cover, heading, controls,
 * progress, times, extras, volume, playlist and audio element. GetPageHtml prepares the address
 * rule and hands it to GetWidgetHtml, which resolves media paths through Addresses and writes each
 * part its setting asks for. The first playlist entry fills the cover, heading and audio element,
 * and the other entries appear only as list items. Several fragments end inside an open attribute
 * value that the next one closes, so the order of the Emit calls matters.
 */
#include "output/markup.h"

#include <algorithm>  // std::clamp

#include "output/listening_controls.h"
#include "output/playlist_path.h"
#include "output/published_names.h"
#include "output/text_pieces.h"
#include "output/track_sound.h"
#include "output/track_text_files.h"
#include "settings/limits.h"
#include "settings/track_analysis.h"
#include "settings/value_format.h"

namespace {

using pieces::Emit;
using pieces::Html;
using pieces::Int;

// The markup without playlist comes to about 3,100 characters; an item to about 260 with its texts,
// more with long paths: the estimate leans high, as falling short costs a copy of the whole text.
constexpr size_t kReserve = 3584;
// Counted only when the playlist is long enough to be written as a list; ten such tracks reserve
// 3584 + 10 * 320 = 6784 characters.
constexpr size_t kReservePerItem = 320;

// Each of these tails begins with the quote that closes the attribute value before it and ends
// with the button's closing tag. The caller must therefore stop right after the value, without a
// quote of its own.
constexpr WideStringView kPreviousTail =
    u"\"><svg viewBox=\"0 0 38 36\"><path d=\"M33 .68 14.49 15.68a3 3 0 0 0 0 4.74L33 35.32A3 3 0 0 0 38 "
    u"33V3.05A3 3 0 0 0 33 .68z\"/><rect width=\"10\" height=\"36\" rx=\"3\"/></svg></button>\r\n";
constexpr WideStringView kNextTail =
    u"\"><svg viewBox=\"0 0 38 36\"><path d=\"M5 35.32 23.47 20.37a3 3 0 0 0 0-4.74L5 .68A3 3 0 0 0 0 "
    u"3.05V33a3 3 0 0 0 5 2.32z\"/><rect x=\"28\" width=\"10\" height=\"36\" rx=\"3\"/></svg></button>\r\n";
constexpr WideStringView kRepeatTail =
    u"\" aria-pressed=\"false\"><svg viewBox=\"0 0 512 512\"><path d=\"M103 341a15 15 0 0 1-14-8 187 187 0 0 "
    u"1 36-217c73-73 192-73 265 0a15 15 0 0 1-21 21c-62-61-162-61-223 0a157 157 0 0 0-30 183 15 15 0 0 1-13 "
    u"21z\"/><path d=\"M257 437a187 187 0 0 1-133-55 15 15 0 0 1 21-21c62 61 162 61 224 0a157 157 0 0 0 "
    u"29-183 15 15 0 0 1 27-13 188 188 0 0 1-168 272z\"/><path d=\"M315 148a15 15 0 0 1-1-30l47-4-9-48a15 15 "
    u"0 0 1 29-6l13 64a15 15 0 0 1-13 18l-64 6h-2z\"/><path d=\"M148 450a15 15 0 0 1-15-12l-13-64a15 15 0 0 "
    u"1 13-18l64-6a15 15 0 0 1 3 30l-47 4 9 48a15 15 0 0 1-14 18z\"/></svg></button>\r\n";
constexpr WideStringView kPlayTail =
    u"\"><svg class=\"plm-play-icon\" viewBox=\"0 0 512 512\"><path d=\"M405 233 127 67c-4-2-7-3-11-3-11 0-20 "
    u"9-20 20v344c0 11 9 20 20 20 4 0 8-1 11-3l278-166c7-6 11-14 11-23s-4-18-11-23z\"/></svg><svg "
    u"class=\"plm-pause-icon hide\" viewBox=\"0 0 20 20\"><path d=\"M7 14h2V6H7v8zm4 0h2V6h-2v8zM10 0a10 10 "
    u"0 1 0 0 20 10 10 0 0 0 0-20zm0 18a8 8 0 1 1 0-16 8 8 0 0 1 0 16z\"/></svg></button>\r\n";
constexpr WideStringView kRandomizeTail =
    u"\" aria-pressed=\"false\"><svg viewBox=\"0 0 24 24\"><path d=\"M18 4h4v4h-2V7.4l-4.9 4.9-1.4-1.4L18.6 "
    u"6H18V4z\"/><path d=\"M2 7h3.1c1.5 0 2.9.7 3.8 1.9l1.1 1.5-1.4 1.4-1.3-1.7A2.8 2.8 0 0 0 5.1 9H2V7z\"/>"
    u"<path d=\"M15.1 11.7 20 16.6V16h2v4h-4v-2h.6l-4.9-4.9 1.4-1.4z\"/><path d=\"M8.6 12.2 10 13.6l-1.1 "
    u"1.5A4.8 4.8 0 0 1 5.1 17H2v-2h3.1c.9 0 1.7-.4 2.2-1.1l1.3-1.7z\"/></svg></button>\r\n";

// Resolves addresses into one reused buffer, so that an address costs no allocation of its own.
class Addresses {
 public:
  // Keeps a reference to the rule, which must outlive this object.
  explicit Addresses(const MediaUrlRule& rule) : m_rule(rule) {}
  // Returns the address of path; valid until the next call.
  WideStringView Of(WideStringView path) {
    m_rule.Write(path, m_strUrl);
    return m_strUrl;
  }
  // The cover rule: an empty path has no address.
  WideStringView OfCover(WideStringView path) { return path.empty() ? WideStringView() : Of(path); }

 private:
  const MediaUrlRule& m_rule;
  WideString m_strUrl;
};

// The addresses of a track's chapters and lyrics files, beside its media, as the widget shows them;
// nothing for a widget that shows neither.
void AppendTrackText(TextWriter& out, const PlayerSettings& s, WideStringView entry, WideStringView address) {
  // Files are looked for beside the media only when the entry's own audio field is not a web
  // address. The field is tested rather than the resolved address, which may have a different
  // form.
  if ((!s.m_bShowChapters && !s.m_bShowLyrics) || IsWebAddress(PlaylistEntry(entry)[kFieldAudio])) return;
  const WideString kinds = TrackField(entry, kFieldTextKinds);
  // Takes the kinds the entry records, narrowed by the two settings, and writes one attribute for
  // each file, its address formed from the media address and the file's suffix.
  for (const TrackTextFile* file : TrackTextFilesOf(kinds, s.m_bShowChapters, s.m_bShowLyrics))
    Emit(out, u" ", file->attribute, u"=\"", Html{BesideMedia(address, file->suffix)}, u"\"");
}

// Writes one list button and, after it, the download link. The address, cover and length go into
// data attributes, while title and artist are the visible text; an entry without a title gets the
// fallback, which the download link's label then uses as well.
void AppendPlaylistItem(TextWriter& out, const PlayerSettings& s, WideStringView entry, bool active,
                        Addresses& addresses, const SoundFeatures& sound, std::optional<double> gain,
                        const ListExtras& extras) {
  const PlaylistEntry fields(entry);
  WideStringView title = fields[kFieldTitle];
  if (title.empty()) title = kFallbackItemTitle;
  // Copied out of the shared buffer, because OfCover below overwrites it while this address is
  // still needed for the text files and the download link.
  const WideString address(addresses.Of(fields[kFieldAudio]));
  Emit(out, u"         <button type=\"button\" class=\"plm-playlist-item", active ? u" active" : u"", u"\" data-src=\"",
       Html{address});
  Emit(out, u"\" data-cover=\"", Html{addresses.OfCover(fields[kFieldCover])});
  AppendItemLengthAttribute(out, entry, extras);
  // Closes data-length if the call above wrote it, otherwise data-cover. The pieces that follow
  // write whole attributes.
  Emit(out, u"\"");
  if (sound.Any()) AppendTrackSound(out, entry, sound, gain);
  AppendTrackText(out, s, entry, address);
  Emit(out, u"><span class=\"plm-track-title\">", Html{title}, u"</span><span class=\"plm-track-artist\">",
       Html{fields[kFieldArtist]}, u"</span>");
  AppendItemLength(out, entry, extras);
  Emit(out, u"</button>\r\n");
  // The link follows the button as a sibling, since HTML does not allow a link inside a button.
  AppendDownloadLink(out, s, address, title, extras);
}

}  // namespace

WideString GetWidgetHtml(const PlayerSettings& s, const MediaUrlRule& rule) {
  const StringList& playlist = s.m_arrPlaylist;
  // An empty playlist is read as an empty entry instead of calling front() on it, so the title and
  // artist can fall back below.
  const PlaylistEntry first(playlist.empty() ? WideStringView() : WideStringView(playlist.front()));
  WideStringView title = first[kFieldTitle];
  WideStringView artist = first[kFieldArtist];
  if (title.empty()) title = kFallbackTitle;
  if (artist.empty()) artist = kFallbackArtist;
  Addresses addresses(rule);
  // Both addresses are copies, as the buffer is reused for the cover and again for every list
  // item, and the audio address is written only at the end.
  const WideString audioAddress(addresses.Of(first[kFieldAudio]));
  const WideString coverAddress(addresses.OfCover(first[kFieldCover]));
  const SoundFeatures sound = SoundFeaturesOf(s);
  // Worked out once for the whole playlist, and only when loudness is evened. Otherwise the list
  // is empty and gainOf gives no value for any index, so callers need no check of their own.
  const std::vector<std::optional<double>> gains =
      sound.evenLoudness ? EvenLoudnessGains(playlist) : std::vector<std::optional<double>>();
  auto gainOf = [&gains](size_t i) { return i < gains.size() ? gains[i] : std::nullopt; };

  TextWriter out(kReserve +
                 (playlist.size() >= std::size_t{kPlaylistFromTracks} ? playlist.size() * kReservePerItem : 0));
  // "$ID$" stays in the text: the host puts each widget's own identifier in its place, on the page and
  // in the stylesheets alike. Lines end in CR LF, as the host's own page texts do.
  Emit(out, u"<div id=\"$ID$\" class=\"plumora\">\r\n   <div class=\"plm-player\">\r\n      <div class=\"plm-cover",
       coverAddress.empty() ? u" hide" : u"", u"\"><img");
  // Without a cover the image gets no src at all and its box is hidden, but the element stays in
  // the markup.
  if (!coverAddress.empty()) Emit(out, u" src=\"", Html{coverAddress}, u"\"");
  Emit(out, u" alt=\"", Html{title}, u"\"></div>\r\n");

  if (s.m_bShowTitle || s.m_bShowArtist) {
    Emit(out, u"      <div class=\"plm-heading\">\r\n");
    if (s.m_bShowTitle) Emit(out, u"         <div class=\"plm-title\">", Html{title}, u"</div>\r\n");
    if (s.m_bShowArtist) Emit(out, u"         <div class=\"plm-artist\">", Html{artist}, u"</div>\r\n");
    Emit(out, u"      </div>\r\n");
  }

  Emit(out, u"      <div class=\"plm-controls\">\r\n");
  if (s.m_bShowRepeat)
    Emit(out, u"         <button type=\"button\" class=\"plm-button plm-repeat\" aria-label=\"",
         Html{s.m_strLabelRepeat}, kRepeatTail);
  if (s.m_bShowPrevious)
    Emit(out,
         u"         <button type=\"button\" class=\"plm-button plm-round plm-pressable plm-previous\" aria-label=\"",
         Html{s.m_strLabelPrevious}, kPreviousTail);
  if (s.m_bShowPlayPause) {
    // The play label is written twice, as the current aria-label and as data-label-play beside the
    // pause label. The pause value stays open here for AppendResumeLabel or kPlayTail to close.
    Emit(out, u"         <button type=\"button\" class=\"plm-button plm-play plm-pressable\" aria-label=\"",
         Html{s.m_strLabelPlay}, u"\" data-label-play=\"", Html{s.m_strLabelPlay}, u"\" data-label-pause=\"",
         Html{s.m_strLabelPause});
    AppendResumeLabel(out, s);
    Emit(out, kPlayTail);
  }
  if (s.m_bShowNext)
    Emit(out, u"         <button type=\"button\" class=\"plm-button plm-round plm-pressable plm-next\" aria-label=\"",
         Html{s.m_strLabelNext}, kNextTail);
  if (s.m_bShowRandomize)
    Emit(out, u"         <button type=\"button\" class=\"plm-button plm-randomize\" aria-label=\"",
         Html{s.m_strLabelRandomize}, kRandomizeTail);
  Emit(out, u"      </div>\r\n");

  if (s.m_bShowProgress)
    Emit(out, u"      <div class=\"plm-audio-control", sound.waveform ? u" plm-waveform" : u"",
         u"\" role=\"slider\" tabindex=\"0\" aria-label=\"", Html{s.m_strLabelProgress},
         u"\" aria-valuemin=\"0\" aria-valuemax=\"100\" aria-valuenow=\"0\"><div "
         u"class=\"plm-audio-progress\"></div></div>\r\n");
  if (s.m_bShowCurrent || s.m_bShowDuration) {
    // When the current time is off, an empty div takes its place, so the duration remains the
    // second child of the row.
    Emit(out, u"      <div class=\"plm-duration-row\">",
         s.m_bShowCurrent ? u"<div class=\"plm-current\">00:00</div>" : u"<div></div>");
    if (s.m_bShowDuration) Emit(out, u"<div class=\"plm-duration\">00:00</div>");
    Emit(out, u"</div>\r\n");
  }
  AppendListeningRow(out, s);
  if (s.m_bShowVolume) {
    // A stored volume outside the range is written as the nearest bound, so the value always lies
    // between the min and max beside it.
    Emit(out, u"      <label class=\"plm-volume-row\"><span>", Html{s.m_strLabelVolume},
         u"</span><input class=\"plm-volume\" type=\"range\" min=\"", Int{kMinVolume}, u"\" max=\"", Int{kMaxVolume},
         u"\" step=\"1\" value=\"", Int{std::clamp(s.m_nDefaultVolume, kMinVolume, kMaxVolume)}, u"\"");
    AppendMuteLabel(out, s);
    Emit(out, u"></label>\r\n");
  }

  // Read outside the list's condition because AppendAudioLength needs it too, even when there are
  // too few tracks for a list.
  const ListExtras extras = GetListExtras(s);
  if (playlist.size() >= std::size_t{kPlaylistFromTracks}) {
    AppendListHeading(out, s, extras);
    // Switching the playlist off only adds the "hide" class; the items and their data attributes
    // are still written.
    Emit(out, u"      <div class=\"plm-playlist", s.m_bShowPlaylist ? u"" : u" hide");
    AppendListClasses(out, extras);
    Emit(out, u"\">\r\n");
    // Item 0 is marked active to match the audio element, whose src is the first entry's address.
    for (size_t i = 0; i < playlist.size(); ++i)
      AppendPlaylistItem(out, s, playlist[i], i == 0, addresses, sound, gainOf(i), extras);
    Emit(out, u"      </div>\r\n");
  }
  if (s.m_bShowEdge) Emit(out, u"      <div class=\"plm-edge\"></div>\r\n");
  Emit(out, u"      <audio preload=\"metadata\" src=\"", Html{audioAddress}, u"\"");
  // A single track has no list item to carry its sound, chapters and lyrics.
  if (sound.Any() && playlist.size() == 1) AppendTrackSound(out, playlist.front(), sound, gainOf(0));
  // The list threshold and this test are separate: exactly one track puts the text attributes
  // here, while an empty playlist gets none.
  if (playlist.size() == 1) AppendTrackText(out, s, playlist.front(), audioAddress);
  // As with the resume and mute labels, a chapters or lyrics label is written only when it differs
  // from the default, and here only if its feature is shown.
  if (s.m_bShowChapters && s.m_strLabelChapters != u"Chapters")
    Emit(out, u" data-label-chapters=\"", Html{s.m_strLabelChapters}, u"\"");
  if (s.m_bShowLyrics && s.m_strLabelLyrics != u"Lyrics")
    Emit(out, u" data-label-lyrics=\"", Html{s.m_strLabelLyrics}, u"\"");
  AppendAudioLength(out, s, extras);
  Emit(out, u"></audio>\r\n   </div>\r\n</div>\r\n");
  return out.Take();
}

WideString GetPageHtml(const PlayerSettings& settings, const StringList& publishFolders, WideStringView sharedFolder) {
  // The rule of every address of the page, prepared once.
  const PublishedNames names(settings.m_arrPlaylist);
  // The rule receives a pointer to names and is itself a temporary that lives until the call
  // returns. That is long enough, as Addresses holds its reference only inside GetWidgetHtml and
  // the result is text of its own.
  return GetWidgetHtml(settings, MediaUrlRule(publishFolders, sharedFolder, &names));
}
