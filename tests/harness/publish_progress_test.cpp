#include "host/publish_progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using host::PublishProgress;
using namespace std::chrono_literals;

// A publish of two local files (3 and 2 MB) and the two resources, on a clock the test moves.
class Progress : public testing::Test {
 protected:
  PublishProgress& Make(bool terminal) {
    m_progress = std::make_unique<PublishProgress>(m_out, terminal, [this] { return m_now; });
    m_progress->Expect("a.mp3", 3'000'000);
    m_progress->Expect("b.mp3", 2'000'000);
    m_progress->Expect("a.mp3", 3'000'000);  // a second widget naming it
    m_progress->ExpectResources(2);
    return *m_progress;
  }
  // What was written since the last call.
  std::string Taken() {
    std::string text = m_out.str();
    m_out.str({});
    return text;
  }
  std::ostringstream m_out;
  PublishProgress::Clock::time_point m_now{};
  std::unique_ptr<PublishProgress> m_progress;
};

TEST_F(Progress, DrawsOnlyOnATerminalOnceCopyingTakesLongerThanASecond) {
  PublishProgress& p = Make(true);
  p.Finished("a.mp3", "out/a.mp3");
  EXPECT_EQ(Taken(), "") << "too soon";

  m_now += 1100ms;
  p.Copying("b.mp3", 500'000);
  EXPECT_EQ(Taken(), "\rcopying 1 of 4 files, 3.5 of 5.0 MB");
  m_now += 50ms;
  p.Copying("b.mp3", 1'000'000);
  EXPECT_EQ(Taken(), "") << "redrawn too often";

  // Cleared before other output, and drawn again at once.
  p.Clear();
  EXPECT_EQ(Taken(), "\r" + std::string(35, ' ') + "\r");
  p.Finished("b.mp3", "out/b.mp3");
  EXPECT_EQ(Taken(), "\rcopying 2 of 4 files, 5.0 of 5.0 MB");

  // Each file counts once however many widgets copy it; a source that was not there never counted.
  m_now += 200ms;
  p.Finished("a.mp3", "out/a.mp3");
  m_now += 200ms;
  p.Finished("missing.mp3", "out/missing.mp3");
  m_now += 200ms;
  p.Finished("", "out/plumora.min.js");
  m_now += 200ms;
  p.Finished("", "out/plumora.css");
  m_now += 200ms;
  p.Finished("", "out/plumora.css");
  EXPECT_EQ(Taken(),
            "\rcopying 2 of 4 files, 5.0 of 5.0 MB\rcopying 2 of 4 files, 5.0 of 5.0 MB"
            "\rcopying 3 of 4 files, 5.0 of 5.0 MB\rcopying 4 of 4 files, 5.0 of 5.0 MB"
            "\rcopying 4 of 4 files, 5.0 of 5.0 MB");
  m_progress.reset();
  EXPECT_EQ(Taken(), "\r" + std::string(35, ' ') + "\r") << "cleared at the end";
}

TEST_F(Progress, ShowsNothingWhenNotATerminal) {
  PublishProgress& p = Make(false);
  EXPECT_FALSE(p.Shown());
  m_now += 10s;
  p.Copying("a.mp3", 1'000'000);
  p.Finished("a.mp3", "out/a.mp3");
  p.Clear();
  m_progress.reset();
  EXPECT_EQ(Taken(), "");
}

}  // namespace
