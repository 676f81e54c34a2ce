/*
 * Checks that M3U playlists are read and written faithfully, from text in memory and from files in
 * a scratch folder. Shown flattens each parsed track into one string, so a whole list compares
 * with plain text and a failure prints readably. The writing test starts from a playlist's
 * '|'-separated entries and reads its own output back, to show what survives the trip. A length of
 * -1 stands for one that is not known.
 */
#include "tracks/playlist_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scratch_folder.h"

namespace {

using testing::ElementsAre;

// A track as "audio|title|artist|seconds".
std::vector<std::string> Shown(const std::vector<tracks::Track>& list) {
  std::vector<std::string> shown;
  for (const tracks::Track& t : list)
    shown.push_back(platform::ToUtf8(t.audio + u'|' + t.title + u'|' + t.artist + u'|') +
                    std::to_string(t.lengthSeconds));
  return shown;
}

TEST(PlaylistFileTest, ReadsPlacesTitlesAndLengthsAsPlayersWriteThem) {
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> tracks;
  } cases[] = {
      {"ExtendedWithArtist",
       "#EXTM3U\n#EXTINF:191,Halvard Strand - Aurora\n01 Aurora.mp3\n",
       {"/music/Album/01 Aurora.mp3|Aurora|Halvard Strand|191"}},
      {"PlainRelativeAndAbsolute",
       "Disc 2/02 Polar Night.ogg\n\n/other/03 Borealis.flac\n",
       {"/music/Album/Disc 2/02 Polar Night.ogg|Polar Night||-1", "/other/03 Borealis.flac|Borealis||-1"}},
      {"WindowsSeparatorsAndParentFolders", "..\\Singles\\Song.mp3\r\n", {"/music/Singles/Song.mp3|Song||-1"}},
      {"FileAddressesAndWebAddresses",
       "#EXTINF:-1,Radio\nhttps://radio.example/live.mp3\nfile:///music/My%20Song.mp3\nfile://elsewhere/x.mp3\n",
       {"https://radio.example/live.mp3|Radio||-1", "/music/My Song.mp3|My Song||-1"}},
      {"AttributesAndCommasInQuotes",
       "#EXTINF:30 tvg-name=\"a, b\",Only Title\nx.mp3\n",
       {"/music/Album/x.mp3|Only Title||30"}},
      {"ByteOrderMarkAndUnicode",
       "\xEF\xBB\xBF#EXTINF:5,Bj\xC3\xB6rk - J\xC3\xB3ga\nJ\xC3\xB3ga.mp3\n",
       {"/music/Album/J\xC3\xB3ga.mp3|J\xC3\xB3ga|Bj\xC3\xB6rk|5"}},
      {"Latin1WhenNotUtf8", "#EXTINF:5,Bj\xF6rk - J\xF3ga\nx.mp3\n", {"/music/Album/x.mp3|J\xC3\xB3ga|Bj\xC3\xB6rk|5"}},
      {"BarsInTextsAreNoSeparators", "#EXTINF:1,AC|DC - T|NT\nx.mp3\n", {"/music/Album/x.mp3|T/NT|AC/DC|1"}},
      {"AnInfoLineOnlyForTheNextTrack",
       "#EXTINF:9,Nine\na.mp3\nb.mp3\n",
       {"/music/Album/a.mp3|Nine||9", "/music/Album/b.mp3|b||-1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(tracks::ParseM3u(c.text, "/music/Album")), c.tracks);
  }
}

TEST(PlaylistFileTest, WritesWhatItReadsBackWithPathsRelativeToItsFolder) {
  testing_support::ScratchFolder scratch{"plumora-m3u"};
  const std::string dir = scratch.Path();
  const WideString base = platform::FromUtf8(dir);
  // The fields are audio, title, artist, picture and seconds. The second and third entries end
  // before the seconds and so are written with -1; the fourth names no audio and must not reach
  // the file.
  const StringList playlist = {base + u"/Music/01 \u00C5sa.mp3|\u00C5sa|Bj\u00F6rk|c.jpg|200",
                               u"/elsewhere/song.mp3|Song||", u"https://x.example/a.mp3|Web|Radio|", u"|no file||"};
  const std::string text = tracks::WriteM3u(playlist, dir);
  EXPECT_EQ(text,
            "#EXTM3U\n"
            "#EXTINF:200,Bj\xC3\xB6rk - \xC3\x85sa\nMusic/01 \xC3\x85sa.mp3\n"
            "#EXTINF:-1,Song\n/elsewhere/song.mp3\n"
            "#EXTINF:-1,Radio - Web\nhttps://x.example/a.mp3\n");
  const std::string file = dir + "/list.m3u8";
  std::ofstream(file) << text;
  // The relative path is resolved against the folder of the file read, so it comes back absolute.
  EXPECT_THAT(Shown(tracks::ReadPlaylistFile(file)),
              ElementsAre(dir + "/Music/01 \xC3\x85sa.mp3|\xC3\x85sa|Bj\xC3\xB6rk|200", "/elsewhere/song.mp3|Song||-1",
                          "https://x.example/a.mp3|Web|Radio|-1"));
}

TEST(PlaylistFileTest, RefusesWhatIsNoPlaylistFileOrTooLarge) {
  testing_support::ScratchFolder scratch{"plumora-m3u"};
  std::string reason;
  EXPECT_TRUE(tracks::ReadPlaylistFile(scratch.Path(), &reason).empty());
  EXPECT_THAT(reason, testing::StartsWith("cannot be read"));
  const std::string big = scratch.Path() + "/big.m3u";
  // One byte over the limit is enough to be refused. The temporary stream closes at the end of the
  // statement, so the file is complete before it is read.
  std::ofstream(big) << std::string(tracks::kPlaylistFileBytes + 1, '#');
  EXPECT_TRUE(tracks::ReadPlaylistFile(big, &reason).empty());
  EXPECT_EQ(reason, "a playlist over 16 MB");
  // The extension counts in either case, but needs its dot and must belong to the last part of the
  // path.
  for (const char* name : {"a.m3u", "b.M3U8", "/x.y/list.m3u"}) EXPECT_TRUE(tracks::IsPlaylistFileName(name)) << name;
  for (const char* name : {"a.mp3", "m3u", "/x.m3u/list"}) EXPECT_FALSE(tracks::IsPlaylistFileName(name)) << name;
}

}  // namespace
