/*
 * Exercises the drawing layer from its integer scaling up to whole images. Raster contexts are
 * drawn on and then read back pixel by pixel or saved as PNG, while a recording context turns
 * calls into text lines that are compared in order. Pens, brushes, fonts and bitmaps are created
 * by free functions, selected into a context, and deselected before they are deleted. A count of
 * live objects shows whether creation and deletion balance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/drawing/image_list_drawing.h"
#include "platform/drawing/raster_device_context.h"
#include "platform/drawing/recording_device_context.h"
#include "preview/preview_renderer.h"
#include "tests/support/scratch_folder.h"

namespace {

using ::testing::ElementsAre;

TEST(MulDiv, RoundsHalfAwayFromZero) {
  struct Case {
    int a, b, c, result;
  };
  // Halves move away from zero: 3 * 1 / 2 = 1.5 gives 2, and -1.5 gives -2. 11 * 96 / 72 = 14.67
  // gives 15. A zero divisor or a result beyond 32 bits gives -1. The last case gives 2147483647
  // because only the result has to fit, so the product must be formed in a wider type.
  for (const Case& c : {Case{20, 96, 72, 27}, Case{12, 96, 72, 16}, Case{11, 96, 72, 15}, Case{3, 1, 2, 2},
                        Case{-3, 1, 2, -2}, Case{3, -1, 2, -2}, Case{-3, -1, -2, -2}, Case{5, 5, 0, -1},
                        Case{2147483647, 2, 1, -1}, Case{2147483647, 2, 2, 2147483647}})
    EXPECT_EQ(platform::MulDiv(c.a, c.b, c.c), c.result) << c.a << " " << c.b << " " << c.c;
}

TEST(ScaleTo96Dpi, BringsHeightsBackToNinetySixDotsPerInch) {
  EXPECT_EQ(preview::ScaleTo96Dpi(27, 96), 27);
  // 40 * 96 / 144 = 26.67, which rounds to 27; at 96 dpi the height comes back unchanged.
  EXPECT_EQ(preview::ScaleTo96Dpi(40, 144), 27);
  EXPECT_EQ(preview::ScaleTo96Dpi(33, 120), 26);  // 26.4
  EXPECT_EQ(preview::ScaleTo96Dpi(25, 192), 13);  // 12.5 rounds up
}

TEST(DrawingObjects, AreCountedUntilFreedAndStockObjectsStay) {
  // The count is compared with this starting value, so objects that were already alive do not
  // disturb the test.
  const int live = platform::LiveDrawingObjects();
  HPEN pen = platform::CreatePen(PS_INSIDEFRAME, 2, 0x00010203);
  HBRUSH brush = platform::CreateSolidBrush(0x00040506);
  HFONT font = platform::CreateFontIndirect(LogFont{-10, FW_BOLD, u"An Exceedingly Long Face Name For A Font"});
  // The name is cut to 31 characters, which leaves room for the terminator in the 32-character
  // face name field of a Windows LOGFONT.
  EXPECT_EQ(font->logFont.lfFaceName, u"An Exceedingly Long Face Name F");
  EXPECT_EQ(platform::LiveDrawingObjects(), live + 3);
  EXPECT_TRUE(platform::DeleteObject(pen));
  EXPECT_TRUE(platform::DeleteObject(brush));
  EXPECT_TRUE(platform::DeleteObject(font));
  // Stock objects are shared, so deleting one is refused and the count stays as it was.
  EXPECT_FALSE(platform::DeleteObject(platform::GetNullPen()));
  EXPECT_FALSE(platform::DeleteObject(platform::GetSystemFont()));
  EXPECT_EQ(platform::LiveDrawingObjects(), live);
}

TEST(RasterDeviceContext, FillsExcludeTheirRightAndBottomEdges) {
  RasterDeviceContext dc(20, 10, 120);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 120);
  // The rectangle runs from (2,2) to (6,5) and paints x 2 to 5 and y 2 to 4. The checks below take
  // both corners of that area and then one pixel past the right and bottom edges, where the white
  // of a new context remains.
  dc.FillSolidRect(RECT{2, 2, 6, 5}, RGB(10, 20, 30));
  EXPECT_EQ(dc.GetPixel(2, 2), RGB(10, 20, 30));
  EXPECT_EQ(dc.GetPixel(5, 4), RGB(10, 20, 30));
  EXPECT_EQ(dc.GetPixel(6, 4), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));
  // x = 20 is just outside a context 20 pixels wide, and reading there gives the invalid colour
  // value instead of a pixel.
  EXPECT_EQ(dc.GetPixel(20, 0), 0xFFFFFFFFu);
}

TEST(RasterDeviceContext, RoundRectOutlinesWithThePenAndFillsWithTheBrush) {
  RasterDeviceContext dc(40, 40);
  HPEN pen = platform::CreatePen(PS_INSIDEFRAME, 3, RGB(200, 0, 0));
  HBRUSH brush = platform::CreateSolidBrush(RGB(0, 0, 200));
  HPEN oldPen = dc.SelectObject(pen);
  HBRUSH oldBrush = dc.SelectObject(brush);
  // With PS_INSIDEFRAME the 3-pixel pen covers x 5 to 7 on the left and ends at x 34 on the right,
  // because 35 is excluded. The brush fills from x 8 on. Row 20 is far from the rounded corners,
  // so they do not affect these checks.
  dc.RoundRect(5, 5, 35, 35, 4, 4);
  EXPECT_EQ(dc.GetPixel(4, 20), RGB(255, 255, 255));  // outside
  EXPECT_EQ(dc.GetPixel(5, 20), RGB(200, 0, 0));      // the frame lies inside the rectangle
  EXPECT_EQ(dc.GetPixel(7, 20), RGB(200, 0, 0));
  EXPECT_EQ(dc.GetPixel(8, 20), RGB(0, 0, 200));
  EXPECT_EQ(dc.GetPixel(34, 20), RGB(200, 0, 0));
  EXPECT_EQ(dc.GetPixel(35, 20), RGB(255, 255, 255));
  // Without a pen no outline covers the edge, so the corner pixel itself has the brush colour.
  // Zero corner sizes keep that corner square.
  dc.SelectObject(platform::GetNullPen());
  dc.RoundRect(10, 10, 20, 20, 0, 0);
  EXPECT_EQ(dc.GetPixel(10, 10), RGB(0, 0, 200));
  // The previous objects go back in first, since a pen or brush must not be deleted while a
  // context still has it selected.
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  platform::DeleteObject(pen);
  platform::DeleteObject(brush);
}

// The placeholder path: copy what is beneath, draw the masked image over it, stretch it back.
TEST(RasterDeviceContext, DrawImageScaledKeepsTheBackgroundUnderMaskedPixels) {
  // Silver lies on the diagonal and black on the other two pixels. The picture stores colours with
  // an alpha byte, 0xFFC0C0C0, while the mask colour given to Add has none, 0x00C0C0C0.
  Bitmap picture{2, 2, 24, {0xFFC0C0C0u, 0xFF000000u, 0xFF000000u, 0xFFC0C0C0u}};
  ImageList list;
  ASSERT_TRUE(list.Create(2, 2, ImageList::kColor32 | ImageList::kMask, 0, 1));
  ASSERT_EQ(list.Add(&picture, 0x00C0C0C0), 0);
  RasterDeviceContext dc(20, 20);
  dc.FillSolidRect(RECT{0, 0, 20, 20}, RGB(0, 200, 0));
  // Taken after the list and context exist, so the comparison below covers just the temporary
  // objects of DrawImageScaled.
  const int live = platform::LiveDrawingObjects();
  // The 2 x 2 image grows to 8 x 8 at (4,4), so each source pixel covers a 4 x 4 block: x 4 to 7
  // and 8 to 11, and the same for y. (5,5) falls in the first silver block and (10,5) in a black
  // one.
  preview::DrawImageScaled(dc, 4, 4, 8, 8, list, 0, 2, 2, preview::kKeepBackground);
  EXPECT_EQ(platform::LiveDrawingObjects(), live);
  EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 200, 0));  // masked: the green beneath
  EXPECT_EQ(dc.GetPixel(10, 5), RGB(0, 0, 0));   // top right quarter
  EXPECT_EQ(dc.GetPixel(5, 10), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetPixel(10, 10), RGB(0, 200, 0));
  EXPECT_EQ(dc.GetPixel(12, 12), RGB(0, 200, 0));  // outside the target
  // With a colour in place of kKeepBackground, masked pixels take that colour and not what lies
  // beneath.
  preview::DrawImageScaled(dc, 0, 0, 2, 2, list, 0, 2, 2, RGB(9, 9, 9));
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(9, 9, 9));
}

TEST(RasterDeviceContext, DrawsTextInTheTextColourWithinItsRectangle) {
  RasterDeviceContext dc(120, 30);
  HFONT font = platform::CreateFontIndirect(LogFont{-20, FW_BOLD, u"Arial"});
  HFONT old = dc.SelectObject(font);
  dc.SetTextColor(RGB(255, 0, 0));
  dc.SetBkMode(TRANSPARENT);
  // DT_NOPREFIX makes each ampersand a drawn character instead of a mark that underlines the next
  // one.
  dc.DrawText(u"&&& W", RECT{0, 0, 60, 30}, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // Only pixels of exactly the text colour count, so blended glyph edges are left out. The split
  // at x = 60 is the right edge of the text rectangle; the context goes on to 120, so text running
  // over it would show up.
  int red = 0;
  int redOutside = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x)
      if (dc.GetPixel(x, y) == RGB(255, 0, 0)) (x < 60 ? red : redOutside)++;
  EXPECT_GT(red, 20);
  EXPECT_EQ(redOutside, 0);
  dc.SelectObject(old);
  platform::DeleteObject(font);
}

TEST(RasterDeviceContext, SavesAPngWithItsResolution) {
  const testing_support::ScratchFolder scratch("plumora-drawing");
  const std::filesystem::path path = scratch.Path() + "/test.png";
  RasterDeviceContext dc(3, 2, 144);
  ASSERT_TRUE(dc.SavePng(path.string()));
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // 33 bytes are the 8-byte PNG signature and the 25-byte IHDR chunk, so a file that stops after
  // its header fails here.
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // pHYs: 144 dpi is 5669 pixels per metre.
  EXPECT_NE(bytes.find(std::string("pHYs\x00\x00\x16\x25\x00\x00\x16\x25\x01", 13)), std::string::npos);
  std::string error;
  EXPECT_FALSE(dc.SavePng("/nonexistent-folder/out.png", &error));
  EXPECT_FALSE(error.empty());
}

// Memory contexts write into the log of the context they were made from, with their name as a
// prefix. ElementsAre fixes the order and number of lines, so it also shows that creating and
// deleting the bitmap adds none.
TEST(RecordingDeviceContext, LogsMemoryContextsUnderTheirOwnNames) {
  RecordingDeviceContext dc;
  HDC first = platform::CreateCompatibleDC(&dc);
  HDC second = platform::CreateCompatibleDC(&dc);
  HBITMAP bitmap = platform::CreateCompatibleBitmap(&dc, 4, 3);
  first->SelectObject(bitmap);
  second->BitBlt(1, 2, 3, 4, first, 5, 6, SRCCOPY);
  // Selecting null releases the bitmap from the memory context before it is deleted.
  first->SelectObject(static_cast<HBITMAP>(nullptr));
  platform::DeleteObject(bitmap);
  platform::DeleteDC(second);
  platform::DeleteDC(first);
  EXPECT_THAT(dc.Lines(), ElementsAre("CreateCompatibleDC mem", "CreateCompatibleDC mem2",
                                      "mem: SelectObject bitmap 4x3", "mem2: BitBlt (1,2) 3x4 from mem (5,6) srccopy",
                                      "mem: SelectObject bitmap none", "mem2: DeleteDC", "mem: DeleteDC"));
  EXPECT_EQ(dc.SelectObject(bitmap), nullptr);  // a screen context takes no bitmap
}

}  // namespace
