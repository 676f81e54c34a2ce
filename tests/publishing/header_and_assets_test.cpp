/*
 * Checks what CQuorvexExtension hands to a page: the HTML for its head, and the numbered list of
 * media files behind its playlist. The header tests compare the whole string, so order and line
 * ends count too. The asset tests put entries straight into m_settings and use GetAssetFileName
 * and SetAssetFileName, which share one numbering: with n entries, 0 to n-1 are audio files and n
 * to 2n-1 their covers.
 */
#include <climits>

#include "tests/publishing/publishing_fixture.h"

namespace publishing_test {
namespace {

// The $ID$ marks are expected unreplaced, because GetHeaderHtml leaves the widget's id to be
// filled in later.
constexpr char16_t kStartUp[] =
    u"<script type=\"text/javascript\">\r\n"
    u"document.addEventListener('DOMContentLoaded', function(event)\r\n"
    u"{\r\n"
    u"   var $ID$ = new Plumora('#$ID$');\r\n"
    u"});\r\n"
    u"</script>\r\n";

struct HeaderCase {
  std::vector<std::u16string> publishFolders;
  std::u16string links;
};

TEST(HeaderHtml, LinksTheResourcesWhereCopyFilesPutsThem) {
  // "JS|Scripts" gives "scripts/": the type matches in either case and the folder comes out in
  // lower case, while the mp3 entry moves neither link. The last case needs escaping, as a bare
  // quote would end the href attribute.
  const HeaderCase cases[] = {
      {{},
       u"<link rel=\"stylesheet\" href=\"plumora.css\">\r\n"
       u"<script type=\"text/javascript\" src=\"plumora.min.js\"></script>\r\n"},
      {{u"mp3|Media", u"JS|Scripts"},
       u"<link rel=\"stylesheet\" href=\"plumora.css\">\r\n"
       u"<script type=\"text/javascript\" src=\"scripts/plumora.min.js\"></script>\r\n"},
      {{u"css|a\"b&c", u"js|<x>"},
       u"<link rel=\"stylesheet\" href=\"a&quot;b&amp;c/plumora.css\">\r\n"
       u"<script type=\"text/javascript\" src=\"&lt;x&gt;/plumora.min.js\"></script>\r\n"},
  };
  for (const HeaderCase& c : cases) {
    CQuorvexExtension object;
    StringList folders(c.publishFolders);
    object.SetPublishFolders(folders);
    EXPECT_EQ(object.GetHeaderHtml(), c.links + kStartUp) << platform::ToUtf8(c.links);
  }
}

TEST(HeaderHtml, LinksTheSoundScriptOnlyForAWidgetThatDrawsAWaveformOrEvensLoudness) {
  constexpr char16_t kLinks[] =
      u"<link rel=\"stylesheet\" href=\"plumora.css\">\r\n"
      u"<script type=\"text/javascript\" src=\"plumora.min.js\"></script>\r\n";
  constexpr char16_t kSound[] = u"<script type=\"text/javascript\" src=\"plumora-sound.min.js\"></script>\r\n";
  struct Case {
    int waveform;
    int evenLoudness;
    bool linked;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, true}}) {
    CQuorvexExtension object;
    object.m_settings.m_bWaveformProgress = c.waveform;
    object.m_settings.m_bEvenLoudness = c.evenLoudness;
    // One operand must be a std::u16string, because two character arrays cannot be added.
    EXPECT_EQ(object.GetHeaderHtml(), kLinks + std::u16string(c.linked ? kSound : u"") + kStartUp)
        << c.waveform << c.evenLoudness;
  }
}

TEST(Assets, ListAudioThenCoversAndIgnoreIndicesOutsideTheList) {
  CQuorvexExtension object;
  // Three entries make six assets, although the last names no file. Index 4 is the cover of
  // "b.mp3|C", empty because that entry stops before the fourth field.
  object.m_settings.m_arrPlaylist = {u"a.mp3|A|B|https://x/a.jpg", u"b.mp3|C", u"|||"};
  EXPECT_EQ(object.GetAssetCount(), 6);
  const std::u16string expected[] = {u"a.mp3", u"b.mp3", u"", u"https://x/a.jpg", u"", u""};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(object.GetAssetFileName(i), expected[i]) << i;
  for (int i : {-1, 6, 7, INT_MIN, INT_MAX}) EXPECT_EQ(object.GetAssetFileName(i), u"") << i;

  const StringList before = object.m_settings.m_arrPlaylist;
  for (int i : {-1, 6, INT_MIN, INT_MAX}) object.SetAssetFileName(i, u"x.wav");
  EXPECT_EQ(object.m_settings.m_arrPlaylist, before);
}

TEST(Assets, SetAssetFileNameReplacesOneFieldAndKeepsTheOthers) {
  struct Case {
    std::u16string entry;
    int index;  // in a playlist of two entries, the other one being "o.mp3|O"
    std::u16string name;
    std::u16string after;
  };
  // Index 0 is this entry's audio and 2 its cover, as both audio files come first. Short entries
  // are padded to four fields: "a.mp3|A" with a new cover becomes "a.mp3|A||c.png".
  const Case cases[] = {
      {u"a.mp3|A|B|a.jpg", 0, u"x.wav", u"x.wav|A|B|a.jpg"},
      {u"a.mp3|A|B|a.jpg", 2, u"c.png", u"a.mp3|A|B|c.png"},
      {u"a.mp3|A", 2, u"c.png", u"a.mp3|A||c.png"},
      {u"a.mp3", 0, u"", u"|||"},
      // Fields after the fourth (the length, and what later modules add) stay.
      {u"a.mp3|A|B|a.jpg|extra|more", 0, u"b.mp3", u"b.mp3|A|B|a.jpg|extra|more"},
      {u"a.mp3|A|B|a.jpg|61", 2, u"c.png", u"a.mp3|A|B|c.png|61"},
      {u"", 2, u"https://x/c.jpg", u"|||https://x/c.jpg"},
  };
  for (const Case& c : cases) {
    CQuorvexExtension object;
    object.m_settings.m_arrPlaylist = {c.entry, u"o.mp3|O"};
    object.SetAssetFileName(c.index, c.name.c_str());
    EXPECT_EQ(object.m_settings.m_arrPlaylist, (StringList{c.after, u"o.mp3|O"})) << platform::ToUtf8(c.entry);
  }
}

TEST(Assets, SamplePlaylistHasTenAssets) {
  CQuorvexExtension object;
  EXPECT_EQ(object.GetAssetCount(), 10);
  WideString audio = object.GetAssetFileName(0);
  // Ten assets mean five entries, so index 5 is the cover of the first one.
  WideString cover = object.GetAssetFileName(5);
  EXPECT_TRUE(audio.ends_with(u"/support/audio/audio-demo-01.mp3")) << platform::ToUtf8(audio);
  EXPECT_TRUE(cover.ends_with(u"/support/audio/cover-art-06.jpg")) << platform::ToUtf8(cover);

  object.SetAssetFileName(5, u"cover.png");
  EXPECT_EQ(object.m_settings.m_arrPlaylist[0], audio + u"|Soft Relief|Embossed Echoes|cover.png");
  EXPECT_EQ(object.GetAssetFileName(0), audio);
}

}  // namespace
}  // namespace publishing_test
