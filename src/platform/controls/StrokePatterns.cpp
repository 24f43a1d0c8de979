#include "platform/controls/StrokePatterns.h"

#include <array>
#include <cstdint>

namespace {

// One byte a row, the leftmost pixel in the top bit.
constexpr std::array<std::array<uint8_t, 8>, 6> Hatches{{
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // bsHorizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // bsVertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // bsFDiagonal: down from the left
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // bsBDiagonal: up from the left
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // bsCross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // bsDiagCross
}};

// Lengths of the drawn and left pieces in turn, starting with a drawn one; each pattern is 24
// pixels long but the dot's 6.
struct TDashes {
  std::array<int, 6> Lengths;
  int Count;
  int Period;
};

TDashes DashesOf(TPenStyle style) {
  switch (style) {
    case psDash: return {{18, 6}, 2, 24};
    case psDot: return {{3, 3}, 2, 6};
    case psDashDot: return {{9, 6, 3, 6}, 4, 24};
    case psDashDotDot: return {{9, 3, 3, 3, 3, 3}, 6, 24};
    default: return {{1}, 1, 1};
  }
}

}  // namespace

bool HatchCovers(TBrushStyle style, int x, int y) {
  if (style == bsSolid) return true;
  if (style == bsClear || style > bsDiagCross) return false;
  const uint8_t row = Hatches[style - bsHorizontal][static_cast<unsigned>(y) & 7];
  return (row & (0x80 >> (static_cast<unsigned>(x) & 7))) != 0;
}

bool DashDraws(TPenStyle style, int step) {
  if (style == psClear) return false;
  const TDashes dashes = DashesOf(style);
  int at = static_cast<int>(static_cast<unsigned>(step) % static_cast<unsigned>(dashes.Period));
  for (int i = 0; i < dashes.Count; ++i) {
    if (at < dashes.Lengths[i]) return i % 2 == 0;
    at -= dashes.Lengths[i];
  }
  return false;
}

bool IsDashed(TPenStyle style, int width) {
  return width <= 1 && (style == psDash || style == psDot || style == psDashDot || style == psDashDotDot);
}
