/*
 * Renders player settings to page HTML and compares the result with expected text, in most tests
 * the whole page, so a changed space, line break or attribute order fails. Each fixture test
 * starts from the default settings, alters some flags or playlist entries, and calls Html(), which
 * renders whatever the members hold at that moment. Expected pages are written with plain newlines
 * and pass through Crlf before the comparison. The line constants hold the default labels and
 * serve the two tests that leave the buttons at their defaults; the others spell their markup out.
 * EscapeHtml is also tested directly, without the fixture.
 */
#include "output/markup.h"

#include <gtest/gtest.h>

#include <string>

#include "output/html_escape.h"
#include "tests/support/expected_text.h"

namespace {

using testing_support::Crlf;
using testing_support::Utf8;

// The five control buttons with the default labels, one line each.
const std::string kRepeatLine =
    R"x(         <button type="button" class="plm-button plm-repeat" aria-label="Repeat" aria-pressed="false"><svg viewBox="0 0 512 512"><path d="M103 341a15 15 0 0 1-14-8 187 187 0 0 1 36-217c73-73 192-73 265 0a15 15 0 0 1-21 21c-62-61-162-61-223 0a157 157 0 0 0-30 183 15 15 0 0 1-13 21z"/><path d="M257 437a187 187 0 0 1-133-55 15 15 0 0 1 21-21c62 61 162 61 224 0a157 157 0 0 0 29-183 15 15 0 0 1 27-13 188 188 0 0 1-168 272z"/><path d="M315 148a15 15 0 0 1-1-30l47-4-9-48a15 15 0 0 1 29-6l13 64a15 15 0 0 1-13 18l-64 6h-2z"/><path d="M148 450a15 15 0 0 1-15-12l-13-64a15 15 0 0 1 13-18l64-6a15 15 0 0 1 3 30l-47 4 9 48a15 15 0 0 1-14 18z"/></svg></button>)x"
    "\n";
// Previous and Next carry no aria-pressed, unlike Repeat and Randomize, which are written as
// toggles that start unpressed.
const std::string kPreviousLine =
    R"x(         <button type="button" class="plm-button plm-round plm-pressable plm-previous" aria-label="Previous"><svg viewBox="0 0 38 36"><path d="M33 .68 14.49 15.68a3 3 0 0 0 0 4.74L33 35.32A3 3 0 0 0 38 33V3.05A3 3 0 0 0 33 .68z"/><rect width="10" height="36" rx="3"/></svg></button>)x"
    "\n";
// Both labels and both icons are in the markup from the start, with the pause icon hidden. The
// Escaping test repeats this line with its own labels, so a change to the icons must be made there
// too.
const std::string kPlayLine =
    R"x(         <button type="button" class="plm-button plm-play plm-pressable" aria-label="Play" data-label-play="Play" data-label-pause="Pause"><svg class="plm-play-icon" viewBox="0 0 512 512"><path d="M405 233 127 67c-4-2-7-3-11-3-11 0-20 9-20 20v344c0 11 9 20 20 20 4 0 8-1 11-3l278-166c7-6 11-14 11-23s-4-18-11-23z"/></svg><svg class="plm-pause-icon hide" viewBox="0 0 20 20"><path d="M7 14h2V6H7v8zm4 0h2V6h-2v8zM10 0a10 10 0 1 0 0 20 10 10 0 0 0 0-20zm0 18a8 8 0 1 1 0-16 8 8 0 0 1 0 16z"/></svg></button>)x"
    "\n";
const std::string kNextLine =
    R"x(         <button type="button" class="plm-button plm-round plm-pressable plm-next" aria-label="Next"><svg viewBox="0 0 38 36"><path d="M5 35.32 23.47 20.37a3 3 0 0 0 0-4.74L5 .68A3 3 0 0 0 0 3.05V33a3 3 0 0 0 5 2.32z"/><rect x="28" width="10" height="36" rx="3"/></svg></button>)x"
    "\n";
const std::string kRandomizeLine =
    R"x(         <button type="button" class="plm-button plm-randomize" aria-label="Randomize" aria-pressed="false"><svg viewBox="0 0 24 24"><path d="M18 4h4v4h-2V7.4l-4.9 4.9-1.4-1.4L18.6 6H18V4z"/><path d="M2 7h3.1c1.5 0 2.9.7 3.8 1.9l1.1 1.5-1.4 1.4-1.3-1.7A2.8 2.8 0 0 0 5.1 9H2V7z"/><path d="M15.1 11.7 20 16.6V16h2v4h-4v-2h.6l-4.9-4.9 1.4-1.4z"/><path d="M8.6 12.2 10 13.6l-1.1 1.5A4.8 4.8 0 0 1 5.1 17H2v-2h3.1c.9 0 1.7-.4 2.2-1.1l1.3-1.7z"/></svg></button>)x"
    "\n";
// Must stay below the five lines it joins: globals in one source file are initialized in order of
// definition, and joining them earlier would read strings not yet constructed. The order here is
// the order of the buttons on the page.
const std::string kButtons = kRepeatLine + kPreviousLine + kPlayLine + kNextLine + kRandomizeLine;

// The waveform test expects this same line with the extra class plm-waveform and writes it out in
// full, so keep the two in step.
const std::string kProgressLine =
    R"(      <div class="plm-audio-control" role="slider" tabindex="0" aria-label="Playback progress" )"
    R"(aria-valuemin="0" aria-valuemax="100" aria-valuenow="0"><div class="plm-audio-progress"></div></div>)"
    "\n";
// The row with both times shown. With only one of them the row differs by side: a lone duration
// keeps an empty div in front of it, a lone current time stands by itself.
const std::string kTimeRow =
    R"(      <div class="plm-duration-row"><div class="plm-current">00:00</div><div class="plm-duration">00:00</div></div>)"
    "\n";
const std::string kVolumeRow =
    R"(      <label class="plm-volume-row"><span>Volume</span><input class="plm-volume" type="range" min="0" )"
    R"(max="100" step="1" value="100"></label>)"
    "\n";

// Works on its own copy of the text and returns it, so templates can be reused. The text to find
// must not be empty: an empty string matches at every position and the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again: "X" to "XX" in "aXb" matches at 1, continues at 3 and ends with "aXXb".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// GoogleTest builds a new fixture object for each test, so flags and folders set in one test do
// not reach the next.
class Markup : public testing::Test {
 protected:
  Markup() { SetDefaultSettings(m_settings); }
  std::string Html() const { return Utf8(GetPageHtml(m_settings, m_publishFolders, m_sharedFolder)); }
  // Sets the thirteen flags for visible parts and nothing else. The waveform, loudness, chapters
  // and lyrics switches are not in the list, so tests of those set them by hand after checking the
  // page without them.
  void AllFlags(int on) {
    PlayerSettings& s = m_settings;
    for (int* flag : {&s.m_bShowTitle, &s.m_bShowArtist, &s.m_bShowRepeat, &s.m_bShowPrevious, &s.m_bShowPlayPause,
                      &s.m_bShowNext, &s.m_bShowRandomize, &s.m_bShowProgress, &s.m_bShowCurrent, &s.m_bShowDuration,
                      &s.m_bShowVolume, &s.m_bShowPlaylist, &s.m_bShowEdge})
      *flag = on;
  }
  PlayerSettings m_settings{};
  // Entries have the form "extension|folder", such as "mp3|Media".
  StringList m_publishFolders;
  // Written in front of local addresses as it stands, so it has to bring its own slash, as
  // "assets/" does.
  WideString m_sharedFolder;
};

// The untouched defaults: five sample tracks, with the cover, title and artist of the first one in
// the player itself. The list is in the page but hidden, as the playlist is not shown by default.
TEST_F(Markup, DefaultObject) {
  // A template for one playlist entry. 0N, CC, TITLE and ARTIST are filled in by Item; S/support
  // stays until the final comparison.
  const std::string item =
      R"(         <button type="button" class="plm-playlist-item" data-src="S/support/audio/audio-demo-0N.mp3" )"
      R"(data-cover="S/support/audio/cover-art-CC.jpg"><span class="plm-track-title">TITLE</span>)"
      R"(<span class="plm-track-artist">ARTIST</span></button>)"
      "\n";
  auto Item = [&](const char* n, const char* cover, const char* title, const char* artist) {
    // The innermost call runs first, so number, cover, title and artist are filled in that order.
    // A value must not contain a placeholder that is replaced after it; the capitals keep the
    // sample names clear of that.
    return Replace(Replace(Replace(Replace(item, "0N", n), "CC", cover), "TITLE", title), "ARTIST", artist);
  };
  // The first entry alone gets the active class. The searched text includes the closing quote of
  // the class attribute, so the replacement lands inside that attribute.
  std::string expected =
      std::string(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover"><img src="S/support/audio/cover-art-06.jpg" alt="Soft Relief"></div>
      <div class="plm-heading">
         <div class="plm-title">Soft Relief</div>
         <div class="plm-artist">Embossed Echoes</div>
      </div>
      <div class="plm-controls">
)") + kButtons +
      "      </div>\n" + kProgressLine + kTimeRow + kVolumeRow + "      <div class=\"plm-playlist hide\">\n" +
      Replace(Item("01", "06", "Soft Relief", "Embossed Echoes"), "plm-playlist-item\"", "plm-playlist-item active\"") +
      Item("02", "07", "Raised Horizon", "Plm Form") + Item("03", "08", "Inset Dreams", "Tactile Tones") +
      Item("04", "09", "Velvet Contours", "Soft Shadow") + Item("05", "10", "Pressed Light", "Sculpted Sound") +
      R"(      </div>
      <div class="plm-edge"></div>
      <audio preload="metadata" src="S/support/audio/audio-demo-01.mp3"></audio>
   </div>
</div>
)";
  // The server is put in last, in one pass over the finished page, so the cover, the entries and
  // the audio element get the same address.
  EXPECT_EQ(Html(), Crlf(Replace(expected, "S/support", std::string(PLUMORA_SAMPLE_SERVER) + "/support")));
}

// Shows what no flag removes: the player, a hidden cover, an empty controls block and the audio
// element. The heading, time row, playlist and edge disappear completely. The image has no src but
// keeps the default title as its alt text.
TEST_F(Markup, AllFlagsOffAndEmptyPlaylist) {
  AllFlags(0);
  m_settings.m_arrPlaylist.clear();
  EXPECT_EQ(Html(), Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover hide"><img alt="Soft Relief"></div>
      <div class="plm-controls">
      </div>
      <audio preload="metadata" src=""></audio>
   </div>
</div>
)"));
}

// Turning the playlist on writes no list when there are no entries. The audio address is then the
// shared folder followed by an empty name, "assets/", where the test above, without a folder, gets
// an empty src.
TEST_F(Markup, EmptyPlaylistUsesTheDefaultsAndTheSharedFolder) {
  m_settings.m_arrPlaylist.clear();
  m_settings.m_bShowPlaylist = 1;
  m_sharedFolder = u"assets/";
  EXPECT_EQ(Html(), Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover hide"><img alt="Soft Relief"></div>
      <div class="plm-heading">
         <div class="plm-title">Soft Relief</div>
         <div class="plm-artist">Embossed Echoes</div>
      </div>
      <div class="plm-controls">
)" + kButtons + "      </div>\n" +
                         kProgressLine + kTimeRow + kVolumeRow + R"(      <div class="plm-edge"></div>
      <audio preload="metadata" src="assets/"></audio>
   </div>
</div>
)"));
}

// One entry writes no playlist even when it is shown; the local files get the folder rule.
TEST_F(Markup, OneEntry) {
  AllFlags(0);
  PlayerSettings& s = m_settings;
  s.m_bShowPlaylist = 1;
  s.m_bShowTitle = 1;
  // The fields are media, title, artist and cover, parted by bars. The drive and folders of a
  // local path are dropped and the file name keeps its case. The artist "Me" must not appear,
  // because its flag is off.
  s.m_arrPlaylist = {u"C:\\Music\\One.mp3|Only|Me|C:\\Art\\one.jpg"};
  // The folder name is lowercased in the address: "mp3|Media" turns One.mp3 into media/One.mp3.
  StringList folders = {u"mp3|Media", u"jpg|images"};
  m_publishFolders = folders;
  EXPECT_EQ(Html(), Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover"><img src="images/one.jpg" alt="Only"></div>
      <div class="plm-heading">
         <div class="plm-title">Only</div>
      </div>
      <div class="plm-controls">
      </div>
      <audio preload="metadata" src="media/One.mp3"></audio>
   </div>
</div>
)"));
}

// With two entries the list is written even though its flag is off, only with the hide class.
TEST_F(Markup, TwoEntriesWithThePlaylistHidden) {
  AllFlags(0);
  PlayerSettings& s = m_settings;
  s.m_bShowArtist = 1;
  s.m_bShowDuration = 1;
  // Empty fields fall back differently by place. The heading shows the default artist, while the
  // list shows "Track" for a missing title and leaves a missing artist empty. The player's cover
  // comes from the first entry alone, so it stays hidden although the second entry has one.
  s.m_arrPlaylist = {u"a.mp3||", u"https://x.example/b.ogg||B-Artist|https://x.example/b.png"};
  EXPECT_EQ(Html(), Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover hide"><img alt="Soft Relief"></div>
      <div class="plm-heading">
         <div class="plm-artist">Embossed Echoes</div>
      </div>
      <div class="plm-controls">
      </div>
      <div class="plm-duration-row"><div></div><div class="plm-duration">00:00</div></div>
      <div class="plm-playlist hide">
         <button type="button" class="plm-playlist-item active" data-src="a.mp3" data-cover=""><span class="plm-track-title">Track</span><span class="plm-track-artist"></span></button>
         <button type="button" class="plm-playlist-item" data-src="https://x.example/b.ogg" data-cover="https://x.example/b.png"><span class="plm-track-title">Track</span><span class="plm-track-artist">B-Artist</span></button>
      </div>
      <audio preload="metadata" src="a.mp3"></audio>
   </div>
</div>
)"));
}

// Files of one name from two folders are published under two names, and the page says which.
TEST_F(Markup, LocalFilesUseTheirPublishedNames) {
  AllFlags(0);
  // Entries may be a bare path with no bars. The first song.mp3 keeps its name and the second
  // becomes song-2.mp3; the audio element uses the same published name as the active entry.
  m_settings.m_arrPlaylist = {u"a/song.mp3", u"b/song.mp3"};
  EXPECT_EQ(Html(), Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover hide"><img alt="Soft Relief"></div>
      <div class="plm-controls">
      </div>
      <div class="plm-playlist hide">
         <button type="button" class="plm-playlist-item active" data-src="song.mp3" data-cover=""><span class="plm-track-title">Track</span><span class="plm-track-artist"></span></button>
         <button type="button" class="plm-playlist-item" data-src="song-2.mp3" data-cover=""><span class="plm-track-title">Track</span><span class="plm-track-artist"></span></button>
      </div>
      <audio preload="metadata" src="song.mp3"></audio>
   </div>
</div>
)"));
}

TEST_F(Markup, TimeRowAndVolumeBounds) {
  AllFlags(0);
  PlayerSettings& s = m_settings;
  s.m_arrPlaylist.clear();
  s.m_bShowCurrent = 1;
  s.m_bShowVolume = 1;
  // Each volume with the value expected in the page: 150 is lowered to 100, -5 is raised to 0, and
  // 37 lies within the range and passes unchanged.
  const std::pair<int, const char*> volumes[] = {{150, "100"}, {-5, "0"}, {37, "37"}};
  for (auto [volume, text] : volumes) {
    s.m_nDefaultVolume = volume;
    EXPECT_EQ(Html(), Crlf(std::string(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover hide"><img alt="Soft Relief"></div>
      <div class="plm-controls">
      </div>
      <div class="plm-duration-row"><div class="plm-current">00:00</div></div>
      <label class="plm-volume-row"><span>Volume</span><input class="plm-volume" type="range" min="0" max="100" step="1" value=")") +
                           text + R"("></label>
      <audio preload="metadata" src=""></audio>
   </div>
</div>
)"));
  }
}

// Every settings text that reaches the markup is escaped; local names are percent-encoded first.
TEST_F(Markup, Escaping) {
  AllFlags(0);
  PlayerSettings& s = m_settings;
  s.m_bShowTitle = 1;
  s.m_bShowArtist = 1;
  s.m_bShowPlayPause = 1;
  s.m_bShowVolume = 1;
  s.m_bShowPlaylist = 1;
  s.m_nDefaultVolume = 50;
  // The play label appears twice on the button, in aria-label and in data-label-play, and both
  // places must be escaped.
  s.m_strLabelPlay = u"It's";
  s.m_strLabelPause = u"<b>";
  // Text that already looks like an entity is still plain text, so its ampersand is escaped again
  // and the visitor sees exactly what was typed.
  s.m_strLabelVolume = u"&amp;";
  // In local names the space becomes %20, the hash %23 and é its UTF-8 bytes %C3%A9.
  // Percent-encoding leaves the ampersand and apostrophe, which the HTML escaping then handles.
  // The web address of the cover is not percent-encoded, only escaped. Titles and artists keep
  // their accents as UTF-8.
  s.m_arrPlaylist = {u"/m/Rock & Roll #1.mp3|Rock & Roll|\"Q\" <Band>|https://x.example/c.jpg?a=1&b=2",
                     u"Café's.mp3|Ça|É"};
  EXPECT_EQ(Html(), Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover"><img src="https://x.example/c.jpg?a=1&amp;b=2" alt="Rock &amp; Roll"></div>
      <div class="plm-heading">
         <div class="plm-title">Rock &amp; Roll</div>
         <div class="plm-artist">&quot;Q&quot; &lt;Band&gt;</div>
      </div>
      <div class="plm-controls">
         <button type="button" class="plm-button plm-play plm-pressable" aria-label="It&#39;s" data-label-play="It&#39;s" data-label-pause="&lt;b&gt;"><svg class="plm-play-icon" viewBox="0 0 512 512"><path d="M405 233 127 67c-4-2-7-3-11-3-11 0-20 9-20 20v344c0 11 9 20 20 20 4 0 8-1 11-3l278-166c7-6 11-14 11-23s-4-18-11-23z"/></svg><svg class="plm-pause-icon hide" viewBox="0 0 20 20"><path d="M7 14h2V6H7v8zm4 0h2V6h-2v8zM10 0a10 10 0 1 0 0 20 10 10 0 0 0 0-20zm0 18a8 8 0 1 1 0-16 8 8 0 0 1 0 16z"/></svg></button>
      </div>
      <label class="plm-volume-row"><span>&amp;amp;</span><input class="plm-volume" type="range" min="0" max="100" step="1" value="50"></label>
      <div class="plm-playlist">
         <button type="button" class="plm-playlist-item active" data-src="Rock%20&amp;%20Roll%20%231.mp3" data-cover="https://x.example/c.jpg?a=1&amp;b=2"><span class="plm-track-title">Rock &amp; Roll</span><span class="plm-track-artist">&quot;Q&quot; &lt;Band&gt;</span></button>
         <button type="button" class="plm-playlist-item" data-src="Caf%C3%A9&#39;s.mp3" data-cover=""><span class="plm-track-title">Ça</span><span class="plm-track-artist">É</span></button>
      </div>
      <audio preload="metadata" src="Rock%20&amp;%20Roll%20%231.mp3"></audio>
   </div>
</div>
)"));
}

// The six are ampersand, apostrophe, double quote, the two angle brackets and the dollar sign.
// "Once" means that the ampersand of a fresh replacement is not escaped in turn. Escaping the
// dollar keeps a text containing $ID$ distinct from the $ID$ the markup itself writes as the
// player's id. The last character of the accented case is a surrogate pair in UTF-16 and must come
// through whole.
TEST(EscapeHtml, ReplacesTheSixCharactersOnce) {
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"", ""},
      {u"plain text", "plain text"},
      {u"Rock & Roll", "Rock &amp; Roll"},
      {u"It's", "It&#39;s"},
      {u"&amp;", "&amp;amp;"},
      {u"<a href=\"x\">'</a>", "&lt;a href=&quot;x&quot;&gt;&#39;&lt;/a&gt;"},
      {u"Ünïcødé 日本 \U0001F3B5", "Ünïcødé 日本 \U0001F3B5"},
      {u"$ID$ costs US$ 5", "&#36;ID&#36; costs US&#36; 5"},
  };
  for (auto [text, escaped] : cases) EXPECT_EQ(Utf8(EscapeHtml(text)), escaped) << escaped;
}

}  // namespace

namespace {

// A waveform field of 200 points all at 18 (base64 "EhIS" for three), as a -23 dBFS tone gives.
std::string Waveform() {
  std::string text;
  // 66 groups give 198 points; the three characters added at the end hold the last two, without
  // padding.
  for (int i = 0; i < 66; ++i) text += "EhIS";
  return text + "EhI";
}

TEST_F(Markup, TheSoundReadFromTracksGoesOnTheirItemsOnlyWhenTurnedOn) {
  AllFlags(0);
  PlayerSettings& s = m_settings;
  s.m_bShowProgress = 1;
  const std::string w = Waveform();
  // The sixth field is the waveform and the seventh is loudness and peak, as "-14.2/-1.0". Either
  // may be empty or unreadable without affecting the other fields.
  s.m_arrPlaylist = {platform::FromUtf8("a.mp3|A|||61|" + w + "|-14.2/-1.0"),
                     platform::FromUtf8("b.mp3|B|||30|" + w + "|-24.2/-3.0"),
                     // Loud peaks: turned down below the quietest, to keep them under 0 dB.
                     platform::FromUtf8("c.mp3|C|||30||-20.0/5.0"),
                     // Not read, or read wrong: plays as it is, with the bar.
                     u"d.mp3|D|||30|AAA|loud", u"e.mp3|E||"};
  // Rendered before the two switches are set: the measurements are already in the playlist, yet
  // none of them may show in the page.
  const std::string off = Html();
  EXPECT_EQ(off.find("data-wave"), std::string::npos);
  EXPECT_EQ(off.find("data-gain"), std::string::npos);
  EXPECT_EQ(off.find("plm-waveform"), std::string::npos);

  s.m_bWaveformProgress = 1;
  // An entry's gain is the common level minus its own loudness: a.mp3 gets -25.0 + 14.2 = -10.8,
  // b.mp3 gets -25.0 + 24.2 = -0.8, and c.mp3 gets -25.0 + 20.0 = -5.0, which brings its peak of
  // 5.0 down to 0. c.mp3 has no waveform field and so no data-wave; d.mp3 and e.mp3 get neither
  // attribute.
  s.m_bEvenLoudness = 1;
  // b.mp3 is the quietest, at -24.2 LUFS; the level is -25.0 LUFS, where c.mp3 peaks at 0 dB.
  EXPECT_EQ(
      Html(),
      Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover hide"><img alt="A"></div>
      <div class="plm-controls">
      </div>
      <div class="plm-audio-control plm-waveform" role="slider" tabindex="0" aria-label="Playback progress" aria-valuemin="0" aria-valuemax="100" aria-valuenow="0"><div class="plm-audio-progress"></div></div>
      <div class="plm-playlist hide">
         <button type="button" class="plm-playlist-item active" data-src="a.mp3" data-cover="" data-wave=")" +
           w +
           R"(" data-gain="-10.8"><span class="plm-track-title">A</span><span class="plm-track-artist"></span></button>
         <button type="button" class="plm-playlist-item" data-src="b.mp3" data-cover="" data-wave=")" +
           w +
           R"(" data-gain="-0.8"><span class="plm-track-title">B</span><span class="plm-track-artist"></span></button>
         <button type="button" class="plm-playlist-item" data-src="c.mp3" data-cover="" data-gain="-5.0"><span class="plm-track-title">C</span><span class="plm-track-artist"></span></button>
         <button type="button" class="plm-playlist-item" data-src="d.mp3" data-cover=""><span class="plm-track-title">D</span><span class="plm-track-artist"></span></button>
         <button type="button" class="plm-playlist-item" data-src="e.mp3" data-cover=""><span class="plm-track-title">E</span><span class="plm-track-artist"></span></button>
      </div>
      <audio preload="metadata" src="a.mp3"></audio>
   </div>
</div>
)"));

  // A single track carries its own on the audio element: only a peak above 0 dB turns it down.
  s.m_arrPlaylist = {platform::FromUtf8("c.mp3|C|||30|" + w + "|-9.0/0.4")};
  // With nothing to be evened against, the loudness of -9.0 plays no part; the peak of 0.4 alone
  // gives the gain of -0.4.
  const std::string single = Html();
  EXPECT_NE(single.find(R"(<audio preload="metadata" src="c.mp3" data-wave=")" + w + R"(" data-gain="-0.4"></audio>)"),
            std::string::npos)
      << single;
}

}  // namespace

// Stands outside the unnamed namespace but can still use Markup, whose names are visible in the
// rest of this source file.
TEST_F(Markup, ChaptersAndLyricsFilesAreNamedBesideTheirMediaOnlyWhenTurnedOn) {
  AllFlags(0);
  PlayerSettings& s = m_settings;
  // The eighth field holds letters for the files that exist beside the media: c for .chapters.vtt,
  // t for .lyrics.vtt, l for .lyrics.txt. The ending replaces the media's own extension, so "song
  // one.mp3" with l gives song%20one.lyrics.txt. The web address gets no attribute in spite of its
  // c.
  s.m_arrPlaylist = {u"talk.mp3|Talk|||90|||ct", u"/music/song one.mp3|Song|||60|||l",
                     u"https://x.test/a.mp3|W|||1|||c", u"plain.mp3|Plain||"};
  const std::string off = Html();
  EXPECT_EQ(off.find("data-chapters"), std::string::npos);
  EXPECT_EQ(off.find("data-lyrics"), std::string::npos);

  s.m_bShowChapters = 1;
  s.m_bShowLyrics = 1;
  // The label goes on the audio element even when the files are named on the list entries, and it
  // is escaped like the other labels.
  s.m_strLabelLyrics = u"Words & more";
  EXPECT_EQ(Html(), Crlf(R"(<div id="$ID$" class="plumora">
   <div class="plm-player">
      <div class="plm-cover hide"><img alt="Talk"></div>
      <div class="plm-controls">
      </div>
      <div class="plm-playlist hide">
         <button type="button" class="plm-playlist-item active" data-src="talk.mp3" data-cover="" data-chapters="talk.chapters.vtt" data-lyrics="talk.lyrics.vtt"><span class="plm-track-title">Talk</span><span class="plm-track-artist"></span></button>
         <button type="button" class="plm-playlist-item" data-src="song%20one.mp3" data-cover="" data-lyrics="song%20one.lyrics.txt"><span class="plm-track-title">Song</span><span class="plm-track-artist"></span></button>
         <button type="button" class="plm-playlist-item" data-src="https://x.test/a.mp3" data-cover=""><span class="plm-track-title">W</span><span class="plm-track-artist"></span></button>
         <button type="button" class="plm-playlist-item" data-src="plain.mp3" data-cover=""><span class="plm-track-title">Plain</span><span class="plm-track-artist"></span></button>
      </div>
      <audio preload="metadata" src="talk.mp3" data-label-lyrics="Words &amp; more"></audio>
   </div>
</div>
)"));

  // One kind alone, and a single track names its files on the audio element.
  s.m_bShowLyrics = 0;
  // The t is still in the entry, but with lyrics off neither the lyrics file nor the lyrics label
  // may appear. The searched text runs to the end of the audio element, so an extra attribute
  // would fail the test.
  s.m_arrPlaylist = {u"talk.mp3|Talk|||90|||ct"};
  const std::string single = Html();
  EXPECT_NE(single.find(R"(<audio preload="metadata" src="talk.mp3" data-chapters="talk.chapters.vtt"></audio>)"),
            std::string::npos)
      << single;
}
