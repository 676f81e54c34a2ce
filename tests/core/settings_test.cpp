/*
 * Checks a freshly built CQuorvexExtension and the simple operations on it: default settings,
 * colour presets, font and resource lists, publish folders, folder setters and the logo image
 * list. Each test builds its own object, calls one group of methods and reads the public members
 * back, so no state passes from test to test. Preset colours are compared with kColorPresets,
 * backed by a few literal values.
 */
#include <gtest/gtest.h>

#include "core/quorvex_extension.h"
#include "platform/wide_string.h"
#include "settings/presets.h"

namespace {

TEST(Settings, NewObjectHasTheDefaults) {
  CQuorvexExtension o;
  const PlayerSettings& s = o.m_settings;
  EXPECT_EQ(s.m_strFontName, u"Arial");
  EXPECT_EQ(s.m_clrBackground, 0x00FEF3E5u);
  EXPECT_EQ(s.m_clrAccent, 0x003C4CE7u);
  EXPECT_EQ(s.m_bShowPlaylist, 0);
  EXPECT_EQ(s.m_nPreset, 0);
  EXPECT_EQ(s.m_nDefaultVolume, 100);
  EXPECT_EQ(s.m_strLabelProgress, u"Playback progress");
  EXPECT_EQ(o.m_strIconFontName, u"Font Awesome");
  EXPECT_EQ(o.m_nCurrentBreakpoint, -1);
  // This stops the test on a wrong size, because the lines below index entries 0 and 4 and would
  // run past the end of a shorter list.
  ASSERT_EQ(s.m_arrPlaylist.size(), 5u);
  // Fields are counted from zero, so 1 is the second text of an entry and 2 the third.
  EXPECT_EQ(platform::SplitField(s.m_arrPlaylist[0], u'|', 1), u"Soft Relief");
  EXPECT_EQ(platform::SplitField(s.m_arrPlaylist[4], u'|', 2), u"Sculpted Sound");
  ASSERT_EQ(o.m_mapBreakpoints.size(), 1u);
  EXPECT_EQ(o.m_mapBreakpoints.at(u"-1"), u"12|34|12|8|40|180");
  // The default colours belong to no preset.
  for (const ColorPreset& p : kColorPresets) EXPECT_TRUE(p.custom || p.background != s.m_clrBackground);
}

TEST(Settings, PresetsWriteTheirSevenColours) {
  // Index 0 is left out although kColorPresets has an entry there: ApplyPreset ignores it, as the
  // next test shows.
  for (int index = 1; index <= 5; ++index) {
    CQuorvexExtension o;
    // Set beforehand to show that a preset leaves the background alpha as it was.
    o.m_settings.m_nBackgroundAlpha = 77;
    o.ApplyPreset(index);
    const ColorPreset& p = kColorPresets[index];
    EXPECT_EQ(o.m_settings.m_clrBackground, p.background);
    EXPECT_EQ(o.m_settings.m_clrInfoBackground, p.infoBackground);
    EXPECT_EQ(o.m_settings.m_clrInfoText, p.text);
    // The preset's one text colour feeds two settings, so six table values fill seven colours.
    EXPECT_EQ(o.m_settings.m_clrControl, o.m_settings.m_clrInfoText);
    EXPECT_EQ(o.m_settings.m_clrProgressTrack, p.progressTrack);
    EXPECT_EQ(o.m_settings.m_clrProgressActive, p.progressActive);
    EXPECT_EQ(o.m_settings.m_clrAccent, p.accent);
    EXPECT_EQ(o.m_settings.m_nBackgroundAlpha, 77);
    EXPECT_EQ(o.m_settings.m_clrShadow, 0x00FFFFFAu);
    // Applying a preset copies its colours but does not record which one was chosen.
    EXPECT_EQ(o.m_settings.m_nPreset, 0);
  }
  CQuorvexExtension light;
  light.ApplyPreset(3);
  // Literal values also pin the table itself; the loop above would still pass if an entry of
  // kColorPresets changed.
  EXPECT_EQ(light.m_settings.m_clrInfoBackground, 0x00FFFFFFu);
  EXPECT_EQ(light.m_settings.m_clrProgressActive, 0x00FF6046u);
}

TEST(Settings, OtherPresetIndexesChangeNothing) {
  CQuorvexExtension reference;
  // 0 and 6 lie just outside the accepted range 1 to 5; the other two are a negative and a far
  // larger index.
  for (int index : {0, 6, -1, 1000}) {
    CQuorvexExtension o;
    o.ApplyPreset(index);
    EXPECT_EQ(o.m_settings.m_clrBackground, reference.m_settings.m_clrBackground) << index;
    EXPECT_EQ(o.m_settings.m_clrControl, reference.m_settings.m_clrControl) << index;
    EXPECT_EQ(o.m_settings.m_clrAccent, reference.m_settings.m_clrAccent) << index;
  }
}

TEST(Settings, PlaylistFieldsSplitAtTheBar) {
  using platform::SplitField;
  EXPECT_EQ(SplitField(u"song.mp3", u'|', 0), u"song.mp3");
  // A field past the end gives the same empty text as a field that is there but empty, so the
  // result alone does not tell them apart.
  EXPECT_EQ(SplitField(u"song.mp3", u'|', 1), u"");
  EXPECT_EQ(SplitField(u"song.mp3", u'|', 3), u"");
  EXPECT_EQ(SplitField(u"a|b|c|d|e", u'|', 3), u"d");
  EXPECT_EQ(SplitField(u"a||c", u'|', 1), u"");
}

TEST(HostOperations, IncludeFontsAppendsUnlessPresent) {
  CQuorvexExtension o;
  StringList present = {u"Verdana", u"Arial"};
  o.IncludeFonts(present);
  EXPECT_EQ(present, (StringList{u"Verdana", u"Arial"}));
  // The comparison is case-sensitive: "arial" does not count as "Arial", which is therefore
  // appended.
  StringList lower = {u"arial"};
  o.IncludeFonts(lower);
  EXPECT_EQ(lower, (StringList{u"arial", u"Arial"}));
  StringList resources = {u"x"};
  o.IncludeResource(resources);
  EXPECT_EQ(resources, (StringList{u"x"}));
}

TEST(HostOperations, SetPublishFoldersReplacesTheList) {
  CQuorvexExtension o;
  StringList first = {u"mp3|a", u"jpg|b"};
  o.SetPublishFolders(first);
  StringList second = {u"wav|c"};
  o.SetPublishFolders(second);
  EXPECT_EQ(o.m_arrPublishFolders, second);
  StringList none;
  o.SetPublishFolders(none);
  EXPECT_TRUE(o.m_arrPublishFolders.empty());
}

TEST(HostOperations, SettersAndDisplayMode) {
  CQuorvexExtension o;
  RECT r{1, 2, 3, 4};
  o.Move(&r);
  EXPECT_EQ(o.m_rcBounds.right, 3);
  o.SetID(99);
  EXPECT_EQ(o.m_nID, 99);
  o.SetRootFolder(u"/r/");
  o.SetSharedFolder(u"assets/");
  o.SetFontLibraryFolder(u"/lib/", u"/fa/");
  EXPECT_EQ(o.m_strRootFolder, u"/r/");
  EXPECT_EQ(o.m_strSharedFolder, u"assets/");
  EXPECT_EQ(o.m_strFontLibraryFolder, u"/lib/");
  EXPECT_EQ(o.m_strFontAwesomeFolder, u"/fa/");
#ifndef _WIN32  // the Windows build has no icon-font utilities
  EXPECT_EQ(o.GetFontAwesomeFileName(), u"/fa/fontawesome-webfont.ttf");
#endif
  o.m_settings.m_nDisplayMode = 2;
  EXPECT_EQ(o.GetDisplayMode(), 2);
  // The stored mode is not passed through unchanged: 2 is reported as 2, but 1 as 3.
  o.m_settings.m_nDisplayMode = 1;
  EXPECT_EQ(o.GetDisplayMode(), 3);
}

TEST(HostOperations, PlaceholderPictureIsMaskedBySilver) {
  CQuorvexExtension o;
  EXPECT_EQ(o.m_nLogoWidth, 32);
  EXPECT_EQ(o.m_nLogoHeight, 32);
  ASSERT_EQ(o.m_ilLogo.GetImageCount(), 1);
  auto pixels = o.m_ilLogo.ImagePixels(0);
  ASSERT_EQ(pixels.size(), 32u * 32u);
  EXPECT_EQ(pixels[0], 0u);                 // silver corner: transparent
  // Pixels run row by row, so 4 * 32 + 3 = 131 is row 4, column 3; the shift leaves the top byte,
  // the alpha.
  EXPECT_NE(pixels[4 * 32 + 3] >> 24, 0u);  // the grey frame is opaque
  o.LoadLogo();                             // loading again replaces the list
  EXPECT_EQ(o.m_ilLogo.GetImageCount(), 1);
}

}  // namespace
