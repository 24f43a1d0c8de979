#pragma once

#include <functional>
#include <vector>

#include "support/HalvaneAccess.h"

// The width of the first prefixLength characters of a text of textLength, followed by "..." when
// addEllipsis asks for it and the prefix is not the whole text: the plain rule for one prefix,
// which the control's cutting takes one character at a time instead.
int CrtWidth(THalvane& control, const AnsiString& text, int prefixLength, int textLength,
             bool addEllipsis);

// Cutting one line as the rule reads, every candidate prefix measured from its first character
// with CrtWidth: the reference the control's own cutting is held against.
AnsiString LiteralCaptionLine(THalvane& control, AnsiString& text, int widthLimit, bool lastLine);

using TLineCutter = std::function<AnsiString(AnsiString& text, int widthLimit, bool lastLine)>;

// The caption broken into at most `budget` lines of `widthLimit`, the last allowed one cut with
// "...", with the given way of cutting a line.
std::vector<AnsiString> BreakCaption(const TLineCutter& cut, AnsiString text, int widthLimit,
                                     int budget);
