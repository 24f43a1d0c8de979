#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

#include <halvane/controls/Component.h>
#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Font.h>
#include <halvane/graphics/Picture.h>
#include <halvane/graphics/Types.h>

// The published properties of a class: the one description that form files read and write,
// dumps print, and scripts set through. Each entry goes through the class's own accessors, so a
// property read from a stream is applied by its setter exactly as code would.
enum class TPropKind : uint8_t {
  Integer,      // GetOrdinal/SetOrdinal
  Boolean,      // GetOrdinal/SetOrdinal, 0 or 1
  Enumeration,  // GetOrdinal/SetOrdinal, the ordinal; Names holds the enumerators
  Set,          // GetOrdinal/SetOrdinal, bit i for Names[i]
  Color,        // GetOrdinal/SetOrdinal, a TColor; written by name where it has one
  Cursor,       // GetOrdinal/SetOrdinal, a TCursor
  String,       // GetString/SetString
  Font,         // GetFont: the object itself, whose attributes are written as Font.Name and so on
  Bitmap,       // GetBitmap/SetBitmap, written as Name.Data
  Picture,      // GetPicture (or GetBitmap/SetBitmap), written as Name.Data with the class name in front
  Icon,         // GetPicture, written as Name.Data: an icon without a class name
  Component,    // GetComponent/SetComponent: a reference to another component by name
  Event,        // SetEvent with a handler of EventType in a std::any; IsAssigned
};

// The kinds held as an ordinal through GetOrdinal/SetOrdinal.
constexpr bool IsOrdinalKind(TPropKind kind) {
  return kind == TPropKind::Integer || kind == TPropKind::Boolean || kind == TPropKind::Enumeration ||
         kind == TPropKind::Set || kind == TPropKind::Color || kind == TPropKind::Cursor;
}

// One published property of a class: its name and type, how it is read and applied, its
// stream default and whether it is stored.
struct TPropInfo {
  AnsiString Name;                      // as form files spell it, "Caption"
  TPropKind Kind = TPropKind::Integer;  // its type, which says the accessors it has
  std::vector<AnsiString> Names;        // an enumeration's or set's enumerators, by ordinal
  // The stream default: a value equal to it is not written. No default: written whenever the
  // Stored rule allows (strings, objects, references, events).
  std::optional<int64_t> Default;
  // Shown in dumps, never read from or written to a stream.
  bool ReadOnly = false;
  // A length on the screen in pixels (for a font: its height): scaled when a form is shown at
  // another resolution than it was designed at, and written back at the one it was designed at.
  bool Length = false;

  //@{
  // The accessors, each given the component of the class; only those Kind names are set.
  std::function<int64_t(TComponent&)> GetOrdinal;
  std::function<void(TComponent&, int64_t)> SetOrdinal;
  std::function<AnsiString(TComponent&)> GetString;
  std::function<void(TComponent&, const AnsiString&)> SetString;
  std::function<TFont*(TComponent&)> GetFont;
  std::function<TBitmap*(TComponent&)> GetBitmap;
  std::function<void(TComponent&, const TBitmap*)> SetBitmap;
  std::function<TPicture*(TComponent&)> GetPicture;
  std::function<TComponent*(TComponent&)> GetComponent;
  std::function<void(TComponent&, TComponent*)> SetComponent;
  //@}
  // An event's handler type (typeid(TNotifyEvent), ...); a handler fits only when it is held
  // as exactly this type.
  const std::type_info* EventType = nullptr;
  // Assigns an event's handler, given as a std::any holding EventType.
  std::function<void(TComponent&, const std::any&)> SetEvent;
  // Whether an event has a handler.
  std::function<bool(TComponent&)> IsAssigned;
  // Whether the value is written at all (the class library's `stored` rule); unset means
  // "when it differs from Default", or always when there is no Default.
  std::function<bool(TComponent&)> Stored;
};

// The entry, marked as a length on the screen.
inline TPropInfo AsLength(TPropInfo info) {
  info.Length = true;
  return info;
}

// A class as streaming knows it: its name, how to create one, its parent class and its own
// published properties in published order. A class's full list is its parent's followed by its
// own, a redeclared name taking the parent's place in the order of the class that redeclares it.
struct TClassInfo {
  AnsiString ClassName;                                  // "TPanel"
  const TClassInfo* Parent = nullptr;                    // nullptr for a root class
  std::function<TComponent*(TComponent* owner)> Create;  // owned by owner; empty: abstract
  std::vector<TPropInfo> Properties;                     // its own, in published order

  // Every published property in published order.
  std::vector<const TPropInfo*> AllProperties() const;
  // The property of that name, without regard to case: the class's own before its parents',
  // so that a redeclared one is found; nullptr when the class and its parents have none.
  const TPropInfo* FindProperty(const AnsiString& name) const;
};
