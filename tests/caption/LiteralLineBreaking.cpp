#include "LiteralLineBreaking.h"

#include <algorithm>

namespace {

// The mode at the end of a line read from normal, and whether its last character is an escape
// that quotes nothing on it; markers compared as one-character strings.
struct TLineEnd {
  int Mode = 0;  // 0 normal, 1 subscript, 2 superscript
  bool Quoting = false;
};

TLineEnd ReadLine(const THalvane& control, const AnsiString& line) {
  TLineEnd end;
  for (const char c : line) {
    const AnsiString one(1, c);
    if (end.Quoting)
      end.Quoting = false;
    else if (one == control.EscapeChar())
      end.Quoting = true;
    else if (one == control.SubChar())
      end.Mode = end.Mode == 1 ? 0 : 1;
    else if (one == control.SuperChar())
      end.Mode = end.Mode == 2 ? 0 : 2;
  }
  return end;
}

}  // namespace

int CrtWidth(THalvane& control, const AnsiString& text, int prefixLength, int textLength,
             bool addEllipsis) {
  const AnsiString prefix = text.substr(0, static_cast<size_t>(std::max(0, prefixLength)));
  const bool ellipsis = addEllipsis && prefixLength != textLength;
  return THalvaneTestAccess::CanvasTextWidth(control, ellipsis ? prefix + "..." : prefix);
}

AnsiString LiteralCaptionLine(THalvane& control, AnsiString& text, int widthLimit, bool lastLine) {
  const int n = static_cast<int>(text.size());
  const auto pw = [&](int k) { return CrtWidth(control, text, k, n, lastLine); };

  if (THalvaneTestAccess::CanvasTextWidth(control, text) <= widthLimit) {
    AnsiString line = text;
    text.clear();
    return line;
  }

  int p = 0;
  for (int i = 1; i <= n && p == 0; ++i)
    if (text[static_cast<size_t>(i - 1)] == ' ') p = i;

  int cut = 0;
  if (p == 0 || pw(p - 1) > widthLimit) {
    int k = 1;
    while (k <= n && pw(k) <= widthLimit) ++k;
    cut = k - 1;
  } else {
    int lastTaken = p;
    for (int s = p + 1; s <= n; ++s) {
      if (text[static_cast<size_t>(s - 1)] != ' ') continue;
      if (pw(s - 1) > widthLimit) break;
      lastTaken = s;
    }
    cut = lastTaken - 1;
  }

  if (cut == 0) {
    text.clear();
    return "";
  }
  if (lastLine) return text.substr(0, static_cast<size_t>(cut)) + "...";

  AnsiString line = text.substr(0, static_cast<size_t>(cut));
  text.erase(0, static_cast<size_t>(cut));
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);

  if (control.AllowSubAndSuperChars()) {
    const TLineEnd end = ReadLine(control, line);
    if (end.Quoting) {
      text.insert(0, 1, line.back());
      line.pop_back();
    }
    if (end.Mode == 1) text.insert(0, control.SubChar());
    if (end.Mode == 2) text.insert(0, control.SuperChar());
  }
  return line;
}

std::vector<AnsiString> BreakCaption(const TLineCutter& cut, AnsiString text, int widthLimit,
                                     int budget) {
  std::vector<AnsiString> lines;
  bool lastLine = false;
  do {
    lastLine = budget == 1;
    lines.push_back(cut(text, widthLimit, lastLine));
    --budget;
  } while (!lastLine && !text.empty());
  return lines;
}
