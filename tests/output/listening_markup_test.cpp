/*
 * Checks the page markup for the optional listening controls, and the small text helpers behind
 * them. The fixture starts from the default settings, turns the usual parts off and adds a
 * playlist of three entries. Each test then turns on what it needs and compares the generated
 * page, either as a whole or by searching it. Whole pages are compared exactly, so a change in
 * spacing, attribute order or line ends fails them.
 */
#include <gtest/gtest.h>

#include <string>

#include "output/listening_controls.h"
#include "output/markup.h"
#include "tests/support/expected_text.h"

namespace {

using testing_support::Crlf;
using testing_support::Utf8;

class ListeningMarkup : public testing::Test {
 protected:
  ListeningMarkup() {
    // Has to run before the flags are cleared, because it writes the defaults into the same
    // settings.
    SetDefaultSettings(m_settings);
    PlayerSettings& s = m_settings;
    // Pointers to the int members let one loop clear them, so that a test's expected page holds
    // only the parts it turns on itself.
    for (int* flag : {&s.m_bShowTitle, &s.m_bShowArtist, &s.m_bShowRepeat, &s.m_bShowPrevious, &s.m_bShowPlayPause,
                      &s.m_bShowNext, &s.m_bShowRandomize, &s.m_bShowProgress, &s.m_bShowCurrent, &s.m_bShowDuration,
                      &s.m_bShowVolume, &s.m_bShowPlaylist, &s.m_bShowEdge})
      *flag = 0;
    // The fields are file, title, artist, cover and length in seconds. The entries differ on
    // purpose: the first has no cover, the second stops before the length, and the third has
    // neither artist nor cover. "B & C" needs escaping in the page.
    s.m_arrPlaylist = {u"talk.mp3|Talk|Speaker||1925", u"b.mp3|B & C||b.png", u"c.mp3|C|||61"};
  }
  // Builds the page anew from the current settings, so a test may change them and call it again.
  std::string Html() const { return Utf8(GetPageHtml(m_settings, {}, u"")); }
  PlayerSettings m_settings{};
};

// With lengths in the entries, the list shows them and its total; the rest stays as it was.
TEST_F(ListeningMarkup, LengthsOfTheEntriesAndTheirTotal) {
  m_settings.m_bShowPlaylist = 1;
  m_settings.m_bShowLengths = 1;
  m_settings.m_strLabelTracks = u"%d talks";
  // 1925 seconds are 32 minutes and 5 seconds. The total is 1925 + 61 = 1986 seconds, or 33:06, so
  // the entry without a length adds nothing. That entry keeps an empty length span but has no
  // data-length attribute. The audio element carries the length of the first entry.
  EXPECT_EQ(Html(), Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover hide"><img alt="Talk"></div>
      <div class="plm-controls">
      </div>
      <div class="plm-playlist-heading"><span>3 talks</span><span class="plm-playlist-total">33:06</span></div>
      <div class="plm-playlist plm-lengths">
         <button type="button" class="plm-playlist-item active" data-src="talk.mp3" data-cover="" data-length="1925"><span class="plm-track-title">Talk</span><span class="plm-track-artist">Speaker</span><span class="plm-track-length">32:05</span></button>
         <button type="button" class="plm-playlist-item" data-src="b.mp3" data-cover="b.png"><span class="plm-track-title">B &amp; C</span><span class="plm-track-artist"></span><span class="plm-track-length"></span></button>
         <button type="button" class="plm-playlist-item" data-src="c.mp3" data-cover="" data-length="61"><span class="plm-track-title">C</span><span class="plm-track-artist"></span><span class="plm-track-length">1:01</span></button>
      </div>
      <audio preload="metadata" src="talk.mp3" data-length="1925"></audio>
   </div>
</div>
)"));
  // Turned off, or without a length in any entry, the list is today's.
  m_settings.m_bShowLengths = 0;
  // Taken before the entries change below, so this page has the lengths in its data and only the
  // flag turned off.
  const std::string off = Html();
  // The flag goes back on, so that the second page proves the other condition by itself: no entry
  // has a length.
  m_settings.m_bShowLengths = 1;
  m_settings.m_arrPlaylist = {u"talk.mp3|Talk|Speaker|", u"b.mp3|B & C||b.png", u"c.mp3|C||"};
  const std::string none = Html();
  for (const std::string& html : {off, none}) {
    // Searching for the bare word covers the class names, the attribute and the total at once.
    EXPECT_EQ(html.find("length"), std::string::npos) << html;
    EXPECT_NE(html.find(R"(<div class="plm-playlist">)"), std::string::npos) << html;
  }
}

// m_bShowPlaylist stays off here, yet the entries and their download links are still written, in a
// list marked "hide". The length flag is not set either, so the 1925 in the first entry does not
// show.
TEST_F(ListeningMarkup, SkipsSpeedDownloadsAndLabels) {
  PlayerSettings& s = m_settings;
  s.m_bShowPlayPause = 1;
  s.m_bShowVolume = 1;
  s.m_bShowSkip = 1;
  s.m_bShowSpeed = 1;
  s.m_bShowDownload = 1;
  s.m_nSkipBack = 10;
  s.m_nSkipForward = 45;
  // The angle brackets must come out escaped inside the attribute, and %d takes the number of
  // seconds, giving "10 s &lt;back&gt;". The label for skipping forward is not set, which shows
  // the default text with its 45 seconds.
  s.m_strLabelSkipBack = u"%d s <back>";
  // The speed button joins this label and the current speed in aria-label, and also carries the
  // bare label in data-label.
  s.m_strLabelSpeed = u"Tempo";
  s.m_strLabelResume = u"Weiter";
  s.m_strLabelMute = u"Stumm";
  // Each download link adds its track title to this label, so the links can be told apart: "Laden
  // Talk" and "Laden B &amp; C".
  s.m_strLabelDownload = u"Laden";
  // Leaves two entries, to keep the expected page short.
  s.m_arrPlaylist.pop_back();
  EXPECT_EQ(Html(), Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover hide"><img alt="Talk"></div>
      <div class="plm-controls">
         <button type="button" class="plm-button plm-play plm-pressable" aria-label="Play" data-label-play="Play" data-label-pause="Pause" data-label-resume="Weiter"><svg class="plm-play-icon" viewBox="0 0 512 512"><path d="M405 233 127 67c-4-2-7-3-11-3-11 0-20 9-20 20v344c0 11 9 20 20 20 4 0 8-1 11-3l278-166c7-6 11-14 11-23s-4-18-11-23z"/></svg><svg class="plm-pause-icon hide" viewBox="0 0 20 20"><path d="M7 14h2V6H7v8zm4 0h2V6h-2v8zM10 0a10 10 0 1 0 0 20 10 10 0 0 0 0-20zm0 18a8 8 0 1 1 0-16 8 8 0 0 1 0 16z"/></svg></button>
      </div>
      <div class="plm-extras">
         <button type="button" class="plm-button plm-skip-back" aria-label="10 s &lt;back&gt;" data-seconds="10"><svg viewBox="0 0 24 24"><path d="M12 4a8 8 0 1 1-8 8h2a6 6 0 1 0 6-6v3L8 5l4-4z"/><text x="12" y="14.5" text-anchor="middle">10</text></svg></button>
         <button type="button" class="plm-button plm-speed" aria-label="Tempo 1×" data-label="Tempo">1×</button>
         <button type="button" class="plm-button plm-skip-forward" aria-label="Forward 45 seconds" data-seconds="45"><svg viewBox="0 0 24 24"><path d="M12 4a8 8 0 1 1-8 8h2a6 6 0 1 0 6-6v3L8 5l4-4z"/><text x="12" y="14.5" text-anchor="middle">45</text></svg></button>
      </div>
      <label class="plm-volume-row"><span>Volume</span><input class="plm-volume" type="range" min="0" max="100" step="1" value="100" data-label-mute="Stumm"></label>
      <div class="plm-playlist hide plm-downloads">
         <button type="button" class="plm-playlist-item active" data-src="talk.mp3" data-cover=""><span class="plm-track-title">Talk</span><span class="plm-track-artist">Speaker</span></button>
         <a class="plm-download" href="talk.mp3" download aria-label="Laden Talk"><svg viewBox="0 0 24 24"><path d="M11 3h2v9l3-3 1.4 1.4-5.4 5.4-5.4-5.4L8 9l3 3zM5 18h14v2H5z"/></svg></a>
         <button type="button" class="plm-playlist-item" data-src="b.mp3" data-cover="b.png"><span class="plm-track-title">B &amp; C</span><span class="plm-track-artist"></span></button>
         <a class="plm-download" href="b.mp3" download aria-label="Laden B &amp; C"><svg viewBox="0 0 24 24"><path d="M11 3h2v9l3-3 1.4 1.4-5.4 5.4-5.4-5.4L8 9l3 3zM5 18h14v2H5z"/></svg></a>
      </div>
      <audio preload="metadata" src="talk.mp3"></audio>
   </div>
</div>
)"));
}

TEST(ListeningControls, LengthsAndSeconds) {
  // Hours appear from 3600 on, and only then are the minutes padded to two digits: 3725 = 3600 + 2
  // * 60 + 5 gives "1:02:05". A negative length counts as zero.
  const std::pair<int, const char*> lengths[] = {{0, "0:00"},         {59, "0:59"},      {61, "1:01"},
                                                 {3599, "59:59"},     {3600, "1:00:00"}, {3725, "1:02:05"},
                                                 {36000, "10:00:00"}, {-5, "0:00"}};
  for (const auto& [seconds, text] : lengths) EXPECT_EQ(Utf8(FormatLength(seconds)), text) << seconds;
  EXPECT_EQ(Utf8(WithSeconds(u"Back %d seconds", 15)), "Back 15 seconds");
  // Only the first %d is replaced; a second one stays as it stands, and a label without one is
  // returned unchanged.
  EXPECT_EQ(Utf8(WithSeconds(u"%d%d", 5)), "5%d");
  EXPECT_EQ(Utf8(WithSeconds(u"Back", 5)), "Back");
}

TEST(ListeningControls, StartupOptionsNameOnlyWhatIsOff) {
  PlayerSettings s;
  SetDefaultSettings(s);
  // By default all four options are on and nothing is written. The leading comma is part of the
  // returned text, so the empty case leaves no stray comma behind.
  EXPECT_EQ(Utf8(StartupOptions(s)), "");
  s.m_bKeys = 0;
  EXPECT_EQ(Utf8(StartupOptions(s)), ", {keys: false}");
  s.m_bRememberVolume = 0;
  s.m_bRememberPosition = 0;
  s.m_bContinuePlaying = 0;
  EXPECT_EQ(Utf8(StartupOptions(s)),
            ", {keys: false, rememberVolume: false, rememberPosition: false, continuePlaying: false}");
  // Turning the first option back on must not leave its separator behind: the list now starts with
  // rememberVolume directly after the brace.
  s.m_bKeys = 1;
  EXPECT_EQ(Utf8(StartupOptions(s)), ", {rememberVolume: false, rememberPosition: false, continuePlaying: false}");
}

}  // namespace
