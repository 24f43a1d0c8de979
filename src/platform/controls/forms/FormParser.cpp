#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>

#include <halvane/controls/forms/FormSyntax.h>
#include "platform/controls/forms/HexPairs.h"
#include "platform/graphics/Utf8.h"
#include "platform/graphics/text/Cp1252.h"

// The parts are kept beside the joined message so that a caller can catch the error and throw it
// again with a corrected position, as SetPropertyFromText does.
EFormError::EFormError(const AnsiString& file, TFormPosition at, const AnsiString& message)
    : std::runtime_error(file + ":" + std::to_string(at.Line) + ":" + std::to_string(at.Column) + ": " +
                         message),
      FFile(file),
      FPosition(at),
      FMessage(message) {}

namespace {

// Identifiers are ASCII whatever the process's locale (in which a byte beyond ASCII may be a
// letter), and these tests are inlined where the C library's are calls.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentStart(char c) { return IsAsciiLetter(c) || c == '_'; }
bool IsIdentChar(char c) { return IsAsciiLetter(c) || IsDigit(c) || c == '_' || c == '.'; }


// The first fault of a string that is not valid in its file's encoding.
struct TStringFault {
  AnsiString Message;
  TFormPosition At;
};

// Reads the text one value or word at a time, keeping line and column for every error.
class TFormReader {
 public:
  TFormReader(std::string_view text, const AnsiString& file, TFormBytes bytes, bool keepInvalidStrings)
      : FText(text), FFile(file), FBytes(bytes), FKeepInvalidStrings(keepInvalidStrings) {}

  TFormObject ReadRoot() {
    SkipBlanks();
    TFormObject root = ReadObject(1);
    SkipBlanks();
    if (!AtEnd()) Fail("unexpected text after the last 'end'");
    return root;
  }

  TFormValue ReadLoneValue() {
    SkipBlanks();
    TFormValue value = ReadValue(1);
    SkipBlanks();
    if (!AtEnd()) Fail("unexpected text after the value");
    return value;
  }

  // Changes the line alone; the column still starts at 1, and a caller whose value begins further
  // right has to shift it.
  void StartAtLine(int line) { FLine = line; }

 private:
  [[noreturn]] void Fail(const AnsiString& message) const { throw EFormError(FFile, Here(), message); }
  [[noreturn]] void FailAt(TFormPosition at, const AnsiString& message) const {
    throw EFormError(FFile, at, message);
  }

  TFormPosition Here() const { return {FLine, FColumn}; }
  bool AtEnd() const { return FPos >= FText.size(); }
  // Gives '\0' beyond the end, so looking ahead needs no bounds check. A NUL byte in the text
  // looks the same, which is why the end is tested with AtEnd.
  char Peek(size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }

  // Columns count characters: in a UTF-8 file the bytes after the first of a character add none.
  void Advance() {
    const auto c = static_cast<unsigned char>(FText[FPos]);
    if (c == '\n') {
      ++FLine;
      FColumn = 1;
    } else if (FBytes != TFormBytes::Utf8 || (c & 0xC0) != 0x80) {
      ++FColumn;
    }
    ++FPos;
  }

  // The character at the reading position as UTF-8, for messages that quote it.
  AnsiString CharacterHere() const {
    const auto c = static_cast<unsigned char>(Peek());
    if (c < 0x80) return AnsiString(1, static_cast<char>(c));
    if (FBytes == TFormBytes::Windows1252) return Utf8Of(Cp1252ToUnicode(c));
    const TCodePoint point = DecodeUtf8(FText, FPos);
    return point.Valid ? AnsiString(FText.substr(FPos, static_cast<size_t>(point.Length))) : Utf8Of(ReplacementCharacter);
  }

  // Every byte up to the space counts as blank, control characters included. The unsigned cast
  // keeps bytes above 127 from comparing as negative and being skipped.
  void SkipBlanks() {
    while (!AtEnd() && static_cast<unsigned char>(Peek()) <= ' ') Advance();
  }

  // Bounds the recursion, so deeply nested input ends in an error instead of using up the stack.
  // The root object is level 1, and a value lies one level below its object.
  void CheckDepth(int depth) const {
    if (depth > MaxFormNesting) Fail("nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
  }

  // Each object and value of the tree costs memory far beyond the few bytes of text it may take,
  // so their number is bounded rather than the file's size.
  void CountItem() {
    if (++FItems > MaxFormItems)
      Fail("more than " + std::to_string(MaxFormItems) + " objects and values in one file");
  }

  AnsiString ReadIdent() {
    if (!IsIdentStart(Peek())) Fail(AtEnd() ? "unexpected end of file" : "identifier expected");
    const size_t start = FPos;
    while (!AtEnd() && IsIdentChar(Peek())) Advance();
    return AnsiString(FText.substr(start, FPos - start));
  }

  void Expect(char c, const char* what) {
    SkipBlanks();
    if (Peek() != c) Fail(AtEnd() ? AnsiString("unexpected end of file, ") + what + " expected"
                                  : AnsiString(what) + " expected");
    Advance();
  }

  // Compares the whole word and consumes nothing, so a property called "EndColor" is not taken for
  // "end". Where no word starts, the comparison is with an empty string and fails.
  bool PeekWord(const char* word) const {
    size_t i = FPos;
    while (i < FText.size() && IsIdentChar(FText[i])) ++i;
    return SameText(FText.substr(FPos, i - FPos), word);
  }

  TFormObject ReadObject(int depth) {
    CheckDepth(depth);
    CountItem();
    // Each object becomes a component, which takes far more memory than any value.
    if (++FObjects > MaxFormObjects)
      Fail("more than " + std::to_string(MaxFormObjects) + " objects in one file");
    TFormObject object;
    object.At = Here();
    const AnsiString kind = ReadIdent();
    if (!SameText(kind, "object") && !SameText(kind, "inherited") && !SameText(kind, "inline"))
      FailAt(object.At, "'object' expected");
    object.Kind = kind;
    SkipBlanks();
    TFormPosition nameAt = Here();
    AnsiString first = ReadIdent();
    SkipBlanks();
    if (Peek() == ':') {
      Advance();
      SkipBlanks();
      object.Name = first;
      object.ClassAt = Here();
      object.ClassName = ReadIdent();
    } else {
      object.ClassAt = nameAt;
      object.ClassName = first;
    }
    SkipBlanks();
    if (Peek() == '[') {  // the position index of an inherited child
      Advance();
      SkipBlanks();
      const TFormValue index = ReadNumber();
      if (index.Kind != TFormValue::TKind::Integer) FailAt(index.At, "whole number expected");
      object.Index = index.Integer;
      Expect(']', "']'");
    }
    for (;;) {
      SkipBlanks();
      if (AtEnd()) FailAt(object.At, "object '" + object.Name + "' has no 'end'");
      if (PeekWord("end")) {
        ReadIdent();
        return object;
      }
      if (PeekWord("object") || PeekWord("inherited") || PeekWord("inline")) {
        object.Children.push_back(ReadObject(depth + 1));
        continue;
      }
      object.Properties.push_back(ReadProperty(depth));
    }
  }

  TFormProperty ReadProperty(int depth) {
    TFormProperty property;
    property.At = Here();
    property.Name = ReadIdent();
    Expect('=', "'='");
    const int lineOfEquals = FLine;
    SkipBlanks();
    // A value stands at its object's level; only what opens inside it (a list, a collection
    // item) goes deeper.
    property.Value = ReadValue(depth);
    property.Value.Layout.OwnLine = property.Value.At.Line > lineOfEquals;
    return property;
  }

  TFormValue ReadValue(int depth) {
    CheckDepth(depth);
    CountItem();
    TFormValue value;
    value.At = Here();
    const char c = Peek();
    if (AtEnd()) Fail("unexpected end of file, value expected");
    value.Layout.Read = true;
    if (c == '\'' || c == '#') {
      value.Kind = TFormValue::TKind::String;
      TStringFault fault;
      value.Text = ReadStringSum(value.Layout.Pieces, fault);
      value.Invalid = fault.Message;
      value.InvalidAt = fault.At;
    } else if (c == '-' || c == '+' || c == '$' || IsDigit(c)) {
      value = ReadNumber();
    } else if (IsIdentStart(c)) {
      value.Kind = TFormValue::TKind::Ident;
      value.Text = ReadIdent();
    } else if (c == '[') {
      value.Kind = TFormValue::TKind::Set;
      ReadSet(value);
    } else if (c == '{') {
      value.Kind = TFormValue::TKind::Binary;
      ReadBinary(value);
    } else if (c == '(') {
      value.Kind = TFormValue::TKind::List;
      Advance();
      for (;;) {
        const int line = FLine;
        SkipBlanks();
        if (AtEnd()) FailAt(value.At, "list has no ')'");
        if (Peek() == ')') {
          value.Layout.CloseOnOwnLine = !value.Items.empty() && FLine > line;
          break;
        }
        value.Items.push_back(ReadValue(depth + 1));
      }
      Advance();
    } else if (c == '<') {
      value.Kind = TFormValue::TKind::Collection;
      ReadCollection(value, depth);
    } else {
      Fail("unexpected character '" + CharacterHere() + "'");
    }
    return value;
  }

  TFormValue ReadNumber() {
    TFormValue value;
    value.At = Here();
    value.Layout.Read = true;
    const size_t numberStart = FPos;
    bool negative = false;
    if (Peek() == '-' || Peek() == '+') {
      negative = Peek() == '-';
      Advance();
    }
    if (Peek() == '$') {
      Advance();
      const size_t start = FPos;
      while (!AtEnd() && HexDigitValue(Peek()) >= 0) Advance();
      const AnsiString digits(FText.substr(start, FPos - start));
      if (digits.empty()) Fail("hex digits expected after '$'");
      uint64_t magnitude = 0;
      auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, 16);
      (void)end;
      if (error != std::errc() || magnitude > 0xFFFFFFFFull) FailAt(value.At, "number out of range");
      // Hex literals are 32-bit patterns: $FFFFFFFF is -1.
      const int64_t pattern = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
      value.Kind = TFormValue::TKind::Integer;
      value.Integer = negative ? -pattern : pattern;
      value.Layout.Spelling = AnsiString(FText.substr(numberStart, FPos - numberStart));
      return value;
    }
    const size_t start = FPos;
    while (!AtEnd() && IsDigit(Peek())) Advance();
    bool isFloat = false;
    if (Peek() == '.' && IsDigit(Peek(1))) {
      isFloat = true;
      Advance();
      while (!AtEnd() && IsDigit(Peek())) Advance();
    }
    if ((Peek() == 'e' || Peek() == 'E') && (IsDigit(Peek(1)) || ((Peek(1) == '-' || Peek(1) == '+') && IsDigit(Peek(2))))) {
      isFloat = true;
      Advance();
      if (Peek() == '-' || Peek() == '+') Advance();
      while (!AtEnd() && IsDigit(Peek())) Advance();
    }
    const AnsiString digits(FText.substr(start, FPos - start));
    if (digits.empty()) FailAt(value.At, "number expected");
    // The class library writes a single, a currency and a date value as a number with the
    // letter of its type after it ("43132d").
    const char suffix = static_cast<char>(std::tolower(static_cast<unsigned char>(Peek())));
    if ((suffix == 's' || suffix == 'c' || suffix == 'd') && !IsIdentChar(Peek(1))) {
      Advance();
      isFloat = true;
    }
    if (IsIdentStart(Peek())) Fail("bad number");
    if (isFloat) {
      value.Kind = TFormValue::TKind::Float;
      value.Float = std::strtod(digits.c_str(), nullptr) * (negative ? -1 : 1);
      value.Layout.Spelling = AnsiString(FText.substr(numberStart, FPos - numberStart));
      return value;
    }
    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    (void)end;
    if (error != std::errc() || magnitude > (negative ? 0x80000000ull : 0x7FFFFFFFull))
      FailAt(value.At, "number out of range");
    value.Kind = TFormValue::TKind::Integer;
    value.Integer = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return value;
  }

  // Quoted pieces and #nnn codes side by side make one string; '+' joins strings across lines.
  // `pieces` receives the length of the text at each '+', when there is one.
  AnsiString ReadStringSum(std::vector<uint32_t>& pieces, TStringFault& fault) {
    AnsiString text = ReadStringPieces(fault);
    for (;;) {
      const size_t savedPos = FPos;
      const int savedLine = FLine, savedColumn = FColumn;
      SkipBlanks();
      if (Peek() != '+') {
        FPos = savedPos;
        FLine = savedLine;
        FColumn = savedColumn;
        return text;
      }
      Advance();
      SkipBlanks();
      if (Peek() != '\'' && Peek() != '#') Fail("string expected after '+'");
      pieces.push_back(static_cast<uint32_t>(text.size()));
      text += ReadStringPieces(fault);
      CheckLength(text);
    }
  }

  AnsiString ReadStringPieces(TStringFault& fault) {
    AnsiString text;
    while (Peek() == '\'' || Peek() == '#') {
      if (Peek() == '\'')
        ReadQuoted(text, fault);
      else
        ReadCode(text, fault);
      CheckLength(text);
    }
    return text;
  }

  // A string that is not valid stops the reading at once, or, while invalid strings are kept,
  // is noted (the first fault) and read on with U+FFFD in place of the fault.
  void Fault(TStringFault& fault, TFormPosition at, const AnsiString& message, AnsiString& text) {
    if (!FKeepInvalidStrings) FailAt(at, message);
    if (fault.Message.empty()) fault = {message, at};
    AppendUtf8(text, ReplacementCharacter);
  }

  void ReadQuoted(AnsiString& text, TStringFault& fault) {
    const TFormPosition start = Here();
    Advance();
    for (;;) {
      if (AtEnd() || Peek() == '\n' || Peek() == '\r') FailAt(start, "unterminated string");
      const auto c = static_cast<unsigned char>(Peek());
      if (c == '\'') {
        Advance();
        if (Peek() != '\'') break;
        text += '\'';
        Advance();
      } else if (c < 0x80) {
        text += static_cast<char>(c);
        Advance();
      } else if (FBytes == TFormBytes::Windows1252) {
        AppendUtf8(text, Cp1252ToUnicode(c));
        Advance();
      } else {
        const TCodePoint point = DecodeUtf8(FText, FPos);
        if (point.Valid)
          text.append(FText, FPos, static_cast<size_t>(point.Length));
        else
          Fault(fault, Here(), "a string holds a byte that is not UTF-8", text);
        for (int i = 0; i < point.Length; ++i) Advance();
      }
    }
  }

  // #nnn is a UTF-16 code unit; a character beyond U+FFFF is a high and a low surrogate in a row.
  // The codes 128 to 159, C1 controls in UTF-16, are the Windows-1252 characters there (#128 the
  // euro sign), as files of the byte-string era meant them.
  void ReadCode(AnsiString& text, TStringFault& fault) {
    const TFormPosition start = Here();
    const int64_t unit = ReadCodeUnit();
    const AnsiString spelled = "#" + std::to_string(unit);
    if (unit > 0xFFFF) return Fault(fault, start, "character code " + spelled + " is above #65535", text);
    if (unit >= 0xDC00 && unit <= 0xDFFF)
      return Fault(fault, start, "lone surrogate " + spelled + ": no high surrogate before it", text);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      const size_t savedPos = FPos;
      const int savedLine = FLine, savedColumn = FColumn;
      if (Peek() == '#') {
        const int64_t low = ReadCodeUnit();
        if (low >= 0xDC00 && low <= 0xDFFF) {
          AppendUtf8(text, static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
          return;
        }
        FPos = savedPos;
        FLine = savedLine;
        FColumn = savedColumn;
      }
      return Fault(fault, start, "lone surrogate " + spelled + ": no low surrogate after it", text);
    }
    AppendUtf8(text, unit >= 0x80 && unit <= 0x9F ? Cp1252ToUnicode(static_cast<uint8_t>(unit))
                                                   : static_cast<char32_t>(unit));
  }

  int64_t ReadCodeUnit() {
    const TFormPosition start = Here();
    Advance();
    TFormValue code = ReadNumber();
    if (code.Kind != TFormValue::TKind::Integer || code.Integer < 0) FailAt(start, "bad character code");
    return code.Integer;
  }

  void CheckLength(const AnsiString& text) const {
    if (text.size() > MaxFormString) Fail("string longer than " + std::to_string(MaxFormString >> 20) + " MiB");
  }

  void ReadSet(TFormValue& value) {
    Advance();
    SkipBlanks();
    if (Peek() == ']') {
      Advance();
      return;
    }
    for (;;) {
      SkipBlanks();
      CountItem();
      value.Members.push_back(ReadIdent());
      SkipBlanks();
      if (Peek() == ']') {
        Advance();
        return;
      }
      if (AtEnd()) FailAt(value.At, "set has no ']'");
      Expect(',', "',' or ']'");
    }
  }

  // A run of whole digit pairs, the bulk of a picture, without the bookkeeping of Advance: it
  // holds no line break and each digit is one column. The last byte below the size limit and
  // anything else are left to the caller, which reports them where they stand.
  // The pairs go through a small buffer, since the run's length is only known once decoded.
  bool ReadHexPairs(std::vector<uint8_t>& bytes) {
    const size_t start = FPos;
    std::array<uint8_t, 256> decoded;
    for (;;) {
      const size_t room = std::min(decoded.size(), MaxFormBinary - std::min(bytes.size(), MaxFormBinary));
      const size_t pairs = DecodeHexPairs(FText.data() + FPos, FText.size() - FPos, room, decoded.data());
      bytes.insert(bytes.end(), decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(pairs));
      FPos += 2 * pairs;
      if (pairs < decoded.size()) break;
    }
    FColumn += static_cast<int>(FPos - start);
    return FPos != start;
  }

  void ReadBinary(TFormValue& value) {
    Advance();
    // At most a byte for every two characters before the closing brace: sized once, a large
    // picture is not copied again each time the vector grows.
    const size_t close = FText.find('}', FPos);
    if (close != std::string_view::npos) value.Bytes.reserve(std::min((close - FPos) / 2, MaxFormBinary));
    int high = -1;
    bool lineAfterDigits = false;
    for (;;) {
      if (AtEnd()) FailAt(value.At, "binary data has no '}'");
      const char c = Peek();
      if (c == '}') break;
      if (static_cast<unsigned char>(c) <= ' ') {
        lineAfterDigits = lineAfterDigits || c == '\n';
        Advance();
        continue;
      }
      lineAfterDigits = false;
      if (high < 0 && ReadHexPairs(value.Bytes)) continue;
      const int digit = HexDigitValue(c);
      if (digit < 0) Fail("bad hex digit '" + CharacterHere() + "'");
      if (high < 0) {
        high = digit;
      } else {
        value.Bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
        high = -1;
        if (value.Bytes.size() > MaxFormBinary)
          Fail("binary data larger than " + std::to_string(MaxFormBinary >> 20) + " MiB");
      }
      Advance();
    }
    if (high >= 0) Fail("odd number of hex digits");
    value.Layout.CloseOnOwnLine = lineAfterDigits && !value.Bytes.empty();
    Advance();
  }

  void ReadCollection(TFormValue& value, int depth) {
    Advance();
    for (;;) {
      SkipBlanks();
      if (AtEnd()) FailAt(value.At, "collection has no '>'");
      if (Peek() == '>') {
        Advance();
        return;
      }
      if (!PeekWord("item")) Fail("'item' expected");
      CountItem();
      ReadIdent();
      SkipBlanks();
      std::optional<int64_t> order;
      if (Peek() == '[') {
        Advance();
        SkipBlanks();
        const TFormValue index = ReadNumber();
        if (index.Kind != TFormValue::TKind::Integer) FailAt(index.At, "whole number expected");
        order = index.Integer;
        Expect(']', "']'");
      }
      std::vector<TFormProperty> entry;
      for (;;) {
        SkipBlanks();
        if (AtEnd()) FailAt(value.At, "collection item has no 'end'");
        if (PeekWord("end")) {
          ReadIdent();
          break;
        }
        entry.push_back(ReadProperty(depth + 1));
      }
      value.Entries.push_back(std::move(entry));
      value.EntryIndexes.push_back(order);
    }
  }

  static constexpr size_t MaxFormBinary = 256u * 1024 * 1024;

  std::string_view FText;
  const AnsiString& FFile;
  TFormBytes FBytes;
  bool FKeepInvalidStrings;
  size_t FPos = 0;
  int FLine = 1;
  int FColumn = 1;
  size_t FItems = 0;
  size_t FObjects = 0;
};

}  // namespace

TFormObject ParseForm(std::string_view text, const AnsiString& file, TFormBytes bytes, bool keepInvalidStrings) {
  TFormReader reader(text, file, bytes, keepInvalidStrings);
  return reader.ReadRoot();
}

TFormValue ParseFormValue(const AnsiString& text, const AnsiString& file, int line) {
  TFormReader reader(text, file, TFormBytes::Utf8, false);
  reader.StartAtLine(line);
  return reader.ReadLoneValue();
}
