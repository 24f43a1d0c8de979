#include "platform/graphics/text/FaceMetrics.h"

#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace TextEngine {

namespace {

int CeilPixels(FT_Pos value26_6) {
  return static_cast<int>(std::ceil(static_cast<double>(value26_6) / 64.0));
}

// Font units to pixels at the size's vertical scale.
double UnitsToPixels(FT_Face face, FT_Size size, FT_Long units) {
  if (FT_IS_SCALABLE(face)) return static_cast<double>(FT_MulFix(units, size->metrics.y_scale)) / 64.0;
  return static_cast<double>(units) * size->metrics.y_ppem / std::max<FT_UShort>(face->units_per_EM, 1);
}

int Thickness(double pixels) { return std::max(1, static_cast<int>(std::lround(pixels))); }

}  // namespace

TTextMetrics SizeLineMetrics(FT_Size size) {
  TTextMetrics metrics;
  metrics.Ascent = std::max(1, CeilPixels(size->metrics.ascender));
  metrics.Descent = std::max(0, CeilPixels(-size->metrics.descender));
  metrics.Height = metrics.Ascent + metrics.Descent;
  return metrics;
}

TBar UnderlineBar(FT_Face face, FT_Size size, const TTextMetrics& metrics) {
  TBar bar;
  if (FT_IS_SCALABLE(face) && face->underline_thickness > 0) {
    bar.Thickness = Thickness(UnitsToPixels(face, size, face->underline_thickness));
    // underline_position is the centre of the stem, negative below the baseline.
    const double centre = -UnitsToPixels(face, size, face->underline_position);
    bar.Offset = static_cast<int>(std::lround(centre - bar.Thickness / 2.0));
  } else {
    bar.Offset = 1;
  }
  bar.Offset = std::max(0, std::min(bar.Offset, metrics.Descent - bar.Thickness));
  return bar;
}

TBar StrikeOutBar(FT_Face face, FT_Size size, const TTextMetrics& metrics) {
  TBar bar;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0 && os2->yStrikeoutPosition > 0) {
    bar.Thickness = Thickness(UnitsToPixels(face, size, os2->yStrikeoutSize));
    // yStrikeoutPosition is the top of the stroke above the baseline.
    bar.Offset = -static_cast<int>(std::lround(UnitsToPixels(face, size, os2->yStrikeoutPosition)));
  } else {
    bar.Thickness = UnderlineBar(face, size, metrics).Thickness;
    // Without a table entry: about half the height of a lower-case letter.
    bar.Offset = -static_cast<int>(std::lround(metrics.Ascent * 0.3)) - bar.Thickness / 2;
  }
  bar.Offset = std::max(-metrics.Ascent, std::min(bar.Offset, -1));
  return bar;
}

}  // namespace TextEngine
