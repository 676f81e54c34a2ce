/*
 * Runs WidgetFileIsSound over the stored seed files, over each seed cut short at each length, and
 * over damaged bytes built by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/widget_file_checks.h"
#include "tests/support/run_command.h"

namespace {

namespace fs = std::filesystem;

// Also true for bytes that are refused consistently, so the tests call Decode where a file has to
// be accepted.
bool Sound(const std::string& bytes) {
  return fuzz_checks::WidgetFileIsSound(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

const std::string kCorpus = std::string(PLUMORA_SOURCE_DIR) + "/tests/fuzz/corpus/widget_file";

TEST(WidgetFileRegression, SeedsAndEveryCutOfThemAreSound) {
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(kCorpus)) {
    const std::string bytes = testing_support::ReadText(entry.path().string());
    ASSERT_TRUE(fuzz_checks::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
        << entry.path();  // a seed is a whole widget file
    // The range includes both ends: the empty text and the whole seed.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) ASSERT_TRUE(Sound(bytes.substr(0, cut))) << cut;
    ASSERT_TRUE(Sound(bytes + '\0'));
    ++seeds;
  }
  // Keeps the test from passing with an empty corpus folder.
  EXPECT_GE(seeds, 3);
}

TEST(WidgetFileRegression, NastyInputsAreSound) {
  const std::string good = testing_support::ReadText(kCorpus + "/new-widget");
  std::string count = good;
  // Overwrites the count of five in front of a text with six FF bytes, claiming far more entries
  // than the file holds.
  count.replace(count.find(std::string("\x05\x00\xFF\xFE\xFF", 5)), 2, std::string(6, '\xFF'));
  // Texts of the 8-bit form, as an 8-bit build of the class library stores them.
  std::string narrow = good.substr(0, 8) + "\x05" + "Arial" + good.substr(22);
  for (const std::string& bytes : {std::string(), std::string(4, '\xFF'), std::string(300, '\0'), count, narrow,
                                   std::string("d\0\0\0", 4) + std::string(8, '\xFF')})
    EXPECT_TRUE(Sound(bytes)) << bytes.size();
  // This one must be accepted: a length byte and five letters replace 14 bytes, four of marker and
  // length and ten of UTF-16.
  EXPECT_TRUE(fuzz_checks::Decode(std::span(reinterpret_cast<const std::uint8_t*>(narrow.data()), narrow.size())));
}

}  // namespace
