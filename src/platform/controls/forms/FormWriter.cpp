/*
 * Turns a form tree into its text. WriteForm runs one TFormTextWriter over the root object, which
 * walks properties and then children, appending to a single buffer with the nesting level as
 * indentation. Values that need several lines are laid out by the writer; the rest go through
 * WriteFormValueInline, which gives a value on one line and calls itself for nested ones. Both
 * routes end in QuoteString, so strings are escaped alike. Where a value carries a Layout from
 * reading, its line breaks and number spelling are used again instead of the default ones.
 */
#include <algorithm>
#include <charconv>
#include <cstdio>

#include <halvane/controls/forms/FormSyntax.h>
#include "platform/graphics/Utf8.h"

namespace {

// " [n]" for an item that carries an order index, else nothing.
AnsiString EntryIndex(const TFormValue& value, size_t i) {
  // EntryIndexes may be shorter than the entries, or hold an empty slot; both mean no index.
  if (i >= value.EntryIndexes.size() || !value.EntryIndexes[i]) return {};
  return " [" + std::to_string(*value.EntryIndexes[i]) + "]";
}

constexpr size_t StringPieceLength = 64;
constexpr size_t HexBytesPerLine = 32;

bool Printable(char32_t c) { return c >= 32 && c < 127; }

// One string as quoted pieces and #nnn codes, the way the class library writes them. A byte
// that is not UTF-8 has no character to write and is written as U+FFFD.
AnsiString QuoteString(const AnsiString& text, TFormSpelling spelling) {
  // The loop below would write nothing here, leaving a property without a value.
  if (text.empty()) return "''";
  AnsiString out;
  bool inQuote = false;
  // Opens a quote only when none is open, so neighbouring characters share one pair. It's followed
  // by a line feed comes out as 'It''s'#10.
  const auto quoted = [&](std::string_view bytes) {
    if (!inQuote) out += '\'';
    inQuote = true;
    out += bytes == "'" ? std::string_view("''") : bytes;
  };
  const auto code = [&](unsigned unit) {
    if (inQuote) out += '\'';
    inQuote = false;
    out += '#' + std::to_string(unit);
  };
  for (size_t pos = 0; pos < text.size();) {
    const TCodePoint c = DecodeUtf8(text, pos);
    const std::string_view bytes = std::string_view(text).substr(pos, static_cast<size_t>(c.Length));
    pos += static_cast<size_t>(c.Length);
    if (Printable(c.Code)) {
      quoted(bytes);
    } else if (c.Code < 0x80) {
      code(c.Code);
    } else if (spelling.Utf8) {
      quoted(c.Valid ? bytes : std::string_view("\xEF\xBF\xBD"));
    } else if (c.Code > 0xFFFF) {
      // Codes are UTF-16 units, so a character past U+FFFF takes a surrogate pair: U+1F600 less
      // 0x10000 is 0xF600, which gives 0xD83D and 0xDE00, written #55357#56832.
      code(0xD800 + ((c.Code - 0x10000) >> 10));
      code(0xDC00 + ((c.Code - 0x10000) & 0x3FF));
    } else {
      code(c.Code);
    }
  }
  if (inQuote) out += '\'';
  return out;
}

// The string in pieces of at most `length` characters, never parting the bytes of one.
std::vector<AnsiString> StringPieces(const AnsiString& text, size_t length) {
  std::vector<AnsiString> pieces;
  size_t start = 0;
  size_t count = 0;
  for (size_t pos = 0; pos < text.size();) {
    // Cuts only when another character follows, so a text of exactly `length` characters stays
    // whole. With a length of 64, 130 characters give pieces of 64, 64 and 2. The count is of
    // characters, not bytes.
    if (count == length) {
      pieces.push_back(text.substr(start, pos - start));
      start = pos;
      count = 0;
    }
    pos += static_cast<size_t>(DecodeUtf8(text, pos).Length);
    ++count;
  }
  // The rest is pushed even when empty, so the result has at least one piece.
  pieces.push_back(text.substr(start));
  return pieces;
}

// Shortest decimal text that reads back as the same double.
AnsiString FloatText(double value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  AnsiString text(buffer, end);
  // A whole number such as 2 comes out of to_chars as "2", which would read as an integer; it
  // becomes "2.0". A text with an exponent is already distinct, and "inf" and "nan" must not get a
  // fraction.
  if (text.find_first_of(".eE") == AnsiString::npos && text.find("inf") == AnsiString::npos &&
      text.find("nan") == AnsiString::npos)
    text += ".0";
  return text;
}

// Two upper-case digits a byte, high half first. The range is not checked: from + count must not
// pass the end of `bytes`.
AnsiString HexLine(const std::vector<uint8_t>& bytes, size_t from, size_t count) {
  static const char Digits[] = "0123456789ABCDEF";
  AnsiString out;
  for (size_t i = from; i < from + count; ++i) {
    out += Digits[bytes[i] >> 4];
    out += Digits[bytes[i] & 15];
  }
  return out;
}

// Collects the text of one form in FOut. Nested calls pass the level down as an argument, so the
// buffer is the only state that changes.
class TFormTextWriter {
 public:
  explicit TFormTextWriter(TFormSpelling spelling) : FSpelling(spelling) {}
  // Moves the buffer out, so it comes after the last write.
  AnsiString Take() { return std::move(FOut); }

  // Writes the header line, the properties and children one level deeper, then "end" at the
  // object's own level. An object without a name gets just its class after the kind.
  void WriteObject(const TFormObject& object, int level) {
    Indent(level);
    FOut += object.Kind + " ";
    if (!object.Name.empty()) FOut += object.Name + ": ";
    FOut += object.ClassName;
    if (object.Index) FOut += " [" + std::to_string(*object.Index) + "]";
    FOut += "\n";
    for (const TFormProperty& property : object.Properties) WriteProperty(property, level + 1);
    for (const TFormObject& child : object.Children) WriteObject(child, level + 1);
    Indent(level);
    FOut += "end\n";
  }

 private:
  void Indent(int level) { FOut.append(static_cast<size_t>(level) * 2, ' '); }

  void WriteProperty(const TFormProperty& property, int level) {
    Indent(level);
    // No space after '=', because a value that starts on the next line would leave it trailing.
    // WriteValueAfterEquals adds the space or the line break.
    FOut += property.Name + " =";
    WriteValueAfterEquals(property.Value, level);
    FOut += "\n";
  }

  // A string in the pieces it was read in, joined by '+' at the ends of lines indented to
  // `level`; the first on the next line, or after a space.
  void WritePiecesAsRead(const TFormValue& value, int level, bool ownLine) {
    size_t from = 0;
    // Pieces holds the byte offsets of the cuts, so n cuts make n + 1 pieces and the last runs to
    // the end of the text. "abcdef" with a cut at 4 gives 'abcd' + 'ef'.
    for (size_t i = 0; i <= value.Layout.Pieces.size(); ++i) {
      const size_t to = i < value.Layout.Pieces.size() ? std::min<size_t>(value.Layout.Pieces[i], value.Text.size())
                                                       : value.Text.size();
      if (i > 0 || ownLine) {
        FOut += i == 0 ? "\n" : " +\n";
        Indent(level);
      } else {
        FOut += " ";
      }
      // A cut that lies before `from` gives an empty piece instead of a wrapped-around length, and
      // `from` never moves back, so no text is written twice.
      FOut += QuoteString(value.Text.substr(from, to - std::min(from, to)), FSpelling);
      from = std::max(from, to);
    }
  }

  // Writes " value" or a value over several lines, without the final line break.
  void WriteValueAfterEquals(const TFormValue& value, int level) {
    using K = TFormValue::TKind;
    switch (value.Kind) {
      case K::String:
        if (value.Layout.Read) {
          // As read: on its line or the next, in the pieces it had.
          if (!value.Layout.OwnLine && value.Layout.Pieces.empty()) break;
          WritePiecesAsRead(value, level + 1, value.Layout.OwnLine);
          return;
        }
        // The byte size is a cheap first test. Forty two-byte characters pass it with 80 bytes but
        // make a single piece, which then goes on the property's line after all.
        if (value.Text.size() > StringPieceLength) {
          const std::vector<AnsiString> pieces = StringPieces(value.Text, StringPieceLength);
          if (pieces.size() == 1) break;
          for (size_t i = 0; i < pieces.size(); ++i) {
            FOut += i == 0 ? "\n" : " +\n";
            Indent(level + 1);
            FOut += QuoteString(pieces[i], FSpelling);
          }
          return;
        }
        break;
      case K::Binary:
        FOut += " {";
        // Forty bytes make a line of 32 and a line of 8; no bytes make no line, leaving the braces
        // together.
        for (size_t from = 0; from < value.Bytes.size(); from += HexBytesPerLine) {
          FOut += "\n";
          Indent(level + 1);
          FOut += HexLine(value.Bytes, from, std::min(HexBytesPerLine, value.Bytes.size() - from));
        }
        if (value.Layout.CloseOnOwnLine) {
          FOut += "\n";
          Indent(level);
        }
        FOut += "}";
        return;
      case K::List:
        FOut += " (";
        for (const TFormValue& item : value.Items) {
          FOut += "\n";
          Indent(level + 1);
          // A long item read in pieces stands on the lines after an empty one, as the class
          // library writes it.
          if (item.Kind == K::String && item.Layout.Read && !item.Layout.Pieces.empty()) {
            // The line break and indentation just written form the empty line; the pieces start
            // with a break of their own, one level deeper than plain items.
            WritePiecesAsRead(item, level + 2, true);
            continue;
          }
          FOut += WriteFormValueInline(item, FSpelling);
        }
        if (value.Layout.CloseOnOwnLine) {
          FOut += "\n";
          Indent(level);
        }
        FOut += ")";
        return;
      case K::Collection:
        FOut += " <";
        for (size_t i = 0; i < value.Entries.size(); ++i) {
          FOut += "\n";
          Indent(level + 1);
          FOut += "item" + EntryIndex(value, i) + "\n";
          // Goes back through WriteProperty, so a collection or list inside an entry is laid out
          // over lines as well.
          for (const TFormProperty& property : value.Entries[i]) WriteProperty(property, level + 2);
          Indent(level + 1);
          FOut += "end";
        }
        FOut += ">";
        return;
      default:
        break;
    }
    // Reached by the cases that break: short strings, numbers, identifiers and sets.
    FOut += ' ';
    FOut += WriteFormValueInline(value, FSpelling);
  }

  TFormSpelling FSpelling;
  AnsiString FOut;
};

}  // namespace

// Ignores the recorded line breaks, so the result has no layout of its own. A collection with one
// entry reads "< item Width = 50 end>".
AnsiString WriteFormValueInline(const TFormValue& value, TFormSpelling spelling) {
  using K = TFormValue::TKind;
  switch (value.Kind) {
    case K::Integer:
    case K::Float:
      // A number read in hex or with its fraction digits keeps that spelling.
      if (value.Layout.Read && !value.Layout.Spelling.empty()) return value.Layout.Spelling;
      return value.Kind == K::Integer ? std::to_string(value.Integer) : FloatText(value.Float);
    case K::String:
      return QuoteString(value.Text, spelling);
    case K::Ident:
      return value.Text;
    case K::Set: {
      AnsiString out = "[";
      for (size_t i = 0; i < value.Members.size(); ++i) out += (i ? ", " : "") + value.Members[i];
      return out + "]";
    }
    case K::Binary:
      return '{' + HexLine(value.Bytes, 0, value.Bytes.size()) + '}';
    case K::List: {
      AnsiString out = "(";
      for (size_t i = 0; i < value.Items.size(); ++i) {
        if (i) out += ' ';
        out += WriteFormValueInline(value.Items[i], spelling);
      }
      return out + ")";
    }
    case K::Collection: {
      AnsiString out = "<";
      for (size_t i = 0; i < value.Entries.size(); ++i) {
        out += " item" + EntryIndex(value, i);
        for (const TFormProperty& property : value.Entries[i]) out += " " + property.Name + " = " + WriteFormValueInline(property.Value, spelling);
        out += " end";
      }
      return out + ">";
    }
  }
  return {};
}

AnsiString WriteForm(const TFormObject& root, TFormSpelling spelling) {
  TFormTextWriter writer(spelling);
  writer.WriteObject(root, 0);
  // The byte order mark goes in front of the finished text, outside any indentation.
  return (spelling.ByteOrderMark ? "\xEF\xBB\xBF" : "") + writer.Take();
}
