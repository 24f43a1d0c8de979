/*
 * Writes a component tree as JSON straight to a stream, without building the document in memory
 * first. TDumper takes the value spelling and the child lists from the root once, then Component
 * writes one object and calls itself for each child. Properties reach the output through a small
 * helper that places the commas, whether they come from the class information or are the extra
 * ones of THalvane.
 */
#include "Dump.h"

#include <cstdio>

#include <halvane/core/Halvane.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/WinControl.h>
#include <halvane/controls/forms/FormFiles.h>
#include "platform/controls/forms/FormRecord.h"
#include "platform/graphics/Utf8.h"

namespace {

// JSON is UTF-8: the strings pass through as they are, a byte that is not UTF-8 as U+FFFD.
AnsiString Quote(const AnsiString& text) {
  AnsiString out = "\"";
  for (const char ch : ValidUtf8(text)) {
    // Where char is signed, bytes from 0x80 up would be negative, pass the test for control
    // characters and break UTF-8 text apart.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

class TDumper {
 public:
  // Strings are printed in the form-file spelling of the file the root was read from.
  TDumper(std::ostream& out, TComponent& root) : FOut(out), FSpelling(FormSpellingOf(root)), FChildren(root) {}

  // Writes neither an indent before its opening brace nor a line break after its closing one;
  // those are the caller's. Two spaces go to each level, so level 2 indents by four.
  void Component(TComponent& component, int level) {
    const AnsiString pad(static_cast<size_t>(level) * 2, ' ');
    FOut << "{\n" << pad << "  \"name\": " << Quote(component.Name()) << ",\n";
    FOut << pad << "  \"class\": " << Quote(component.ClassName()) << ",\n";
    if (auto* control = dynamic_cast<TControl*>(&component))
      FOut << pad << "  \"bounds\": {\"left\": " << control->Left() << ", \"top\": " << control->Top()
           << ", \"width\": " << control->Width() << ", \"height\": " << control->Height() << "},\n";
    FOut << pad << "  \"properties\": {";
    bool first = true;
    // Quotes the name but expects the value as finished JSON. The flag is shared by all calls for
    // one component, so the comma is right even when no published property came before
    // CaptionLines.
    auto field = [&](const AnsiString& name, const AnsiString& json) {
      FOut << (first ? "\n" : ",\n") << pad << "    " << Quote(name) << ": " << json;
      first = false;
    };
    // A component without class information still gets a "properties" object.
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
    const std::vector<TComponent*> children = FChildren.Of(component);
    for (size_t i = 0; i < children.size(); ++i) {
      FOut << (i ? ", " : "");
      Component(*children[i], level + 1);
    }
    FOut << "]\n" << pad << "}";
  }

 private:
  // A template because the helper passed in is a lambda, whose type has no name.
  template <class TField>
  void Property(TComponent& component, const TPropInfo& property, TField& field) {
    // Handled apart so that it prints as a bare true or false; below, everything but integers is
    // quoted.
    if (property.Kind == TPropKind::Boolean) {
      field(property.Name, property.GetOrdinal(component) ? "true" : "false");
      return;
    }
    // One property can give several form values, each printed under its own name, or none, which
    // prints null.
    const std::vector<TFormProperty> values = PropertyToForm(component, property);
    if (values.empty()) field(property.Name, "null");
    for (const TFormProperty& value : values)
      field(value.Name, value.Value.Kind == TFormValue::TKind::Integer ? std::to_string(value.Value.Integer)
                                                                        : Quote(WriteFormValueInline(value.Value, FSpelling)));
  }

  std::ostream& FOut;
  TFormSpelling FSpelling;
  TFormChildren FChildren;
};

}  // namespace

void DumpComponentTree(TComponent& root, std::ostream& out) {
  TDumper dumper(out, root);
  dumper.Component(root, 0);
  out << "\n";
}
