// How filling the font list grows with the number of installed faces: the system's faces plus the
// first N font files of the folder in PLUMORA_BENCH_FONTS. bench/controls/font-faces makes such a
// folder from Debian's font packages, in a scratch fontconfig setup; without it only the system's
// faces are measured.

#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QDirIterator>
#include <QListView>
#include <QStringList>
#include <cstdlib>  // std::getenv

#include "ui/font_combo.h"

namespace {

QStringList FontFiles(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, {"*.ttf", "*.otf", "*.t1", "*.woff", "*.woff2"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(it.next());
  files.sort();
  return files;
}

const QStringList& Extras() {
  static const QStringList files = std::getenv("PLUMORA_BENCH_FONTS")
                                       ? FontFiles(QString::fromLocal8Bit(std::getenv("PLUMORA_BENCH_FONTS")))
                                       : QStringList();
  return files;
}

// Makes the current configuration the fonts under /usr/share/fonts plus the first `extra` extra files,
// added file by file: a configuration of our own has no cache folder to write to.
void InstallFaces(int extra) {
  FcConfig* config = FcConfigCreate();
  QStringList files = FontFiles(QStringLiteral("/usr/share/fonts")) + Extras().mid(0, extra);
  for (const QString& file : files)
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.toUtf8().constData()));
  FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // the current configuration holds its own reference
}

void BM_FillFontCombo(benchmark::State& state) {
  InstallFaces(static_cast<int>(state.range(0)));
  const FcFontSet* faces = FcConfigGetFonts(nullptr, FcSetApplication);
  const int installed = faces ? faces->nfont : 0;
  int listed = 0;
  for (auto _ : state) {
    CFontCombo combo;
    combo.PreSubclassWindow();
    listed = combo.count();
    benchmark::DoNotOptimize(listed);
  }
  state.counters["faces"] = installed;
  state.counters["listed"] = listed;
  state.SetComplexityN(installed);
}

// Opening the drop-down the first time, which draws the visible names each in its own face. Qt knows
// only the faces of the configuration it started with, so this runs on the process's configuration
// (with FONTCONFIG_FILE as font-faces sets it, the system's faces and all extra ones).
void BM_OpenFontList(benchmark::State& state) {
  for (auto _ : state) {
    CFontCombo combo;
    combo.PreSubclassWindow();
    combo.show();
    combo.showPopup();
    combo.view()->repaint();
    combo.hidePopup();
    benchmark::DoNotOptimize(combo.count());
  }
}
BENCHMARK(BM_OpenFontList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  auto* fill = benchmark::RegisterBenchmark("BM_FillFontCombo", BM_FillFontCombo);
  fill->Arg(0)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
  for (int extra : {100, 200, 400, 800, 1600})
    if (extra <= Extras().size()) fill->Arg(extra);
  if (Extras().size() > 0) fill->Arg(static_cast<int>(Extras().size()));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
