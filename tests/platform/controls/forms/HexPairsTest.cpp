// The hex decoder takes sixteen pairs a step where it can: each case is checked against a plain
// pair-by-pair reading, with a byte that is not a hex digit at every place of runs shorter and
// longer than a step, among them bytes that setting one bit would turn into digits or letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/forms/HexPairs.h"

namespace {

int Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::vector<uint8_t> ReadPairs(const std::string& text, size_t maxPairs) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < text.size() && bytes.size() < maxPairs; i += 2) {
    if (Digit(text[i]) < 0 || Digit(text[i + 1]) < 0) break;
    bytes.push_back(static_cast<uint8_t>(Digit(text[i]) * 16 + Digit(text[i + 1])));
  }
  return bytes;
}

std::vector<uint8_t> Decode(const std::string& text, size_t maxPairs) {
  std::vector<uint8_t> out(maxPairs);
  out.resize(DecodeHexPairs(text.data(), text.size(), maxPairs, out.data()));
  return out;
}

std::string Digits(size_t count) {
  const char all[] = "0123456789abcdefABCDEF";
  std::string text;
  for (size_t i = 0; i < count; ++i) text += all[(i * 7 + i / 3) % 22];
  return text;
}

TEST(HexPairs, DecodesWhatAPairByPairReadingDoes) {
  const std::string notDigits = std::string("/:@G`g \n}") + '\x10' + '\x19' + '\x80' + '\xC1' + '\xE6' + '\0';
  for (size_t length : {0, 1, 2, 31, 32, 33, 63, 64, 65, 97}) {
    const std::string clean = Digits(length);
    EXPECT_EQ(Decode(clean, length), ReadPairs(clean, length)) << length;
    for (size_t at = 0; at < length; ++at) {
      for (char bad : notDigits) {
        std::string text = clean;
        text[at] = bad;
        ASSERT_EQ(Decode(text, length), ReadPairs(text, length)) << length << " digits, " << int(bad) << " at " << at;
      }
    }
  }
}

TEST(HexPairs, StopsAtTheMostPairsAsked) {
  const std::string text = Digits(96);
  for (size_t most : {0, 1, 15, 16, 17, 40}) EXPECT_EQ(Decode(text, most), ReadPairs(text, most)) << most;
}

}  // namespace
