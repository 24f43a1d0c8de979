/*
 * Picks out the properties that are lengths of a component and scales them, reading and writing a
 * font through its Height and other kinds through their ordinal accessors. LengthProperties
 * supplies the list, and IsOwnLength decides for each entry whether it applies to this component.
 */
#include "platform/controls/ScreenLengths.h"

#include <halvane/controls/Control.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>

bool IsOwnLength(TComponent& component, const TPropInfo& property) {
  if (!property.Length) return false;
  if (property.Kind != TPropKind::Font) return IsOrdinalKind(property.Kind);
  // A form's font is its own even while it says ParentFont: it has no parent to follow.
  const auto* control = dynamic_cast<const TControl*>(&component);
  // A marked font on a component that is not a control counts as its own.
  return !(control && control->ParentFont() && control->Parent());
}

int64_t LengthValue(TComponent& component, const TPropInfo& property) {
  return property.Kind == TPropKind::Font ? property.GetFont(component)->Height() : property.GetOrdinal(component);
}

void ScaleLengths(TComponent& component, const std::vector<const TPropInfo*>& properties, int multiplier,
                  int divider) {
  for (const TPropInfo* property : properties) {
    if (!IsOwnLength(component, *property)) continue;
    const int value = static_cast<int>(LengthValue(component, *property));
    // From 96 to 120, a width of 75 becomes 93.75, rounded to 94; a negative font height keeps its
    // sign, -11 becoming -14.
    const int scaled = MulDiv(value, multiplier, divider);
    if (property->Kind == TPropKind::Font)
      property->GetFont(component)->SetHeight(scaled);
    else
      property->SetOrdinal(component, scaled);
  }
}

std::vector<const TPropInfo*> LengthProperties(const TComponent& component) {
  if (const TClassInfo* info = ClassInfoOf(component)) return info->AllProperties();
  std::vector<const TPropInfo*> plain = ControlClassInfo().AllProperties();
  plain.push_back(ControlProperty("Font"));
  return plain;
}
