// Runs widget tests offscreen on two screens side by side, the primary one at 96 and the second at
// 120 dots per inch. Qt's own scaling is off, so widgets see each screen's dots per inch themselves.
// A modal loop that a test never closes would hang: a watchdog ends the run instead.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/ui_language.h"

namespace {

constexpr unsigned kWatchdogSeconds = 60;

void OnWatchdog(int) {
  static const char message[] = "watchdog: a test did not finish (an open modal loop?)\n";
  (void)!write(STDERR_FILENO, message, sizeof message - 1);
  _exit(3);
}

class Watchdog : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { alarm(kWatchdogSeconds); }
  void OnTestEnd(const testing::TestInfo&) override { alarm(0); }
};

// Qt's raster engine fills large areas on its pool's threads. The application ends them on leaving, but a
// thread still tearing itself down then holds its last thread data only in its registers, which the leak
// check at exit may read as a leak: so the test waits until this thread is the process's only one.
void WaitForOtherThreadsToEnd() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (;;) {
    std::error_code error;
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task", error);
    if (error || std::distance(begin(tasks), end(tasks)) <= 1 || std::chrono::steady_clock::now() > deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PLUMORA_SOURCE_DIR "/tests/support/two_screens.json");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  testing::InitGoogleTest(&argc, argv);
  // The editor's texts are compared in English, whatever language the machine's locale speaks.
  platform::SetUiLanguage("en");
  auto application = std::make_unique<QApplication>(argc, argv);
  signal(SIGALRM, OnWatchdog);
  testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
  const int status = RUN_ALL_TESTS();
  application.reset();
  WaitForOtherThreadsToEnd();
  return status;
}
