/*
 * Measures what the drawing layer adds to painting the widget. One benchmark paints through
 * RasterDeviceContext, one replays the same calls directly on QPainter, and a third runs both in
 * turn and reports their ratio. The replay's call list comes from a single Draw into a
 * RecordingDeviceContext when the replay object is built, so its timings leave out the work Draw
 * does to decide what to paint. Icon glyph lookups are timed separately.
 */
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <map>
#include <tuple>

#include "core/quorvex_extension.h"
#include "icons/icon_glyphs.h"
#include "platform/drawing/raster_device_context.h"
#include "platform/drawing/recording_device_context.h"

namespace {

// Paints of the default widget into the raster context, the way the canvas repaints it.
void BM_DrawRaster(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  CQuorvexExtension object;
  RasterDeviceContext dc(width, height);
  const RECT rect{0, 0, width, height};
  for (auto _ : state) {
    object.Draw(&dc, &rect);
    benchmark::DoNotOptimize(dc.GetPixel(1, 1));
  }
}

// The same paint without our layer: the recorded calls replayed straight on QPainter, with the same
// font caching, antialiasing and placeholder round trip.
class QPainterReplay {
 public:
  QPainterReplay(CQuorvexExtension& object, int width, int height)
      : m_image(width, height, QImage::Format_RGB32),
        m_block(object.m_nLogoWidth, object.m_nLogoHeight, QImage::Format_RGB32) {
    RecordingDeviceContext recorder;
    const RECT rect{0, 0, width, height};
    object.Draw(&recorder, &rect);
    m_calls = recorder.Calls();
    const auto logo = object.m_ilLogo.ImagePixels(0);
    // This QImage only wraps the pixel buffer, at four bytes per pixel; copy() gives m_logo its
    // own memory, so it stays valid after the local logo is gone.
    m_logo = QImage(reinterpret_cast<const uchar*>(logo.data()), object.m_nLogoWidth, object.m_nLogoHeight,
                    object.m_nLogoWidth * 4, QImage::Format_ARGB32)
                 .copy();
    m_image.fill(Qt::white);
  }

  QRgb Paint() {
    QPainter p(&m_image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // A call whose op matches no branch below is passed over without work. If Draw starts to
    // record another kind of call, it needs a branch here, or the replay does less than the layer
    // and the ratio rises.
    for (const DrawCall& c : m_calls) {
      const QRect r(c.rect.left, c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top);
      if (c.op == "FillSolidRect") {
        p.fillRect(r, Colour(c.color));
      } else if (c.op == "RoundRect") {
        // A stroke is centred on its path, so the path moves inwards: a frame pen 4 wide gets an
        // inset of 2 and covers pixels 0 to 4 from the edge. The corner radii shrink by the same
        // amount, so a cornerWidth of 10 gives 5 - 2 = 3.
        const double inset = c.pen.style == PS_NULL ? 0 : c.pen.style == PS_SOLID ? 0.5 : c.pen.width / 2.0;
        if (c.pen.style == PS_NULL) {
          p.setPen(Qt::NoPen);
        } else {
          QPen pen(Colour(c.pen.color));
          pen.setWidthF(c.pen.width);
          p.setPen(pen);
        }
        p.setBrush(Colour(c.brush.color));
        p.drawRoundedRect(QRectF(r).adjusted(inset, inset, -inset, -inset), c.cornerWidth / 2.0 - inset,
                          c.cornerHeight / 2.0 - inset);
      } else if (c.op == "DrawText") {
        // The key holds just the fields the font is built from; a further field used below must
        // join it, or different fonts would share an entry.
        auto key = std::make_tuple(c.font.lfFaceName, c.font.lfHeight, c.font.lfWeight);
        auto found = m_fonts.find(key);
        if (found == m_fonts.end()) {
          QFont font(QString::fromStdU16String(c.font.lfFaceName));
          // Relies on lfHeight being negative, the GDI form for a character height in pixels: -16
          // gives a 16 pixel font.
          font.setPixelSize(-c.font.lfHeight);
          font.setWeight(static_cast<QFont::Weight>(c.font.lfWeight));
          found = m_fonts.emplace(key, std::make_pair(font, QFontMetricsF(font))).first;
        }
        QString text = QString::fromStdU16String(c.text);
        if (c.format & DT_END_ELLIPSIS) text = found->second.second.elidedText(text, Qt::ElideRight, r.width());
        const int align = (c.format & DT_CENTER)  ? Qt::AlignHCenter
                          : (c.format & DT_RIGHT) ? Qt::AlignRight
                                                  : Qt::AlignLeft;
        p.setFont(found->second.first);
        p.setPen(Colour(c.color));
        p.drawText(r, Qt::TextSingleLine | Qt::AlignVCenter | align, text);
      } else if (c.op == "BitBlt") {
        // The painter on m_image is closed while that image serves as the source for m_block.
        // Reopening it resets its state, so the render hints are set again; pen, brush and font
        // are set by the branches that use them.
        p.end();
        QPainter b(&m_block);
        b.setCompositionMode(QPainter::CompositionMode_Source);
        b.drawImage(QPoint(0, 0), m_image, QRect(c.source.left, c.source.top, m_block.width(), m_block.height()));
        b.setCompositionMode(QPainter::CompositionMode_SourceOver);
        b.drawImage(QPoint(0, 0), m_logo);
        b.end();
        p.begin(&m_image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      } else if (c.op == "StretchBlt") {
        // Scales the block last filled by BitBlt, so that call must come earlier in the list. The
        // save and restore keep the Source mode from reaching later calls, which need normal
        // blending.
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(r, m_block);
        p.restore();
      }
    }
    p.end();
    return m_image.pixel(1, 1);
  }

 private:
  static QColor Colour(ColorRef c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

  QImage m_image;
  QImage m_block;
  QImage m_logo;
  std::vector<DrawCall> m_calls;
  std::map<std::tuple<WideString, int, int>, std::pair<QFont, QFontMetricsF>> m_fonts;
};

void BM_ReplayOnQPainter(benchmark::State& state) {
  RasterDeviceContext application(1, 1);  // makes the Qt application object
  CQuorvexExtension object;
  QPainterReplay replay(object, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(replay.Paint());
}

// Sorts its own copy, so the caller's order is kept. An even count gives the upper of the two
// middle values: 1, 2, 3, 4 yields 3.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Our paint and the bare replay alternate, so that a busy machine slows both alike; the counters are
// medians over all pairs.
void BM_LayerOverhead(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  CQuorvexExtension object;
  // Comes before the replay because creating it also makes the Qt application object that drawing
  // text needs.
  RasterDeviceContext dc(width, height);
  QPainterReplay replay(object, width, height);
  const RECT rect{0, 0, width, height};
  std::vector<double> ours, bare, ratios;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    object.Draw(&dc, &rect);
    benchmark::DoNotOptimize(dc.GetPixel(1, 1));
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(replay.Paint());
    const auto t2 = Clock::now();
    const double a = std::chrono::duration<double, std::micro>(t1 - t0).count();
    const double b = std::chrono::duration<double, std::micro>(t2 - t1).count();
    ours.push_back(a);
    bare.push_back(b);
    // The ratio is taken per pair, not from the two medians: pairs 10/5, 12/4 and 20/10 give a
    // median ratio of 2, while the medians 12 and 5 would give 2.4.
    ratios.push_back(a / b);
  }
  state.counters["layer_us"] = Median(ours);
  state.counters["qpainter_us"] = Median(bare);
  state.counters["ratio"] = Median(ratios);
}

// The reported time covers all five lookups together, not one.
void BM_FiveGlyphLookups(benchmark::State& state) {
  CQuorvexExtension object;
  const PlayerSettings& s = object.m_settings;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LookupFontAwesomeGlyph(u"repeat"));
    benchmark::DoNotOptimize(LookupFontAwesomeGlyph(s.m_strPreviousIcon.c_str()));
    benchmark::DoNotOptimize(LookupFontAwesomeGlyph(s.m_strPlayIcon.c_str()));
    benchmark::DoNotOptimize(LookupFontAwesomeGlyph(s.m_strNextIcon.c_str()));
    benchmark::DoNotOptimize(LookupFontAwesomeGlyph(u"random"));
  }
}

// Medians over repetitions; the replay runs beside each paint so that the ratio compares like with like.
BENCHMARK(BM_DrawRaster)
    ->Args({320, 340})
    ->Args({1280, 1360})
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayOnQPainter)
    ->Args({320, 340})
    ->Args({1280, 1360})
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
// No repetitions here, since the counters are already medians within one run. The benchmark's own
// time is the sum of both paints, so read the counters instead.
BENCHMARK(BM_LayerOverhead)->Args({320, 340})->Args({1280, 1360})->MinTime(2.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiveGlyphLookups)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kNanosecond);

}  // namespace
