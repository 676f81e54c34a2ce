/*
 * Records drawing calls instead of painting them, each as a line of text and as a structured entry
 * with the drawing state at that moment. Overrides that change state call the base class first and
 * then Add, so the entry shows the new state. Memory contexts made by CreateCompatible share the
 * call list and the name counter with their creator, so calls from all of them stand in one list
 * in the order they were made. The name "dc" marks the main context and decides several cases
 * below.
 */
#include "platform/drawing/recording_device_context.h"

#include <utility>  // std::move

namespace {

// The order is left, top, right, bottom, so a box 100 wide and 20 high at the origin reads
// "(0,0,100,20)".
std::string RectText(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

std::string PointText(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::string ContextName(DeviceContext* context) {
  // A null source also ends up as a null cast, so the two cases are told apart afterwards: "null"
  // for no context, "other" for one of another kind.
  auto* recording = dynamic_cast<RecordingDeviceContext*>(context);
  if (recording != nullptr) return recording->Name();
  return context == nullptr ? "null" : "other";
}

}  // namespace

std::string DescribePen(const Pen& pen) {
  // Width and colour are left out, since a null pen draws with neither. Below, any style other
  // than PS_INSIDEFRAME reads as "solid".
  if (pen.style == PS_NULL) return "null";
  return std::string(pen.style == PS_INSIDEFRAME ? "insideframe " : "solid ") + std::to_string(pen.width) + " " +
         platform::ColorText(pen.color);
}

std::string DescribeBrush(const Brush& brush) { return brush.null ? "null" : platform::ColorText(brush.color); }

std::string DescribeFont(const LogFont& font) {
  return "\"" + platform::ToUtf8(font.lfFaceName) + "\" " + std::to_string(font.lfHeight) + " " +
         std::to_string(font.lfWeight);
}

// DT_LEFT is zero and cannot be tested, so "left" is what remains without the other two; center
// wins if both are set. DT_CENTER | DT_VCENTER | DT_SINGLELINE gives "center vcenter singleline".
// Flags not listed here leave no trace in the text.
std::string DescribeFormat(unsigned format) {
  std::string text = (format & DT_CENTER) ? "center" : (format & DT_RIGHT) ? "right" : "left";
  if (format & DT_VCENTER) text += " vcenter";
  if (format & DT_BOTTOM) text += " bottom";
  if (format & DT_SINGLELINE) text += " singleline";
  if (format & DT_NOPREFIX) text += " noprefix";
  if (format & DT_END_ELLIPSIS) text += " endellipsis";
  return text;
}

// Starts a new list and a counter at zero, which later memory contexts share.
RecordingDeviceContext::RecordingDeviceContext(int dpi)
    : RecordingDeviceContext(std::make_shared<std::vector<DrawCall>>(), std::make_shared<int>(0), "dc", dpi) {}

RecordingDeviceContext::RecordingDeviceContext(std::shared_ptr<std::vector<DrawCall>> calls,
                                               std::shared_ptr<int> memoryCount, std::string name, int dpi)
    : m_calls(std::move(calls)), m_memoryCount(std::move(memoryCount)), m_strName(std::move(name)), m_nDpi(dpi) {}

RecordingDeviceContext::~RecordingDeviceContext() {
  // Only memory contexts record their end, as in "mem: DeleteDC". The entry outlives the context
  // if another owner still shares the list.
  if (m_strName != "dc") Add("DeleteDC", {});
}

// Includes the calls of every context that shares the list, not just this one's.
std::vector<std::string> RecordingDeviceContext::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(m_calls->size());
  for (const DrawCall& call : *m_calls) lines.push_back(call.line);
  return lines;
}

DrawCall& RecordingDeviceContext::Add(const char* op, std::string details) {
  // The reference is good only until the next call is added, because a growing vector may move its
  // elements. Callers fill in their extra fields at once.
  DrawCall& call = m_calls->emplace_back();
  call.context = m_strName;
  call.op = op;
  call.pen = *GetCurrentPen();
  call.brush = *GetCurrentBrush();
  call.font = GetCurrentFont()->logFont;
  // The text colour is the default; calls with a colour of their own overwrite it through the
  // returned reference.
  call.color = GetTextColor();
  call.bkMode = GetBkMode();
  // The main context has no prefix, while others put their name first: "mem: SelectObject bitmap
  // 16x16". Without details no space trails the operation.
  call.line = (m_strName == "dc" ? std::string() : m_strName + ": ") + op + (details.empty() ? "" : " ") + details;
  return call;
}

platform::HPEN RecordingDeviceContext::SelectObject(platform::HPEN pen) {
  platform::HPEN old = DeviceContext::SelectObject(pen);
  // A null pen still goes to the base class but leaves no entry, as there is nothing to describe.
  // Brushes and fonts follow the same rule.
  if (pen != nullptr) Add("SelectObject", "pen " + DescribePen(*pen));
  return old;
}

platform::HBRUSH RecordingDeviceContext::SelectObject(platform::HBRUSH brush) {
  platform::HBRUSH old = DeviceContext::SelectObject(brush);
  if (brush != nullptr) Add("SelectObject", "brush " + DescribeBrush(*brush));
  return old;
}

platform::HFONT RecordingDeviceContext::SelectObject(platform::HFONT font) {
  platform::HFONT old = DeviceContext::SelectObject(font);
  if (font != nullptr) Add("SelectObject", "font " + DescribeFont(font->logFont));
  return old;
}

platform::HBITMAP RecordingDeviceContext::SelectObject(platform::HBITMAP bitmap) {
  // The main context takes no bitmap: the call changes nothing and leaves no entry.
  if (m_strName == "dc") return nullptr;
  platform::HBITMAP old = DeviceContext::SelectObject(bitmap);
  // Unlike a null pen, a null bitmap is recorded, as "bitmap none".
  Add("SelectObject", bitmap == nullptr ? "bitmap none" : "bitmap " + SizeText(bitmap->width, bitmap->height));
  return old;
}

ColorRef RecordingDeviceContext::SetTextColor(ColorRef color) {
  ColorRef old = DeviceContext::SetTextColor(color);
  Add("SetTextColor", platform::ColorText(color)).color = color;
  return old;
}

ColorRef RecordingDeviceContext::SetBkColor(ColorRef color) {
  ColorRef old = DeviceContext::SetBkColor(color);
  // Replaces the text colour that Add stored with the background colour just set.
  Add("SetBkColor", platform::ColorText(color)).color = color;
  return old;
}

int RecordingDeviceContext::SetBkMode(int mode) {
  int old = DeviceContext::SetBkMode(mode);
  // A mode that is neither of the two known ones is recorded as its number.
  Add("SetBkMode", mode == TRANSPARENT ? "transparent" : mode == OPAQUE ? "opaque" : std::to_string(mode));
  return old;
}

int RecordingDeviceContext::GetDeviceCaps(int index) const {
  // Both axes report the same resolution; every other index answers 0.
  return index == LOGPIXELSX || index == LOGPIXELSY ? m_nDpi : 0;
}

void RecordingDeviceContext::FillSolidRect(const RECT& rect, ColorRef color) {
  DrawCall& call = Add("FillSolidRect", RectText(rect) + " " + platform::ColorText(color));
  call.rect = rect;
  call.color = color;
}

void RecordingDeviceContext::FrameRect(const RECT& rect, platform::HBRUSH brush) {
  // No brush means no entry, but a brush marked null is recorded, with "null" as its description.
  if (brush == nullptr) return;
  DrawCall& call = Add("FrameRect", RectText(rect) + " " + DescribeBrush(*brush));
  call.rect = rect;
  call.color = brush->color;
}

void RecordingDeviceContext::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  RECT rect{left, top, right, bottom};
  // The corners are recorded as given, without putting them in order, so a reversed box stays
  // visible in the record.
  DrawCall& call = Add("RoundRect", RectText(rect) + " corner " + SizeText(cornerWidth, cornerHeight) + " pen " +
                                        DescribePen(*GetCurrentPen()) + " brush " + DescribeBrush(*GetCurrentBrush()));
  call.rect = rect;
  call.cornerWidth = cornerWidth;
  call.cornerHeight = cornerHeight;
}

int RecordingDeviceContext::DrawText(WideStringView text, const RECT& rect, unsigned format) {
  DrawCall& call =
      Add("DrawText", "\"" + platform::ToUtf8(text) + "\" " + RectText(rect) + " " + DescribeFormat(format) + " font " +
                          DescribeFont(GetCurrentFont()->logFont) + " text " + platform::ColorText(GetTextColor()) +
                          (GetBkMode() == TRANSPARENT ? " bk transparent" : " bk opaque"));
  call.rect = rect;
  call.format = format;
  call.text = WideString(text);
  // Nothing is measured: the box's own height stands in for the text height, so a box from 10 to
  // 30 answers 20 whatever the text.
  return rect.bottom - rect.top;
}

bool RecordingDeviceContext::BitBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX,
                                    int sourceY, std::uint32_t rop) {
  DrawCall& call = Add("BitBlt", PointText(x, y) + " " + SizeText(width, height) + " from " + ContextName(source) +
                                     " " + PointText(sourceX, sourceY) + (rop == SRCCOPY ? " srccopy" : " rop"));
  // Position and size become edges: 30x40 at (10,20) is stored as (10,20,40,60).
  call.rect = RECT{x, y, x + width, y + height};
  call.source = RECT{sourceX, sourceY, sourceX + width, sourceY + height};
  // A call without a source is recorded all the same and then answers false.
  return source != nullptr;
}

bool RecordingDeviceContext::StretchBlt(int x, int y, int width, int height, DeviceContext* source, int sourceX,
                                        int sourceY, int sourceWidth, int sourceHeight, std::uint32_t rop) {
  DrawCall& call = Add("StretchBlt", PointText(x, y) + " " + SizeText(width, height) + " from " + ContextName(source) +
                                         " " + PointText(sourceX, sourceY) + " " + SizeText(sourceWidth, sourceHeight) +
                                         (rop == SRCCOPY ? " srccopy" : " rop"));
  call.rect = RECT{x, y, x + width, y + height};
  // The source box uses its own size, so comparing it with call.rect shows the scaling.
  call.source = RECT{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight};
  return source != nullptr;
}

void RecordingDeviceContext::DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels) {
  // An empty size or too few pixels leaves no entry. The pixel values themselves are not recorded.
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) return;
  Add("DrawPixels", PointText(x, y) + " " + SizeText(width, height)).rect = RECT{x, y, x + width, y + height};
}

DeviceContext* RecordingDeviceContext::CreateCompatible() {
  // The counter is shared and never goes down here, so names are not used again after a context
  // ends: "mem", then "mem2", "mem3".
  ++*m_memoryCount;
  std::string name = *m_memoryCount == 1 ? "mem" : "mem" + std::to_string(*m_memoryCount);
  // Recorded under the creator's name, with the new context's name as the detail, ahead of
  // anything the new one records.
  Add("CreateCompatibleDC", name);
  // The caller owns the new context and ends it with delete, which adds its DeleteDC entry.
  return new RecordingDeviceContext(m_calls, m_memoryCount, name, m_nDpi);
}
