#include "output/published_names.h"

#include <gtest/gtest.h>

#include "output/media_url.h"
#include "platform/wide_string.h"

namespace {

TEST(PublishedMediaType, AudioAndImageExtensionsInAnyCase) {
  for (const char16_t* path :
       {u"a/song.mp3", u"b\\SONG.WAV", u"x.Flac", u"c.opus", u"d.weba", u"art/c.JPEG", u"e.svg", u"f.avif", u"g.m4b"})
    EXPECT_TRUE(IsPublishedMediaType(path)) << platform::ToUtf8(path);
  for (const char16_t* path : {u"/etc/passwd", u"notes.txt", u"song.wav.exe", u"mp3", u"wav/x", u".ssh/id_rsa", u""})
    EXPECT_FALSE(IsPublishedMediaType(path)) << platform::ToUtf8(path);
}

// Each row: a playlist, then the published name of every one of its local files.
TEST(PublishedNames, LaterFilesOfOneNameGetNamesOfTheirOwn) {
  struct Case {
    StringList playlist;
    std::vector<std::pair<const char16_t*, const char16_t*>> names;
  };
  const Case cases[] = {
      {{u"a/song.wav|A", u"b/song.wav|B", u"a/song.wav|A again"},
       {{u"a/song.wav", u"song.wav"}, {u"b/song.wav", u"song-2.wav"}}},
      // A name that another file brings along is not taken.
      {{u"a/song.wav", u"b/song.wav", u"c/song-2.wav"},
       {{u"a/song.wav", u"song.wav"}, {u"b/song.wav", u"song-3.wav"}, {u"c/song-2.wav", u"song-2.wav"}}},
      // Audio files first, then covers; a cover may clash with an audio file's name.
      {{u"x/c.png|||a/c.png", u"b/c.png|||y/c.png"},
       {{u"x/c.png", u"c.png"}, {u"b/c.png", u"c-2.png"}, {u"a/c.png", u"c-3.png"}, {u"y/c.png", u"c-4.png"}}},
      // Web addresses and files that are not copied keep their names; no extension, no dot.
      {{u"http://h/song.wav", u"song.wav", u"a/notes.txt", u"b/notes.txt", u"a/.wav", u"b/.wav"},
       {{u"song.wav", u"song.wav"}, {u"b/notes.txt", u"notes.txt"}, {u"a/.wav", u".wav"}, {u"b/.wav", u"-2.wav"}}},
  };
  for (const Case& c : cases) {
    const PublishedNames names(c.playlist);
    for (const auto& [path, name] : c.names) EXPECT_EQ(names.Of(path), name) << platform::ToUtf8(path);
  }
}

TEST(PublishedNames, AddressesUseThePublishedName) {
  const PublishedNames names({u"a/song.wav", u"b/song.wav"});
  const MediaUrlRule rule({u"wav|Media"}, u"shared/", &names);
  WideString url;
  rule.Write(u"b/song.wav", url);
  EXPECT_EQ(url, u"shared/media/song-2.wav");
  rule.Write(u"a/song.wav", url);
  EXPECT_EQ(url, u"shared/media/song.wav");
}

}  // namespace
