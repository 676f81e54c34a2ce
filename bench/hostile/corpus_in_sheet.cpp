// Hostile files dropped on a running property sheet, as a user's downloads would be: a corpus of
// mutated audio files (each a copy of a tagged seed with random bytes changed, runs of bytes repeated,
// cut or inserted, and 32-bit fields set to extremes), two files of MP4 boxes nested 60,000 and
// 200,000 deep and a gigabyte of zeros named .mp3, in batches of 1,000 through the playlist page's
// import. While they are read, a key event is posted to the list every 10 ms and the time until it
// arrives is recorded. Prints the rows added, the files refused, the longest wait of a key and the
// time taken; a crash or a hang shows as this program dying or never ending.
// PLUMORA_CORPUS_FILES sets the corpus size (default 2,000; the goal is stated for 20,000), and
// scratch files go below PLUMORA_BENCH_DIR. Goals: no crash, no hang, every key within 100 ms.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/first_paint.h"
#include "core/quorvex_extension.h"
#include "platform/drawing/gui_application.h"
#include "tests/support/audio_files.h"
#include "ui/plumora_dlg.h"
#include "ui/track_list_editor.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A few changes of the kinds that break parsers: flipped bytes, extreme 32-bit sizes, runs repeated,
// cut out or inserted.
std::string Mutate(std::string bytes, std::mt19937_64& random) {
  const int changes = 1 + static_cast<int>(random() % 12);
  for (int c = 0; c < changes && !bytes.empty(); ++c) {
    const std::size_t at = random() % bytes.size();
    switch (random() % 6) {
      case 0:
        bytes[at] = static_cast<char>(random());
        break;
      case 1:
        bytes[at] ^= static_cast<char>(1 << (random() % 8));
        break;
      case 2: {
        static constexpr std::uint32_t kExtremes[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFF, 8};
        const std::uint32_t v = kExtremes[random() % std::size(kExtremes)];
        for (int i = 0; i < 4 && at + i < bytes.size(); ++i) bytes[at + i] = static_cast<char>(v >> (24 - 8 * i));
        break;
      }
      case 3:
        bytes.insert(at, bytes.substr(at, random() % 512));
        break;
      case 4:
        bytes.erase(at, random() % 512);
        break;
      default: {
        std::string noise(random() % 64, '\0');
        for (char& b : noise) b = static_cast<char>(random());
        bytes.insert(at, noise);
      }
    }
  }
  return bytes;
}

void WriteNestedBoxes(const std::string& path, int depth) {
  std::string bytes(
      "\0\0\0\x10"
      "ftypM4A \0\0\0\0",
      16);
  for (int i = 0; i < depth; ++i) {
    const std::uint32_t size = 8u * static_cast<std::uint32_t>(depth - i);
    for (int b = 3; b >= 0; --b) bytes += static_cast<char>(size >> (8 * b));
    bytes += i % 2 ? "udta" : "moov";
  }
  Write(path, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    std::printf("Usage: bench_hostile_corpus   (PLUMORA_CORPUS_FILES=N, PLUMORA_BENCH_DIR=DIR)\n");
    return std::string(argv[1]) == "--help" ? 0 : 2;
  }
  const char* count = std::getenv("PLUMORA_CORPUS_FILES");
  const int files = count ? std::atoi(count) : 2000;
  const char* base = std::getenv("PLUMORA_BENCH_DIR");
  const std::string dir = (fs::path(base ? base : fs::temp_directory_path().string()) / "plumora-corpus").string();
  fs::remove_all(dir);
  fs::create_directories(dir + "/seeds");
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  std::vector<std::string> seeds;
  for (const char* format : {"mp3", "m4a", "flac", "ogg", "opus", "wav"}) {
    const std::string seed = dir + "/seeds/seed." + format;
    testing_support::MakeAudio(seed, 1.0, {"Seed Title", "Seed Artist", "Album Artist"});
    testing_support::AttachPicture(seed, testing_support::FakePng(std::string(3000, 'p')));
    seeds.push_back(Read(seed));
  }
  const char* formats[] = {"mp3", "m4a", "flac", "ogg", "opus", "wav"};
  std::mt19937_64 random(20270103);
  std::vector<std::vector<QString>> batches(1);
  for (int i = 0; i < files; ++i) {
    if (batches.back().size() == 1000) batches.emplace_back();
    const std::size_t kind = static_cast<std::size_t>(i) % seeds.size();
    const std::string path =
        dir + "/corpus/" + std::to_string(i / 1000) + "/" + std::to_string(i) + "." + formats[kind];
    fs::create_directories(fs::path(path).parent_path());
    Write(path, Mutate(seeds[kind], random));
    batches.back().push_back(QString::fromStdString(path));
  }
  std::vector<QString> worst;
  for (int depth : {60000, 200000}) {
    worst.push_back(QString::fromStdString(dir + "/deep" + std::to_string(depth) + ".m4a"));
    WriteNestedBoxes(worst.back().toStdString(), depth);
  }
  worst.push_back(QString::fromStdString(dir + "/zeros.mp3"));
  std::ofstream(worst.back().toStdString());
  fs::resize_file(worst.back().toStdString(), std::uintmax_t{1} << 30);
  batches.push_back(worst);

  platform::EnsureGuiApplication();
  CQuorvexExtension object;
  object.m_settings.m_arrPlaylist.clear();
  int rows = 0;
  int refused = 0;
  Clock::duration longestKey{};
  Clock::duration taken{};
  // Message boxes after a batch list what was refused; they are read and closed as a user would.
  QTimer boxes;
  QObject::connect(&boxes, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      const QString text = box->text();
      const int n = text.startsWith("These ") ? text.section(' ', 1, 1).toInt() : text.startsWith("This file") ? 1 : 0;
      refused += n;
      box->accept();
    }
  });
  boxes.start(20);
  // A posted key, timed from its posting until the list's filter sees it arrive.
  struct KeyClock : QObject {
    Clock::time_point posted;
    bool waiting = false;
    Clock::duration* longest = nullptr;
    bool eventFilter(QObject*, QEvent* event) override {
      if (waiting && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F13) {
        waiting = false;
        *longest = std::max(*longest, Clock::now() - posted);
        return true;
      }
      return false;
    }
  } keys;
  keys.longest = &longestKey;
  AfterFirstPaint<CPlumoraDlg> painted([&](CPlumoraDlg* page) {
    QTreeWidget* list = page->m_listTracks.GetWidget();
    list->installEventFilter(&keys);
    QTimer poster;
    QObject::connect(&poster, &QTimer::timeout, [&] {
      if (keys.waiting) return;
      keys.waiting = true;
      keys.posted = Clock::now();
      QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, Qt::Key_F13, Qt::NoModifier));
    });
    poster.start(10);
    TrackListEditor* editor = nullptr;
    for (QObject* child : list->children())
      if (auto* e = dynamic_cast<TrackListEditor*>(child)) editor = e;
    const Clock::time_point start = Clock::now();
    for (const std::vector<QString>& batch : batches) {
      editor->ImportFiles(QStringList(batch.begin(), batch.end()), list->topLevelItemCount());
      std::fprintf(stderr, "%d rows, %d refused\n", list->topLevelItemCount(), refused);
    }
    taken = Clock::now() - start;
    rows = list->topLevelItemCount();
    poster.stop();
    page->GetParentSheet()->reject();
  });
  object.Properties(nullptr);
  const int total = files + static_cast<int>(worst.size());
  std::printf("files: %d (%d mutated, 2 nested boxes, 1 GB of zeros)\nrows added: %d\nrefused: %d\n", total, files,
              rows, refused);
  std::printf("longest wait of a key: %.1f ms\ntime: %.1f s\n",
              std::chrono::duration<double, std::milli>(longestKey).count(),
              std::chrono::duration<double>(taken).count());
  fs::remove_all(dir);
  return rows + refused == total ? 0 : 1;
}
