#include "platform/controls/forms/Windows1252.h"

namespace {

// Unicode code points of the bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr uint16_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

std::optional<char> Windows1252FromCode(int64_t code) {
  if (code >= 0 && code < 256) return static_cast<char>(static_cast<uint8_t>(code));
  for (int i = 0; i < 32; ++i)
    if (HighControls[i] != 0 && HighControls[i] == code) return static_cast<char>(0x80 + i);
  return std::nullopt;
}
