#include <gtest/gtest.h>

#include <cstdlib>

#include "core/quorvex_extension.h"
#include "platform/drawing/gui_application.h"
#include "platform/drawing/raster_device_context.h"

namespace {

// Qt frees its font configuration only with the application object, which must go before main ends.
class ReleaseQt : public ::testing::Environment {
 public:
  void TearDown() override { platform::ReleaseGuiApplication(); }
};
::testing::Environment* const kReleaseQt = ::testing::AddGlobalTestEnvironment(new ReleaseQt);

// Counts the pixels of a rectangle within a small distance of colour (antialiased glyph edges).
int CountNear(const RasterDeviceContext& dc, const RECT& r, ColorRef colour, int tolerance) {
  int count = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      ColorRef p = dc.GetPixel(x, y);
      if (std::abs(GetRValue(p) - GetRValue(colour)) <= tolerance &&
          std::abs(GetGValue(p) - GetGValue(colour)) <= tolerance &&
          std::abs(GetBValue(p) - GetBValue(colour)) <= tolerance)
        ++count;
    }
  return count;
}

class DefaultPreview : public ::testing::Test {
 protected:
  void SetUp() override {
    const RECT rect{0, 0, 320, 340};
    m_object.Draw(&m_dc, &rect);
  }
  CQuorvexExtension m_object;
  RasterDeviceContext m_dc{320, 340};
};

TEST_F(DefaultPreview, PixelsHaveTheColoursTheGeometryPredicts) {
  struct Probe {
    int x, y;
    ColorRef colour;
    const char* what;
  };
  for (const Probe& p : {
           Probe{2, 2, 0x00FEF3E5, "background outside the shadows"},
           Probe{305, 200, 0x00F2E3CE, "dark shadow right of the card (303..308)"},
           Probe{160, 325, 0x00F2E3CE, "dark shadow below the card (323..328)"},
           Probe{14, 180, 0x00FFFFFA, "light shadow left of the card (12..17)"},
           Probe{160, 14, 0x00FFFFFA, "light shadow above the card"},
           Probe{17, 180, 0x00FEDFCC, "the card's one-pixel outline"},
           Probe{18, 180, 0x00FEF3E5, "the card inside its outline"},
           Probe{60, 214, 0x00FEF3E5, "the card between artist and buttons"},
           Probe{125, 90, 0x00F2E3CE, "the cover"},
           Probe{200, 285, 0x00ECDCC7, "progress track"},
           Probe{80, 285, 0x00FE875C, "progress played (51..123)"},
           Probe{122, 288, 0x00FE875C, "last played pixel"},
           Probe{123, 288, 0x00ECDCC7, "first unplayed pixel"},
           Probe{160, 318, 0x00F4E5D2, "edge bar"},
       })
    EXPECT_EQ(m_dc.GetPixel(p.x, p.y), p.colour) << p.what;
}

// The placeholder picture is stretched from 32 to 39 pixels at (140, 70); its silver inside shows the
// cover beneath, its frame is grey.
TEST_F(DefaultPreview, PlaceholderPictureIsMaskedOverTheCover) {
  EXPECT_EQ(m_dc.GetPixel(152, 82), 0x00F2E3CEu);
  const ColorRef frame = m_dc.GetPixel(145, 75);
  EXPECT_EQ(GetRValue(frame), GetGValue(frame));
  EXPECT_EQ(GetGValue(frame), GetBValue(frame));
  EXPECT_LT(GetRValue(frame), 160);
}

TEST_F(DefaultPreview, ButtonsShowTheirGlyphs) {
  // The repeat glyph in the control colour inside its button, the play glyph in the background colour
  // on the played colour; a button without glyph would hold neither.
  EXPECT_GT(CountNear(m_dc, RECT{56, 232, 79, 255}, 0x00FE875C, 8), 30);
  EXPECT_GT(CountNear(m_dc, RECT{145, 229, 174, 258}, 0x00FEF3E5, 8), 30);
  EXPECT_GT(CountNear(m_dc, RECT{145, 229, 174, 258}, 0x00FE875C, 8), 30);
  // Title text in the control colour.
  EXPECT_GT(CountNear(m_dc, RECT{51, 139, 269, 173}, 0x00FE875C, 8), 100);
}

TEST(PresetPreview, FollowsThePresetColours) {
  CQuorvexExtension object;
  object.m_settings.m_nPreset = 1;
  object.ApplyPreset(1);
  RasterDeviceContext dc(320, 340);
  const RECT rect{0, 0, 320, 340};
  object.Draw(&dc, &rect);
  EXPECT_EQ(dc.GetPixel(2, 2), object.m_settings.m_clrBackground);
  EXPECT_EQ(dc.GetPixel(200, 285), object.m_settings.m_clrProgressTrack);
  EXPECT_EQ(dc.GetPixel(80, 285), object.m_settings.m_clrProgressActive);
}

}  // namespace

namespace {

TEST(ExtremePreview, PaintsWithoutFailing) {
  CQuorvexExtension object;
  PlayerSettings& s = object.m_settings;
  s.m_nFontSize = s.m_nBorderWidth = s.m_nBorderRadius = s.m_nControlSize = s.m_nProgressThickness = 2147483647;
  s.m_nPadding = -2147483647 - 1;
  RasterDeviceContext dc(320, 340);
  const RECT rect{0, 0, 320, 340};
  object.Draw(&dc, &rect);
  EXPECT_EQ(dc.GetPixel(1, 1), s.m_clrBackground);
}

}  // namespace
