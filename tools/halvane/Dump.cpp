#include "Dump.h"

#include <cstdio>

#include <halvane/core/Halvane.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/WinControl.h>
#include <halvane/controls/forms/FormFiles.h>
#include "platform/graphics/text/Cp1252.h"

namespace {

void AppendUtf8(AnsiString& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Strings here are Windows-1252 bytes; JSON is UTF-8.
AnsiString Quote(const AnsiString& text) {
  AnsiString out = "\"";
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      AppendUtf8(out, Cp1252ToUnicode(c));
    }
  }
  return out + "\"";
}

class TDumper {
 public:
  explicit TDumper(std::ostream& out) : FOut(out) {}

  void Component(TComponent& component, TComponent& root, int level) {
    const AnsiString pad(static_cast<size_t>(level) * 2, ' ');
    FOut << "{\n" << pad << "  \"name\": " << Quote(component.Name()) << ",\n";
    FOut << pad << "  \"class\": " << Quote(component.ClassName()) << ",\n";
    if (auto* control = dynamic_cast<TControl*>(&component))
      FOut << pad << "  \"bounds\": {\"left\": " << control->Left() << ", \"top\": " << control->Top()
           << ", \"width\": " << control->Width() << ", \"height\": " << control->Height() << "},\n";
    FOut << pad << "  \"properties\": {";
    bool first = true;
    auto field = [&](const AnsiString& name, const AnsiString& json) {
      FOut << (first ? "\n" : ",\n") << pad << "    " << Quote(name) << ": " << json;
      first = false;
    };
    if (const TClassInfo* info = ClassInfoOf(component))
      for (const TPropInfo* property : info->AllProperties()) Property(component, *property, field);
    if (auto* button = dynamic_cast<THalvane*>(&component)) {
      AnsiString lines = "[";
      for (int i = 0; i < button->CaptionLines().Count(); ++i)
        lines += (i ? ", " : "") + Quote(button->CaptionLines().Strings(i));
      field("CaptionLines", lines + "]");
      field("CaptionWidth", std::to_string(button->CaptionWidth()));
      field("CaptionHeight", std::to_string(button->CaptionHeight()));
      field("BitmapWidth", std::to_string(button->BitmapWidth()));
    }
    FOut << "\n" << pad << "  },\n" << pad << "  \"children\": [";
    const std::vector<TComponent*> children = FormChildren(component, root);
    for (size_t i = 0; i < children.size(); ++i) {
      FOut << (i ? ", " : "");
      Component(*children[i], root, level + 1);
    }
    FOut << "]\n" << pad << "}";
  }

 private:
  template <class TField>
  void Property(TComponent& component, const TPropInfo& property, TField& field) {
    if (property.Kind == TPropKind::Boolean) {
      field(property.Name, property.GetOrdinal(component) ? "true" : "false");
      return;
    }
    const std::vector<TFormProperty> values = PropertyToForm(component, property);
    if (values.empty()) field(property.Name, "null");
    for (const TFormProperty& value : values)
      field(value.Name, value.Value.Kind == TFormValue::TKind::Integer ? std::to_string(value.Value.Integer)
                                                                        : Quote(WriteFormValueInline(value.Value)));
  }

  std::ostream& FOut;
};

}  // namespace

void DumpComponentTree(TComponent& root, std::ostream& out) {
  TDumper dumper(out);
  dumper.Component(root, root, 0);
  out << "\n";
}
