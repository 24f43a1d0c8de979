#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <halvane/controls/Published.h>
#include <halvane/graphics/Color.h>

// Spellings for the printed parameters of parameterised tests, which the test names carry: as a
// form file spells a value, so that a name reads as its case and stays the same from run to run.

// A value of an enumeration or set property of a class: "stCircle"; a set's members with spaces
// between them, "none" for an empty set; the number for a value without a name.
inline std::string FormSpelling(const TClassInfo& info, const char* property, int64_t value) {
  const TPropInfo* prop = info.FindProperty(property);
  if (!prop) return std::to_string(value);
  if (prop->Kind == TPropKind::Set) {
    std::string members;
    for (size_t i = 0; i < prop->Names.size(); ++i)
      if (value & (int64_t{1} << i)) members += (members.empty() ? "" : " ") + prop->Names[i];
    return members.empty() ? "none" : members;
  }
  if (value >= 0 && value < static_cast<int64_t>(prop->Names.size())) return prop->Names[static_cast<size_t>(value)];
  return std::to_string(value);
}

// A colour by its name, else as its number in hex: "clBtnShadow", "$00C0FFEE".
inline std::string ColorSpelling(TColor color) {
  if (std::optional<AnsiString> name = ColorToIdent(color)) return *name;
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(static_cast<uint32_t>(color)));
  return text;
}
