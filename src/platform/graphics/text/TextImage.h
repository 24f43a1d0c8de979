#pragma once

#include <cstdint>
#include <vector>

#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/Color.h>
#include <halvane/graphics/Font.h>
#include <halvane/graphics/Types.h>

namespace TextEngine {

struct TFontInstance;

// The coverage of one string in one font, laid out once and blended in one pass at every draw,
// for text that is drawn again and again (a caption at every repaint). Drawing it gives the
// pixels DrawText gives. Where two glyphs partly cover the same pixel no single coverage gives
// their result, so such a pixel keeps the coverages in glyph order and is blended once for each.
// A string whose image would be too large is not kept, and is drawn glyph by glyph instead.
class TTextImage {
 public:
  // Lays out text in font unless the image holds that already. False when the string cannot be
  // drawn from an image.
  bool Prepare(const TFont& font, const AnsiString& text);
  // As DrawText with the text cell's top-left corner at (x, y), in color. under is the pixel
  // value the text is likely drawn over (a face's colour): drawn twice in a row over it in one
  // colour, the image keeps itself blended over it and copies that wherever the pixels hold it.
  void Draw(TPixel* pixels, int stride, const TRect& clip, int x, int y, TPixel color, TPixel under);
  // The sum of the advances, as TextWidth gives it.
  int Width() const { return FAdvance; }
  // Every pixel Draw may write with the text cell's corner at (x, y), once prepared.
  TRect Extent(int x, int y) const;

 private:
  void Layout(const TFontInstance& instance, bool underline, bool strikeOut);
  // The image blended over under in color, or nothing where it is not worth keeping yet.
  const TPixel* Composed(TPixel color, TPixel under);

  // What the image was laid out for.
  const TFontInstance* FInstance = nullptr;
  bool FUnderline = false;
  bool FStrikeOut = false;
  AnsiString FText;
  bool FDrawable = false;

  int FAdvance = 0;
  // The image's place relative to the text cell's corner, its size and coverage, and for each
  // row the columns between its first and last covered pixel.
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  std::vector<uint8_t> FCoverage;
  std::vector<int> FRowStart;
  std::vector<int> FRowEnd;
  // The pixels that several glyphs partly cover (0 in FCoverage), each with its coverages.
  struct TStacked {
    int X = 0, Y = 0;  // in the image
    uint32_t First = 0, Count = 0;  // in FStackedCoverage
  };
  std::vector<TStacked> FStacked;
  std::vector<uint8_t> FStackedCoverage;

  // The last colour and pixel value asked for, and the image blended over that value in that
  // colour once asked for twice in a row; both go with every new layout.
  bool FAsked = false;
  TPixel FAskedColor = 0;
  TPixel FAskedUnder = 0;
  bool FComposedReady = false;
  std::vector<TPixel> FComposed;
};

// TCanvas::TextOut, drawing through image when it is given and can hold the string: the same
// pixels and pen position either way. True when it drew through image.
bool CanvasTextOut(TCanvas& canvas, int x, int y, const AnsiString& text, TTextImage* image);

}  // namespace TextEngine
