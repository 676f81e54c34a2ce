/*
 * Feeds awkward byte strings to the icon map reader and checks each outcome with DocumentIsSound,
 * the same check the fuzz target applies. The first test also pins the exact result code of
 * hand-written inputs; the second asks only for soundness over generated ones. Nothing here is
 * random between runs, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "icons/icon_map_reader.h"
#include "tests/fuzz/icon_map_checks.h"

namespace {

// Passes the length explicitly, so NUL bytes inside the text reach the reader.
int ReadBytes(const std::string& bytes, IconMapDocument& document) {
  return ReadIconMapBytes(document, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

struct NastyCase {
  const char* what;
  std::string bytes;
  int result;
};

TEST(IconMapReaderRegression, NastyInputsGiveAResultAndASoundDocument) {
  // The cases with NUL bytes give their lengths, 10 and 4, because a std::string built from a bare
  // literal would end at the first NUL.
  const NastyCase cases[] = {
      {"deep nesting, closed", std::string(200000, '[') + std::string(200000, ']'), kIconMapOk},
      {"deep nesting, open", std::string(200000, '{'), kIconMapIncomplete},
      {"deep key chain",
       [] {
         // Gives 50000 nested objects around a single 1: 250000 + 1 + 50000 bytes.
         std::string s;
         for (int i = 0; i < 50000; ++i) s += "{\"k\":";
         return s + "1" + std::string(50000, '}');
       }(),
       kIconMapOk},
      {"values that attach to closed tokens", "{\"a\":[1]:,5}:\"x\",:,,::", kIconMapOk},
      {"colon and comma first", ":,:,", kIconMapOk},
      {"lone backslash in a string", "\"\\", kIconMapOk},
      {"escape cut short", "{\"a\": \"\\u12", kIconMapIncomplete},
      {"NUL bytes", std::string("{\"a\": \"\0\"}", 10), kIconMapOk},
      {"NUL in a primitive", std::string("[1\0]", 4), kIconMapInvalid},
      {"invalid UTF-8 in a string", "[\"\xff\xfe\xc3\"]", kIconMapOk},
      {"invalid UTF-8 in a primitive", "[\xff]", kIconMapInvalid},
      {"byte-order mark", "\xef\xbb\xbf{}", kIconMapInvalid},
      {"comment to the end", "{\"a\": 1} //", kIconMapOk},
      {"comment hides the closing brace", "{\"a\": 1 / }", kIconMapIncomplete},
      {"many closes", std::string(1000, '}'), kIconMapInvalid},
  };
  for (const NastyCase& c : cases) {
    IconMapDocument document;
    const int result = ReadBytes(c.bytes, document);
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_TRUE(fuzz_checks::DocumentIsSound(document, result)) << c.what;
  }
}

TEST(IconMapReaderRegression, EveryByteAndPseudoRandomTextsAreSafe) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int b = 0; b < 256; ++b)
    for (const std::string& bytes :
         {std::string(1, static_cast<char>(b)), "{\"a\": " + std::string(1, static_cast<char>(b)),
          "[\"\\" + std::string(1, static_cast<char>(b)) + "\"]"}) {
      IconMapDocument document;
      EXPECT_TRUE(fuzz_checks::DocumentIsSound(document, ReadBytes(bytes, document))) << b;
    }
  // Texts drawn from the reader's own alphabet find the odd paths that plain bytes rarely reach.
  const std::string alphabet = "{}[]\":,/\\u0aZ \n\t&#;";
  // Carried on from round to round, so equal lengths still get different texts.
  std::uint32_t seed = 12345;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    // Lengths run from 1 to 64 and start over: round 63 gives 64, round 64 gives 1.
    const int length = 1 + round % 64;
    for (int i = 0; i < length; ++i) {
      seed = seed * 1664525u + 1013904223u;
      // Uses the upper half of the seed, as the low bits of such a generator repeat after short
      // periods.
      bytes += alphabet[(seed >> 16) % alphabet.size()];
    }
    IconMapDocument document;
    const int result = ReadBytes(bytes, document);
    ASSERT_TRUE(fuzz_checks::DocumentIsSound(document, result)) << bytes;
    for (const IconMapNode& node : document.nodes) DecodeIconMapEntities(node.value);
  }
}

}  // namespace
