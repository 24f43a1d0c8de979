#pragma once

#include <functional>
#include <vector>

#include "support/HalvaneAccess.h"

// Cutting one line as the rule reads, every candidate prefix measured from its first character
// with CrtWidth: the reference the control's own cutting is held against.
AnsiString LiteralCaptionLine(THalvane& control, AnsiString& text, int widthLimit, bool lastLine);

using TLineCutter = std::function<AnsiString(AnsiString& text, int widthLimit, bool lastLine)>;

// The caption broken into at most `budget` lines of `widthLimit`, the last allowed one cut with
// "...", with the given way of cutting a line.
std::vector<AnsiString> BreakCaption(const TLineCutter& cut, AnsiString text, int widthLimit,
                                     int budget);
