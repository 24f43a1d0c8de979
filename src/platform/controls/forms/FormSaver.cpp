#include <stdexcept>

#include <halvane/controls/Registry.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/WinControl.h>
#include <halvane/controls/forms/FormFiles.h>
#include "platform/controls/forms/FormImages.h"
#include "platform/controls/forms/PropertyApply.h"
#include <halvane/graphics/Font.h>
#include <halvane/graphics/ImageCodec.h>

namespace {

using K = TFormValue::TKind;

TFormProperty Entry(const AnsiString& name, TFormValue value) {
  TFormProperty property;
  property.Name = name;
  property.Value = std::move(value);
  return property;
}

TFormValue Text(const AnsiString& text) {
  TFormValue value;
  value.Kind = K::String;
  value.Text = text;
  return value;
}

TFormValue Word(const AnsiString& text) {
  TFormValue value;
  value.Kind = K::Ident;
  value.Text = text;
  return value;
}

// The five parts the class library writes for every stored font, in its order.
std::vector<TFormProperty> FontToForm(const AnsiString& name, const TFont& font) {
  TFormValue charset;
  if (std::optional<AnsiString> ident = CharsetToIdent(font.Charset())) {
    charset = Word(*ident);
  } else {
    charset.Kind = K::Integer;
    charset.Integer = font.Charset();
  }
  TFormValue height;
  height.Kind = K::Integer;
  height.Integer = font.Height();
  TFormValue style;
  style.Kind = K::Set;
  static const char* const StyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
  for (int i = 0; i < 4; ++i)
    if (font.Style().Contains(static_cast<TFontStyle>(i))) style.Members.push_back(StyleNames[i]);
  return {Entry(name + ".Charset", charset), Entry(name + ".Color", ColorToForm(font.Color())),
          Entry(name + ".Height", height), Entry(name + ".Name", Text(font.Name())), Entry(name + ".Style", style)};
}

class TFormSaver {
 public:
  explicit TFormSaver(TComponent& root) : FRoot(root) {}

  TFormObject Object(TComponent& component) {
    const TClassInfo* info = FindClass(component.ClassName());
    if (!info)
      throw std::runtime_error(AnsiString("class ") + component.ClassName() +
                               " is not registered, so it cannot be written to a form file");
    TFormObject object;
    object.Name = component.Name();
    object.ClassName = info->ClassName;
    for (const TPropInfo* property : info->AllProperties())
      if (IsPropertyStored(component, *property))
        for (TFormProperty& entry : PropertyToForm(component, *property)) object.Properties.push_back(std::move(entry));
    if (auto* container = dynamic_cast<TWinControl*>(&component))
      for (int i = 0; i < container->ControlCount(); ++i) object.Children.push_back(Object(*container->Controls(i)));
    if (&component == &FRoot)
      for (int i = 0; i < FRoot.ComponentCount(); ++i)
        if (!dynamic_cast<TControl*>(FRoot.Components(i))) object.Children.push_back(Object(*FRoot.Components(i)));
    return object;
  }

 private:
  TComponent& FRoot;
};

}  // namespace

bool IsPropertyStored(TComponent& component, const TPropInfo& property) {
  if (property.ReadOnly) return false;
  if (property.Stored && !property.Stored(component)) return false;
  if (property.Default && property.GetOrdinal) return property.GetOrdinal(component) != *property.Default;
  return true;
}

std::vector<TFormProperty> PropertyToForm(TComponent& component, const TPropInfo& property) {
  switch (property.Kind) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Color:
    case TPropKind::Cursor:
      return {Entry(property.Name, OrdinalToForm(property, property.GetOrdinal(component)))};
    case TPropKind::String:
      return {Entry(property.Name, Text(property.GetString(component)))};
    case TPropKind::Font:
      return FontToForm(property.Name, *property.GetFont(component));
    case TPropKind::Bitmap:
    case TPropKind::Picture: {
      const TBitmap* bitmap = property.GetBitmap(component);
      if (!bitmap || bitmap->Empty()) return {};
      TFormValue data;
      data.Kind = K::Binary;
      data.Bytes = EncodeImageData(*bitmap, property.Kind == TPropKind::Picture);
      return {Entry(property.Name + ".Data", std::move(data))};
    }
    case TPropKind::Component: {
      TComponent* target = property.GetComponent(component);
      if (!target || target->Name().empty()) return {};
      return {Entry(property.Name, Word(target->Name()))};
    }
    case TPropKind::Event: {
      const AnsiString binding = component.EventBinding(property.Name);
      if (binding.empty() || !property.IsAssigned(component)) return {};
      return {Entry(property.Name, Word(binding))};
    }
  }
  return {};
}

AnsiString SaveFormText(TComponent& root) {
  TFormSaver saver(root);
  return WriteForm(saver.Object(root));
}

void SaveFormFile(TComponent& root, const AnsiString& path) {
  const AnsiString text = SaveFormText(root);
  ImageCodec::WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}
