// Runs widget tests offscreen on two screens side by side, the primary one at 96 and the second at
// 120 dots per inch. Qt's own scaling is off, so widgets see each screen's dots per inch themselves.
// A modal loop that a test never closes would hang: a watchdog ends the run instead.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>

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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PLUMORA_SOURCE_DIR "/tests/support/two_screens.json");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  signal(SIGALRM, OnWatchdog);
  testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
  return RUN_ALL_TESTS();
}
