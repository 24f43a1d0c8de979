#pragma once

#include <cstdint>
#include <vector>

#include <halvane/core/Halvane.h>

// Everything a caption layout pass reads, and the sizes it gives (its lines stay in the
// control's list). The inputs of the workable region
// are kept rather than the region, so that the pass itself stays in the order of its rule.
struct TCaptionLayout {
  struct TInputs {
    // The caption by its revision: comparing or copying the text itself would cost a pass over
    // its bytes at every paint, three times as many for ideographs as for ASCII.
    uint64_t CaptionRevision = 0;
    AnsiString FontName;
    int FontHeight = 0;
    TFontStyles FontStyle;
    uint8_t FontCharset = 0;
    int SubFontSizeDiff = 0, SuperFontSizeDiff = 0;
    bool AllowSubAndSuperChars = false;
    AnsiString EscapeChar, SubChar, SuperChar;
    bool Glyph = false;
    int BitmapWidth = 0, BitmapHeight = 0;
    THalvaneCaptionDisplay CaptionDisplay = cdBitmapTop;
    int CaptionToBitmapDist = 0, CaptionNbLines = 0;
    int Width = 0, Height = 0;
    bool Simulate = false;
    int SimulatedWidth = 0, SimulatedHeight = 0;
    bool LimitByHeight = false, AutoSize = false;
    THalvaneAutoSize AutoSizeParams = asBoth;
    THalvaneLook Look = loButton;
    bool AllowFocus = false, Down = false;
    int FocusWidth = 0;
    TBevelCut BevelOuter = bvNone, BevelInner = bvNone;
    int BevelWidth = 0, BorderWidth = 0;
    bool operator==(const TInputs&) const = default;
  };
  TInputs Inputs;
  int TextHeight = 0, SubTextHeight = 0, SuperTextHeight = 0;
  int CaptionWidth = 0, CaptionHeight = 0;
  // CanvasTextWidth and CanvasTextHeight of each of the lines, in the font they were cut in,
  // when the pass measured them; a paint draws the lines at these instead of measuring again.
  std::vector<int> LineWidths;
  std::vector<int> LineHeights;
};
