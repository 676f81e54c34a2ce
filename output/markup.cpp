#include "output/markup.h"

#include <algorithm>  // std::clamp
#include <string_view>

#include "output/html_escape.h"
#include "output/value_format.h"

namespace {

using platform::SplitField;

// The markup without playlist comes to about 3,700 characters; an item to about 150 plus its texts.
constexpr size_t kReserve = 4096;
constexpr size_t kReservePerItem = 160;

constexpr std::string_view kPreviousTail =
    "\"><svg viewBox=\"0 0 38 36\"><path d=\"M33 .68 14.49 15.68a3 3 0 0 0 0 4.74L33 35.32A3 3 0 0 0 38 "
    "33V3.05A3 3 0 0 0 33 .68z\"/><rect width=\"10\" height=\"36\" rx=\"3\"/></svg></button>\r\n";
constexpr std::string_view kNextTail =
    "\"><svg viewBox=\"0 0 38 36\"><path d=\"M5 35.32 23.47 20.37a3 3 0 0 0 0-4.74L5 .68A3 3 0 0 0 0 "
    "3.05V33a3 3 0 0 0 5 2.32z\"/><rect x=\"28\" width=\"10\" height=\"36\" rx=\"3\"/></svg></button>\r\n";
constexpr std::string_view kRepeatTail =
    "\" aria-pressed=\"false\"><svg viewBox=\"0 0 512 512\"><path d=\"M103 341a15 15 0 0 1-14-8 187 187 0 0 "
    "1 36-217c73-73 192-73 265 0a15 15 0 0 1-21 21c-62-61-162-61-223 0a157 157 0 0 0-30 183 15 15 0 0 1-13 "
    "21z\"/><path d=\"M257 437a187 187 0 0 1-133-55 15 15 0 0 1 21-21c62 61 162 61 224 0a157 157 0 0 0 "
    "29-183 15 15 0 0 1 27-13 188 188 0 0 1-168 272z\"/><path d=\"M315 148a15 15 0 0 1-1-30l47-4-9-48a15 15 "
    "0 0 1 29-6l13 64a15 15 0 0 1-13 18l-64 6h-2z\"/><path d=\"M148 450a15 15 0 0 1-15-12l-13-64a15 15 0 0 "
    "1 13-18l64-6a15 15 0 0 1 3 30l-47 4 9 48a15 15 0 0 1-14 18z\"/></svg></button>\r\n";
constexpr std::string_view kPlayTail =
    "\"><svg class=\"plm-play-icon\" viewBox=\"0 0 512 512\"><path d=\"M405 233 127 67c-4-2-7-3-11-3-11 0-20 "
    "9-20 20v344c0 11 9 20 20 20 4 0 8-1 11-3l278-166c7-6 11-14 11-23s-4-18-11-23z\"/></svg><svg "
    "class=\"plm-pause-icon hide\" viewBox=\"0 0 20 20\"><path d=\"M7 14h2V6H7v8zm4 0h2V6h-2v8zM10 0a10 10 "
    "0 1 0 0 20 10 10 0 0 0 0-20zm0 18a8 8 0 1 1 0-16 8 8 0 0 1 0 16z\"/></svg></button>\r\n";
constexpr std::string_view kRandomizeTail =
    "\" aria-pressed=\"false\"><svg viewBox=\"0 0 24 24\"><path d=\"M18 4h4v4h-2V7.4l-4.9 4.9-1.4-1.4L18.6 "
    "6H18V4z\"/><path d=\"M2 7h3.1c1.5 0 2.9.7 3.8 1.9l1.1 1.5-1.4 1.4-1.3-1.7A2.8 2.8 0 0 0 5.1 9H2V7z\"/>"
    "<path d=\"M15.1 11.7 20 16.6V16h2v4h-4v-2h.6l-4.9-4.9 1.4-1.4z\"/><path d=\"M8.6 12.2 10 13.6l-1.1 "
    "1.5A4.8 4.8 0 0 1 5.1 17H2v-2h3.1c.9 0 1.7-.4 2.2-1.1l1.3-1.7z\"/></svg></button>\r\n";

// Appends fixed ASCII and escaped settings texts in turn.
class HtmlWriter {
 public:
  explicit HtmlWriter(WideString& out) : m_strOut(out) {}
  HtmlWriter& operator<<(std::string_view ascii) {
    AppendAscii(m_strOut, ascii);
    return *this;
  }
  // Settings texts are always escaped on the way in.
  HtmlWriter& operator<<(const WideString& text) {
    AppendEscapedHtml(m_strOut, text);
    return *this;
  }

 private:
  WideString& m_strOut;
};

WideString CoverAddress(const WideString& coverPath, const MediaUrlResolver& resolve) {
  return coverPath.empty() ? WideString() : resolve(coverPath);
}

void AppendPlaylistItem(HtmlWriter& html, const WideString& entry, bool active, const MediaUrlResolver& resolve) {
  WideString title = SplitField(entry, u'|', kFieldTitle);
  if (title.empty()) title = u"Track";
  html << "         <button type=\"button\" class=\"plm-playlist-item" << (active ? " active" : "") << "\" data-src=\""
       << resolve(SplitField(entry, u'|', kFieldAudio)) << "\" data-cover=\""
       << CoverAddress(SplitField(entry, u'|', kFieldCover), resolve) << "\"><span class=\"plm-track-title\">" << title
       << "</span><span class=\"plm-track-artist\">" << SplitField(entry, u'|', kFieldArtist) << "</span></button>\r\n";
}

}  // namespace

WideString GetWidgetHtml(const PlayerSettings& s, const MediaUrlResolver& resolve) {
  const StringList& playlist = s.m_arrPlaylist;
  WideString first = playlist.empty() ? WideString() : playlist.front();
  WideString title = SplitField(first, u'|', kFieldTitle);
  WideString artist = SplitField(first, u'|', kFieldArtist);
  if (title.empty()) title = u"Soft Relief";
  if (artist.empty()) artist = u"Embossed Echoes";
  const WideString audioAddress = resolve(SplitField(first, u'|', kFieldAudio));
  const WideString coverAddress = CoverAddress(SplitField(first, u'|', kFieldCover), resolve);
  const int volume = std::clamp(s.m_nDefaultVolume, 0, 100);

  WideString out;
  out.reserve(kReserve + (playlist.size() > 1 ? playlist.size() * kReservePerItem : 0));
  HtmlWriter html(out);
  html << "<div id=\"$ID$\" class=\"plumora\">\r\n"
       << "   <div class=\"plm-player\">\r\n"
       << "      <div class=\"plm-cover" << (coverAddress.empty() ? " hide" : "") << "\"><img";
  if (!coverAddress.empty()) html << " src=\"" << coverAddress << "\"";
  html << " alt=\"" << title << "\"></div>\r\n";

  if (s.m_bShowTitle || s.m_bShowArtist) {
    html << "      <div class=\"plm-heading\">\r\n";
    if (s.m_bShowTitle) html << "         <div class=\"plm-title\">" << title << "</div>\r\n";
    if (s.m_bShowArtist) html << "         <div class=\"plm-artist\">" << artist << "</div>\r\n";
    html << "      </div>\r\n";
  }

  html << "      <div class=\"plm-controls\">\r\n";
  if (s.m_bShowRepeat)
    html << "         <button type=\"button\" class=\"plm-button plm-repeat\" aria-label=\"" << s.m_strLabelRepeat
         << kRepeatTail;
  if (s.m_bShowPrevious)
    html << "         <button type=\"button\" class=\"plm-button plm-round plm-pressable plm-previous\" aria-label=\""
         << s.m_strLabelPrevious << kPreviousTail;
  if (s.m_bShowPlayPause)
    html << "         <button type=\"button\" class=\"plm-button plm-play plm-pressable\" aria-label=\""
         << s.m_strLabelPlay << "\" data-label-play=\"" << s.m_strLabelPlay << "\" data-label-pause=\""
         << s.m_strLabelPause << kPlayTail;
  if (s.m_bShowNext)
    html << "         <button type=\"button\" class=\"plm-button plm-round plm-pressable plm-next\" aria-label=\""
         << s.m_strLabelNext << kNextTail;
  if (s.m_bShowRandomize)
    html << "         <button type=\"button\" class=\"plm-button plm-randomize\" aria-label=\"" << s.m_strLabelRandomize
         << kRandomizeTail;
  html << "      </div>\r\n";

  if (s.m_bShowProgress)
    html << "      <div class=\"plm-audio-control\" role=\"slider\" tabindex=\"0\" aria-label=\""
         << s.m_strLabelProgress
         << "\" aria-valuemin=\"0\" aria-valuemax=\"100\" aria-valuenow=\"0\"><div "
            "class=\"plm-audio-progress\"></div></div>\r\n";
  if (s.m_bShowCurrent || s.m_bShowDuration) {
    html << "      <div class=\"plm-duration-row\">"
         << (s.m_bShowCurrent ? "<div class=\"plm-current\">00:00</div>" : "<div></div>");
    if (s.m_bShowDuration) html << "<div class=\"plm-duration\">00:00</div>";
    html << "</div>\r\n";
  }
  if (s.m_bShowVolume) {
    html << "      <label class=\"plm-volume-row\"><span>" << s.m_strLabelVolume
         << "</span><input class=\"plm-volume\" type=\"range\" min=\"0\" max=\"100\" step=\"1\" value=\"";
    AppendInteger(out, volume);
    html << "\"></label>\r\n";
  }

  if (playlist.size() >= 2) {
    html << "      <div class=\"plm-playlist" << (s.m_bShowPlaylist ? "" : " hide") << "\">\r\n";
    for (size_t i = 0; i < playlist.size(); ++i) AppendPlaylistItem(html, playlist[i], i == 0, resolve);
    html << "      </div>\r\n";
  }
  if (s.m_bShowEdge) html << "      <div class=\"plm-edge\"></div>\r\n";
  html << "      <audio preload=\"metadata\" src=\"" << audioAddress << "\"></audio>\r\n"
       << "   </div>\r\n"
       << "</div>\r\n";
  return out;
}
