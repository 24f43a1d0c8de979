/*
 * Breaks a caption into lines the slow, plain way, measuring each candidate prefix from its first
 * character. BreakCaption calls a cutter over and over; the cutter returns one line and leaves the
 * remainder in its `text` argument, and an emptied text ends the loop. LiteralCaptionLine has the
 * shape of such a cutter once a control is bound to it. A cut inside a subscript or superscript
 * run puts the marker in front of the remainder, so the next line resumes in the same mode.
 */
#include "LiteralLineBreaking.h"

#include <algorithm>

#include "platform/graphics/Utf8.h"

namespace {

// The text as the characters a line may end after: a code point with the combining marks that
// follow it.
std::vector<AnsiString> Characters(const AnsiString& text) {
  std::vector<AnsiString> characters;
  for (size_t pos = 0; pos < text.size();) {
    const TCodePoint c = DecodeUtf8(text, pos);
    const AnsiString bytes = text.substr(pos, static_cast<size_t>(c.Length));
    // A mark at the very start has nothing to join and stands alone, as does an invalid byte
    // sequence.
    if (c.Valid && IsCombiningMark(c.Code) && !characters.empty())
      characters.back() += bytes;
    else
      characters.push_back(bytes);
    pos += static_cast<size_t>(c.Length);
  }
  return characters;
}

AnsiString Joined(const std::vector<AnsiString>& characters, size_t from, size_t to) {
  AnsiString text;
  for (size_t i = from; i < to; ++i) text += characters[i];
  return text;
}

// The mode at the end of a line read from normal, and whether its last code point is an escape
// that quotes nothing on it (then `Last` holds its bytes); markers compared as one-code-point
// strings.
struct TLineEnd {
  int Mode = 0;  // 0 normal, 1 subscript, 2 superscript
  bool Quoting = false;
  AnsiString Last;
};

TLineEnd ReadLine(const THalvane& control, const AnsiString& line) {
  TLineEnd end;
  for (size_t pos = 0; pos < line.size();) {
    const size_t length = static_cast<size_t>(DecodeUtf8(line, pos).Length);
    const AnsiString one = line.substr(pos, length);
    pos += length;
    end.Last = one;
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

// Lengths count characters as the cutting does: a code point with its combining marks.
int CrtWidth(THalvane& control, const AnsiString& text, int prefixLength, int textLength,
             bool addEllipsis) {
  const std::vector<size_t> cuts = CutPoints(text);
  // The last cut is the end of the text, so a longer prefix is clamped to the whole of it and a
  // negative one to nothing.
  const size_t k = std::min(static_cast<size_t>(std::max(0, prefixLength)), cuts.size() - 1);
  const AnsiString prefix = text.substr(0, cuts[k]);
  const bool ellipsis = addEllipsis && prefixLength != textLength;
  return THalvaneTestAccess::CanvasTextWidth(control, ellipsis ? prefix + "..." : prefix);
}

AnsiString LiteralCaptionLine(THalvane& control, AnsiString& text, int widthLimit, bool lastLine) {
  const std::vector<AnsiString> characters = Characters(text);
  const int n = static_cast<int>(characters.size());
  // Reads `text` by reference, so it must not be called once `text` has been changed. On the last
  // line the width includes the dots, which keeps room for them.
  const auto pw = [&](int k) { return CrtWidth(control, text, k, n, lastLine); };
  const auto isSpace = [&](int position) { return characters[static_cast<size_t>(position - 1)] == " "; };

  if (THalvaneTestAccess::CanvasTextWidth(control, text) <= widthLimit) {
    AnsiString line = text;
    text.clear();
    return line;
  }

  int p = 0;
  for (int i = 1; i <= n && p == 0; ++i)
    if (isSpace(i)) p = i;

  int cut = 0;
  // With no space, or a first word too wide by itself, the cut falls inside the word. For prefix
  // widths 5, 9, 14 and a limit of 10, k stops at 3 and the cut is 2.
  if (p == 0 || pw(p - 1) > widthLimit) {
    int k = 1;
    while (k <= n && pw(k) <= widthLimit) ++k;
    cut = k - 1;
  } else {
    int lastTaken = p;
    // The line ends before the last space whose prefix fits: in "ab cd ef", with room for five
    // characters, the space at 6 is taken and the cut is 5. The final word needs no try, as the
    // whole text is already known to be too wide.
    for (int s = p + 1; s <= n; ++s) {
      if (!isSpace(s)) continue;
      if (pw(s - 1) > widthLimit) break;
      lastTaken = s;
    }
    cut = lastTaken - 1;
  }

  if (cut == 0) {
    text.clear();
    return "";
  }
  const auto c = static_cast<size_t>(cut);
  if (lastLine) return Joined(characters, 0, c) + "...";

  AnsiString line = Joined(characters, 0, c);
  // One space at the break is dropped; further ones start the next line.
  text = Joined(characters, c < characters.size() && characters[c] == " " ? c + 1 : c, characters.size());

  if (control.AllowSubAndSuperChars()) {
    const TLineEnd end = ReadLine(control, line);
    if (end.Quoting) {
      text.insert(0, end.Last);
      line.erase(line.size() - end.Last.size());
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
  // The body runs at least once, so an empty caption still passes through the cutter and gives one
  // line.
  do {
    lastLine = budget == 1;
    lines.push_back(cut(text, widthLimit, lastLine));
    --budget;
  } while (!lastLine && !text.empty());
  return lines;
}
