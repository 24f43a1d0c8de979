#include <algorithm>
#include <charconv>
#include <cstdio>

#include <halvane/controls/forms/FormSyntax.h>

namespace {

constexpr size_t StringPieceLength = 64;
constexpr size_t HexBytesPerLine = 32;

bool Printable(unsigned char c) { return c >= 32 && c < 127; }

// One string as quoted pieces and #nnn codes, the way the class library writes them.
AnsiString QuoteString(const AnsiString& text) {
  if (text.empty()) return "''";
  AnsiString out;
  bool inQuote = false;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (Printable(c)) {
      if (!inQuote) {
        out += '\'';
        inQuote = true;
      }
      out += c == '\'' ? AnsiString("''") : AnsiString(1, ch);
    } else {
      if (inQuote) {
        out += '\'';
        inQuote = false;
      }
      out += '#' + std::to_string(c);
    }
  }
  if (inQuote) out += '\'';
  return out;
}

AnsiString FloatText(double value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  AnsiString text(buffer, end);
  if (text.find_first_of(".eE") == AnsiString::npos && text.find("inf") == AnsiString::npos &&
      text.find("nan") == AnsiString::npos)
    text += ".0";
  return text;
}

AnsiString HexLine(const std::vector<uint8_t>& bytes, size_t from, size_t count) {
  static const char Digits[] = "0123456789ABCDEF";
  AnsiString out;
  for (size_t i = from; i < from + count; ++i) {
    out += Digits[bytes[i] >> 4];
    out += Digits[bytes[i] & 15];
  }
  return out;
}

class TFormTextWriter {
 public:
  AnsiString Take() { return std::move(FOut); }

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
    FOut += property.Name + " =";
    WriteValueAfterEquals(property.Value, level);
    FOut += "\n";
  }

  // Writes " value" or a value over several lines, without the final line break.
  void WriteValueAfterEquals(const TFormValue& value, int level) {
    using K = TFormValue::TKind;
    switch (value.Kind) {
      case K::String:
        if (value.Layout.Read) {
          // As read: on its line or the next, in the pieces it had.
          if (!value.Layout.OwnLine && value.Layout.Pieces.empty()) break;
          size_t from = 0;
          for (size_t i = 0; i <= value.Layout.Pieces.size(); ++i) {
            const size_t to = i < value.Layout.Pieces.size() ? std::min<size_t>(value.Layout.Pieces[i], value.Text.size())
                                                             : value.Text.size();
            if (i == 0) {
              FOut += value.Layout.OwnLine ? "\n" : " ";
              if (value.Layout.OwnLine) Indent(level + 1);
            } else {
              FOut += " +\n";
              Indent(level + 1);
            }
            FOut += QuoteString(value.Text.substr(from, to - std::min(from, to)));
            from = std::max(from, to);
          }
          return;
        }
        if (value.Text.size() > StringPieceLength) {
          for (size_t from = 0; from < value.Text.size(); from += StringPieceLength) {
            FOut += from == 0 ? "\n" : " +\n";
            Indent(level + 1);
            FOut += QuoteString(value.Text.substr(from, StringPieceLength));
          }
          return;
        }
        break;
      case K::Binary:
        FOut += " {";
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
          FOut += WriteFormValueInline(item);
        }
        if (value.Layout.CloseOnOwnLine) {
          FOut += "\n";
          Indent(level);
        }
        FOut += ")";
        return;
      case K::Collection:
        FOut += " <";
        for (const std::vector<TFormProperty>& entry : value.Entries) {
          FOut += "\n";
          Indent(level + 1);
          FOut += "item\n";
          for (const TFormProperty& property : entry) WriteProperty(property, level + 2);
          Indent(level + 1);
          FOut += "end";
        }
        FOut += ">";
        return;
      default:
        break;
    }
    FOut += ' ';
    FOut += WriteFormValueInline(value);
  }

  AnsiString FOut;
};

}  // namespace

AnsiString WriteFormValueInline(const TFormValue& value) {
  using K = TFormValue::TKind;
  switch (value.Kind) {
    case K::Integer:
      return std::to_string(value.Integer);
    case K::Float:
      return FloatText(value.Float);
    case K::String:
      return QuoteString(value.Text);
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
        out += WriteFormValueInline(value.Items[i]);
      }
      return out + ")";
    }
    case K::Collection: {
      AnsiString out = "<";
      for (const std::vector<TFormProperty>& entry : value.Entries) {
        out += " item";
        for (const TFormProperty& property : entry) out += " " + property.Name + " = " + WriteFormValueInline(property.Value);
        out += " end";
      }
      return out + ">";
    }
  }
  return {};
}

AnsiString WriteForm(const TFormObject& root) {
  TFormTextWriter writer;
  writer.WriteObject(root, 0);
  return writer.Take();
}
