/*
 * Sets the properties of live components from the values read from a form, and turns ordinal
 * values back into form values. Apply wraps ApplyValue, which looks up the property, handles fonts
 * and images by their parts and hands other values to ApplyWhole. A returned property means the
 * value was taken; null means it was ignored or skipped. References to components are queued in
 * FFixups and set later through Resolve, when their targets can be looked up. Problems go to Fail,
 * which throws, or to Unknown, which throws or warns depending on the options. FImageBytes carries
 * the pixel total between BeginImages and CountImage, so they are called in that order.
 */
#include "platform/controls/forms/PropertyApply.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/WinControl.h>
#include "platform/controls/forms/FormImages.h"
#include <halvane/graphics/Color.h>
#include <halvane/graphics/Font.h>

namespace {

using K = TFormValue::TKind;

// Phrases with their article, made to follow "not" in messages such as "Caption takes a string,
// not an integer".
const char* KindName(K kind) {
  switch (kind) {
    case K::Integer:
      return "an integer";
    case K::Float:
      return "a number with a fraction";
    case K::String:
      return "a string";
    case K::Ident:
      return "an identifier";
    case K::Set:
      return "a set";
    case K::Binary:
      return "binary data";
    case K::List:
      return "a list";
    case K::Collection:
      return "a collection";
  }
  return "a value";
}

// The position of a name is its bit number in the style set, fsBold being bit 0 and fsStrikeOut
// bit 3, so the order must match what TFontStyles::FromBits expects.
const std::vector<AnsiString>& FontStyleNames() {
  static const std::vector<AnsiString> names{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
  return names;
}

// The position doubles as the ordinal value of an enumeration or the bit number of a set member.
// With duplicate names the first one counts.
std::optional<int64_t> IndexOf(const std::vector<AnsiString>& names, const AnsiString& name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (SameText(names[i], name)) return static_cast<int64_t>(i);
  return std::nullopt;
}

// Identifier text is written without quotes, so ColorToForm uses this for "$" numbers too.
TFormValue Ident(const AnsiString& text) {
  TFormValue value;
  value.Kind = K::Ident;
  value.Text = text;
  return value;
}

TFormValue Integer(int64_t number) {
  TFormValue value;
  value.Kind = K::Integer;
  value.Integer = number;
  return value;
}

// Bits without a name, and those from 32 up, are dropped. With the font style names, bits 5 gives
// fsBold and fsUnderline.
TFormValue SetOf(const std::vector<AnsiString>& names, int64_t bits) {
  TFormValue value;
  value.Kind = K::Set;
  for (size_t i = 0; i < names.size() && i < 32; ++i)
    if (bits & (int64_t{1} << i)) value.Members.push_back(names[i]);
  return value;
}

bool IsImageKind(TPropKind kind) {
  return kind == TPropKind::Bitmap || kind == TPropKind::Picture || kind == TPropKind::Icon;
}

uint64_t PixelBytes(const TBitmap& image) {
  // The first factor is 64 bits wide, which makes the whole product so: 70000 by 70000 already
  // passes 32 bits before the pixel size comes in. A negative side counts as 0.
  return uint64_t{static_cast<uint32_t>(std::max(image.Width(), 0))} *
         static_cast<uint32_t>(std::max(image.Height(), 0)) * sizeof(TPixel);
}

// Each image a property of component holds: every image of a picture, or the one bitmap.
template <typename F>
void ForEachImage(TComponent& component, const TPropInfo& property, F&& each) {
  // The picture getter is asked first, and the bitmap getter only where there is none. Either may
  // return null, which means no images.
  if (property.GetPicture) {
    if (const TPicture* picture = property.GetPicture(component))
      for (const auto& image : picture->Images()) each(*image);
  } else if (property.GetBitmap) {
    if (const TBitmap* bitmap = property.GetBitmap(component)) each(*bitmap);
  }
}

// The pixels of the images that root and the components it owns, at any depth, hold through
// their published properties, without those that `replaced` of component holds. An image two
// properties share counts once.
uint64_t ImageBytesBesides(TComponent& root, TComponent& component, const TPropInfo& replaced) {
  std::unordered_set<const TBitmap*> seen;
  // Entering the replaced images first makes the insert further down fail for them, so they add
  // nothing to the total.
  ForEachImage(component, replaced, [&seen](const TBitmap& image) { seen.insert(&image); });
  // Remembers the image properties of each class, so a form with hundreds of buttons searches the
  // button's property list once.
  std::unordered_map<const TClassInfo*, std::vector<const TPropInfo*>> imageProperties;
  uint64_t bytes = 0;
  std::vector<TComponent*> pending{&root};
  while (!pending.empty()) {
    TComponent& owner = *pending.back();
    pending.pop_back();
    // Owned components are queued before the class check below, so a component without class
    // information is passed over but what it owns is still visited.
    for (int i = 0; i < owner.ComponentCount(); ++i) pending.push_back(owner.Components(i));
    const TClassInfo* info = ClassInfoOf(owner);
    if (!info) continue;
    auto [found, added] = imageProperties.try_emplace(info);
    if (added)
      for (const TPropInfo* property : info->AllProperties())
        if (IsImageKind(property->Kind)) found->second.push_back(property);
    for (const TPropInfo* property : found->second)
      ForEachImage(owner, *property, [&](const TBitmap& image) {
        if (seen.insert(&image).second) bytes += PixelBytes(image);
      });
  }
  return bytes;
}

}  // namespace

TFormValue ColorToForm(int64_t color) {
  if (std::optional<AnsiString> name = ColorToIdent(static_cast<TColor>(color))) return Ident(*name);
  // Colours without a name are written as the 32-bit pattern, as the class library writes them.
  char text[16];
  // The cast keeps the low 32 bits, so a negative colour still prints as eight digits. With the
  // "$" and the terminator that is ten characters of the sixteen.
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(static_cast<uint32_t>(color)));
  return Ident(text);
}

TFormValue OrdinalToForm(const TPropInfo& info, int64_t value) {
  switch (info.Kind) {
    case TPropKind::Boolean:
      return Ident(value ? "True" : "False");
    case TPropKind::Enumeration:
      // A value outside the names has no identifier, so its number is written.
      if (value >= 0 && value < static_cast<int64_t>(info.Names.size()))
        return Ident(info.Names[static_cast<size_t>(value)]);
      return Integer(value);
    case TPropKind::Set:
      return SetOf(info.Names, value);
    case TPropKind::Color:
      return ColorToForm(value);
    case TPropKind::Cursor:
      if (std::optional<AnsiString> name = CursorToIdent(value)) return Ident(*name);
      return Integer(value);
    default:
      return Integer(value);
  }
}

// Does not return. Callers rely on that, for instance ReadOrdinal, where cases end in a call to
// it.
void TPropertyApplier::Fail(TFormPosition at, const AnsiString& message) const { throw EFormError(FFile, at, message); }

void TPropertyApplier::Warn(TFormPosition at, const AnsiString& message) const {
  if (FOptions.Warning)
    FOptions.Warning(FFile + ":" + std::to_string(at.Line) + ":" + std::to_string(at.Column) + ": warning: " +
                     message);
}

// Returns only when unknown things are skipped, so a caller must leave the value unapplied
// afterwards. FQuiet silences the warning but not the error.
void TPropertyApplier::Unknown(TFormPosition at, const AnsiString& message) const {
  if (!FOptions.SkipUnknown) Fail(at, FSuggestSkipping ? message + " (--skip-unknown loads the rest)" : message);
  if (!FQuiet) Warn(at, message + "; skipped");
}

const TPropInfo* TPropertyApplier::Apply(TComponent& component, const TClassInfo& info,
                                         const TFormProperty& property) {
  // A setter refuses a value nothing could hold (a form larger than any surface) by throwing;
  // the place in the file goes in front of its reason.
  try {
    // Only std::length_error is given a place here; an EFormError thrown further down already has
    // one and passes through.
    return ApplyValue(component, info, property);
  } catch (const std::length_error& error) {
    Fail(property.Value.At, property.Name + ": " + error.what());
  }
}

const TPropInfo* TPropertyApplier::ApplyValue(TComponent& component, const TClassInfo& info,
                                              const TFormProperty& property) {
  // Comes before the lookup, so these names are neither set nor reported as unknown.
  if (IsIgnoredFormProperty(property.Name)) return nullptr;
  // A dotted name may be a property of its own ("Constraints.MinWidth") or a part of one
  // ("Font.Height").
  if (const TPropInfo* whole = property.Name.find('.') != AnsiString::npos ? info.FindProperty(property.Name)
                                                                            : nullptr) {
    // A read-only property is an error even when unknown ones are skipped, since it goes to Fail
    // and not to Unknown.
    if (whole->ReadOnly) Fail(property.At, "property '" + whole->Name + "' of " + info.ClassName + " is read-only");
    return ApplyWhole(component, *whole, property.Value) ? whole : nullptr;
  }
  const size_t dot = property.Name.find('.');
  // Without a dot, `dot` is npos and the head is the whole name. "Font.Height" splits into "Font"
  // and "Height"; with more dots the part keeps the later ones.
  const AnsiString head = property.Name.substr(0, dot);
  const AnsiString part = dot == AnsiString::npos ? AnsiString() : property.Name.substr(dot + 1);
  const TPropInfo* prop = info.FindProperty(head);
  if (!prop) {
    // Lazarus writes a container's client size after its bounds, from which it follows here: it
    // is kept as read, as the properties that change nothing are.
    if ((SameText(property.Name, "ClientWidth") || SameText(property.Name, "ClientHeight")) &&
        property.Value.Kind == TFormValue::TKind::Integer && dynamic_cast<TWinControl*>(&component))
      return nullptr;
    Unknown(property.At, "unknown property '" + property.Name + "' of " + info.ClassName);
    return nullptr;
  }
  if (prop->ReadOnly) Fail(property.At, "property '" + prop->Name + "' of " + info.ClassName + " is read-only");
  const TFormValue& value = property.Value;

  // Fonts and images can't be given as one value and need a part after the dot; other kinds must
  // not have one. The two checks below enforce both halves.
  const bool hasParts = prop->Kind == TPropKind::Font || prop->Kind == TPropKind::Bitmap ||
                        prop->Kind == TPropKind::Picture || prop->Kind == TPropKind::Icon;
  if (hasParts && part.empty())
    Fail(property.At, "'" + prop->Name + "' is set through its parts, such as " + prop->Name +
                          (prop->Kind == TPropKind::Font ? ".Name" : ".Data"));
  if (!hasParts && !part.empty()) {
    Unknown(property.At, "unknown property '" + property.Name + "' of " + info.ClassName);
    return nullptr;
  }
  // Checked only once the property is found, so a bad string inside a skipped unknown property
  // does not stop the load.
  RejectInvalidStrings(value);
  if (prop->Kind == TPropKind::Font) return ApplyFontPart(component, *prop, part, property) ? prop : nullptr;
  if (prop->Kind == TPropKind::Bitmap || prop->Kind == TPropKind::Picture || prop->Kind == TPropKind::Icon) {
    if (!SameText(part, "Data")) {
      Unknown(property.At, "unknown property '" + property.Name + "' of " + info.ClassName);
      return nullptr;
    }
    if (value.Kind != K::Binary) Fail(value.At, property.Name + " takes binary data, not " + KindName(value.Kind));
    if (prop->GetPicture) {
      // Must precede ApplyPicture, which adds the new images to the total that this sets.
      BeginImages(component, *prop);
      return ApplyPicture(*prop->GetPicture(component), *prop, property) ? prop : nullptr;
    }
    TImageData image = DecodeImageData(value.Bytes, prop->Kind == TPropKind::Picture);
    if (!image.Error.empty()) {
      // Only an unknown image class can be skipped. Data of a known class that does not decode is
      // an error whatever the options say.
      if (!image.UnknownClass) Fail(value.At, property.Name + ": " + image.Error);
      Unknown(value.At, property.Name + ": " + image.Error);
      return nullptr;
    }
    BeginImages(component, *prop);
    // Counted before it is set: past the limit this throws, and the component keeps the bitmap it
    // had.
    CountImage(value.At, property.Name + ": ", *image.Bitmap);
    prop->SetBitmap(component, image.Bitmap.get());
    return prop;
  }
  return ApplyWhole(component, *prop, value) ? prop : nullptr;
}

// Returns true when the value was set or, for a component reference, queued; false when it was
// skipped.
bool TPropertyApplier::ApplyWhole(TComponent& component, const TPropInfo& property, const TFormValue& value) {
  const TPropInfo* prop = &property;
  if (IsOrdinalKind(prop->Kind)) {
    // A name this library does not have (a newer or another library's enumerator) is kept as
    // read, as an unknown property is.
    if (const std::optional<AnsiString> name = UnknownName(*prop, value)) {
      Unknown(value.At, "'" + *name + "' is not a " + (prop->Kind == TPropKind::Set ? "member" : "value") + " of " +
                            prop->Name);
      return false;
    }
    ApplyOrdinal(component, *prop, value);
    return true;
  }
  switch (prop->Kind) {
    case TPropKind::String:
      if (value.Kind != K::String)
        Fail(value.At, prop->Name + " takes a string, not " + KindName(value.Kind));
      prop->SetString(component, value.Text);
      return true;
    case TPropKind::Font:
    case TPropKind::Bitmap:
    case TPropKind::Picture:
    case TPropKind::Icon:
      // These kinds take no whole value; ApplyValue deals with their parts itself.
      return false;
    case TPropKind::Component:
      if (value.Kind != K::Ident)
        Fail(value.At, prop->Name + " takes the name of a component, not " + KindName(value.Kind));
      // "nil" needs no lookup, so it is set at once instead of being queued.
      if (SameText(value.Text, "nil")) {
        prop->SetComponent(component, nullptr);
        return true;
      }
      // The target may stand further down in the file, so only its name is kept. The entry holds
      // plain pointers: the component and the property description must live until Resolve has
      // run.
      FFixups.push_back({&component, prop, value.Text, value.At});
      return true;
    case TPropKind::Event:
      return ApplyEvent(component, *prop, value);
    default:
      return false;
  }
}

bool TPropertyApplier::ApplyPicture(TPicture& picture, const TPropInfo& info, const TFormProperty& property) {
  const TFormValue& value = property.Value;
  TPictureData data = ReadPictureData(value.Bytes, info.Kind == TPropKind::Picture);
  // Tested before the general error, because an unknown class is the one failure that may be
  // skipped.
  if (data.UnknownClass) {
    Unknown(value.At, property.Name + ": " + data.Error);
    return false;
  }
  const AnsiString& className = data.Stream.ClassName;
  // Built here as a copy, before the stream that className refers to is moved away below. Messages
  // then start like "Picture.Data (TBitmap): ".
  const AnsiString where = property.Name + (className.empty() ? AnsiString() : " (" + className + ")") + ": ";
  if (!data.Error.empty()) Fail(value.At, where + data.Error);
  // Read apart and counted before it replaces what the picture holds, which a refused value leaves.
  TPicture loaded;
  try {
    loaded.LoadFromStream(std::move(data.Stream), "image");
  } catch (const EImageError& error) {
    // The decoder names its source first; here the property and the class stand in front instead.
    const AnsiString what = error.what();
    // rfind from position 0 tests for a prefix, and 7 is the length of "image: ". An error "image:
    // bad header" is reported as "bad header" after the property and class.
    Fail(value.At, where + (what.rfind("image: ", 0) == 0 ? what.substr(7) : what));
  } catch (const std::length_error& error) {
    // Apply would catch this too, but could name only the property; caught here, the message also
    // has the class.
    Fail(value.At, where + error.what());
  }
  // A picture may hold several images, and each adds to the total. The first that passes the limit
  // throws before the Assign below.
  for (const auto& image : loaded.Images()) CountImage(value.At, where, *image);
  picture.Assign(std::move(loaded));
  return true;
}

void TPropertyApplier::BeginImages(TComponent& component, const TPropInfo& property) {
  // Works the total out afresh from what the components hold now, so an image replaced earlier no
  // longer counts. Without FHeldIn the total simply keeps growing from image to image.
  if (FHeldIn) FImageBytes = ImageBytesBesides(*FHeldIn, component, property);
}

void TPropertyApplier::CountImage(TFormPosition at, const AnsiString& where, const TBitmap& image) {
  FImageBytes += PixelBytes(image);
  // A total equal to the limit still passes. The shift by 20 turns bytes into MiB for the message,
  // as 268435456 into 256.
  if (FImageBytes > MaxImagePixelBytes)
    Fail(at, where + "the form's images together pass the limit of " + std::to_string(MaxImagePixelBytes >> 20) +
                 " MiB of pixels");
}

// Gives the first name the property does not have, so one unknown member makes ApplyWhole skip the
// entire set. A value of the wrong kind gives nothing here and is left for ReadOrdinal to refuse.
std::optional<AnsiString> TPropertyApplier::UnknownName(const TPropInfo& info, const TFormValue& value) {
  if (info.Kind == TPropKind::Enumeration && value.Kind == K::Ident && !IndexOf(info.Names, value.Text))
    return value.Text;
  if (info.Kind == TPropKind::Set && value.Kind == K::Set)
    for (const AnsiString& member : value.Members)
      if (!IndexOf(info.Names, member)) return member;
  return std::nullopt;
}

// Turns a value into the number a setter takes, or throws. It changes nothing, so a refused value
// leaves the component as it was.
int64_t TPropertyApplier::ReadOrdinal(const TPropInfo& info, const TFormValue& value) const {
  switch (info.Kind) {
    case TPropKind::Integer:
      if (value.Kind != K::Integer) Fail(value.At, info.Name + " takes an integer, not " + KindName(value.Kind));
      // The value is read as 64 bits, but an integer property takes 32; checking here keeps a
      // later narrowing from changing it.
      if (value.Integer < std::numeric_limits<int32_t>::min() || value.Integer > std::numeric_limits<int32_t>::max())
        Fail(value.At, "number out of range");
      return value.Integer;
    case TPropKind::Boolean:
      if (value.Kind == K::Ident && SameText(value.Text, "True")) return 1;
      if (value.Kind == K::Ident && SameText(value.Text, "False")) return 0;
      Fail(value.At, info.Name + " takes True or False");
    case TPropKind::Enumeration: {
      if (value.Kind != K::Ident) Fail(value.At, info.Name + " takes an identifier, not " + KindName(value.Kind));
      if (std::optional<int64_t> index = IndexOf(info.Names, value.Text)) return *index;
      Fail(value.At, "'" + value.Text + "' is not a value of " + info.Name);
    }
    case TPropKind::Set: {
      if (value.Kind != K::Set) Fail(value.At, info.Name + " takes a set, not " + KindName(value.Kind));
      int64_t bits = 0;
      for (const AnsiString& member : value.Members) {
        const std::optional<int64_t> index = IndexOf(info.Names, member);
        // ApplyWhole has already filtered such names through UnknownName. Font styles come here
        // directly, so an unknown style is an error even when skipping.
        if (!index) Fail(value.At, "'" + member + "' is not a member of " + info.Name);
        // A member named twice sets the same bit again, with no effect. With font styles, fsBold
        // and fsUnderline give 1 | 4 = 5.
        bits |= int64_t{1} << *index;
      }
      return bits;
    }
    case TPropKind::Color:
      // Going through uint32_t makes both spellings of a colour with the top bit set agree:
      // 4278190095 and -16777201 are both $FF00000F.
      if (value.Kind == K::Integer) return static_cast<TColor>(static_cast<uint32_t>(value.Integer));
      if (value.Kind == K::Ident) {
        if (std::optional<TColor> color = IdentToColor(value.Text)) return *color;
        Fail(value.At, "unknown colour '" + value.Text + "'");
      }
      Fail(value.At, info.Name + " takes a colour, not " + KindName(value.Kind));
    case TPropKind::Cursor:
      if (value.Kind == K::Integer) {
        // Cursor numbers are held to 16 bits, -32768 to 32767, and may be negative.
        if (value.Integer < std::numeric_limits<int16_t>::min() || value.Integer > std::numeric_limits<int16_t>::max())
          Fail(value.At, info.Name + ": cursor number out of range");
        return value.Integer;
      }
      if (value.Kind == K::Ident) {
        if (std::optional<int64_t> cursor = IdentToCursor(value.Text)) return *cursor;
        Fail(value.At, "unknown cursor '" + value.Text + "'");
      }
      Fail(value.At, info.Name + " takes a cursor, not " + KindName(value.Kind));
    default:
      Fail(value.At, info.Name + " is not an ordinal property");
  }
}

// Invalid holds the message itself and is empty for a good string. The search goes down through
// list items and collection entries, so a bad string at any depth is reported at its own place.
void TPropertyApplier::RejectInvalidStrings(const TFormValue& value) const {
  if (!value.Invalid.empty()) Fail(value.InvalidAt, value.Invalid);
  for (const TFormValue& item : value.Items) RejectInvalidStrings(item);
  for (const std::vector<TFormProperty>& entry : value.Entries)
    for (const TFormProperty& part : entry) RejectInvalidStrings(part.Value);
}

void TPropertyApplier::ApplyOrdinal(TComponent& component, const TPropInfo& info, const TFormValue& value) {
  // ReadOrdinal runs first, so a bad value throws before the setter is called.
  info.SetOrdinal(component, ReadOrdinal(info, value));
}

bool TPropertyApplier::ApplyFontPart(TComponent& component, const TPropInfo& info, const AnsiString& part,
                                     const TFormProperty& property) {
  // The parts are set on the component's own font, one property line at a time, so earlier parts
  // stay. The property must have a font getter that returns a font.
  TFont& font = *info.GetFont(component);
  const TFormValue& value = property.Value;
  const AnsiString name = info.Name + "." + part;
  // Checks the range on the 64-bit number before narrowing it to int. Both ends are allowed.
  auto integer = [&](int64_t low, int64_t high) {
    if (value.Kind != K::Integer) Fail(value.At, name + " takes an integer, not " + KindName(value.Kind));
    if (value.Integer < low || value.Integer > high)
      Fail(value.At, name + " out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
    return static_cast<int>(value.Integer);
  };
  // Sizes beyond a few thousand pixels are no text anyone draws, and would only cost memory.
  constexpr int64_t MaxFontSize = 10000;
  if (SameText(part, "Name")) {
    if (value.Kind != K::String) Fail(value.At, name + " takes a string, not " + KindName(value.Kind));
    font.SetName(value.Text);
  } else if (SameText(part, "Height")) {
    font.SetHeight(integer(-MaxFontSize, MaxFontSize));
  } else if (SameText(part, "Size")) {
    font.SetSize(integer(-MaxFontSize, MaxFontSize));
  } else if (SameText(part, "Color")) {
    // A stand-alone description with just the name and kind that ReadOrdinal needs, so its
    // messages speak of "Font.Color" and not of "Font".
    TPropInfo colour;
    colour.Name = name;
    colour.Kind = TPropKind::Color;
    font.SetColor(static_cast<TColor>(ReadOrdinal(colour, value)));
  } else if (SameText(part, "Style")) {
    // As for the colour, but a set also needs its member names to turn them into bits.
    TPropInfo style;
    style.Name = name;
    style.Kind = TPropKind::Set;
    style.Names = FontStyleNames();
    font.SetStyle(TFontStyles::FromBits(static_cast<uint32_t>(ReadOrdinal(style, value))));
  } else if (SameText(part, "Charset")) {
    // Accepts a known name or a plain number from 0 to 255; other kinds are refused by `integer`.
    if (value.Kind == K::Ident) {
      const std::optional<int64_t> charset = IdentToCharset(value.Text);
      if (!charset) Fail(value.At, "unknown character set '" + value.Text + "'");
      font.SetCharset(static_cast<uint8_t>(*charset));
    } else {
      font.SetCharset(static_cast<uint8_t>(integer(0, 255)));
    }
  } else {
    Unknown(property.At, "unknown property '" + property.Name + "'");
    return false;
  }
  return true;
}

bool TPropertyApplier::ApplyEvent(TComponent& component, const TPropInfo& info, const TFormValue& value) {
  if (value.Kind != K::Ident) Fail(value.At, info.Name + " takes the name of a handler, not " + KindName(value.Kind));
  std::any handler;
  // Without a table of handlers, each name counts as missing and follows the rule for unknown
  // names below.
  const TEventHandlers::TMatch match = FOptions.Handlers
                                           ? FOptions.Handlers->Resolve(value.Text, *info.EventType, handler)
                                           : TEventHandlers::TMatch::Missing;
  // A handler the application has not registered yet is, like an unknown name, kept as read
  // when skipping unknowns, so that the form of an application being ported loads.
  if (match == TEventHandlers::TMatch::Missing) {
    Unknown(value.At, "no handler named '" + value.Text + "' is registered for " + info.Name);
    return false;
  }
  // A handler that exists but has another signature is an error even when unknowns are skipped.
  if (match == TEventHandlers::TMatch::WrongType)
    Fail(value.At, "handler '" + value.Text + "' does not fit " + info.Name);
  info.SetEvent(component, handler);
  // Stores the handler's name beside the handler, which itself does not tell what it was called in
  // the form.
  component.SetEventBinding(info.Name, value.Text);
  return true;
}

// Finishes one queued reference. The caller looks the target up and passes null when there is
// none, which counts as an unknown name.
void TPropertyApplier::Resolve(const TReferenceFixup& fixup, TComponent* target) const {
  if (!target) return Unknown(fixup.At, "no component named '" + fixup.Target + "'");
  fixup.Property->SetComponent(*fixup.Component, target);
  // A setter may refuse a target of the wrong class by leaving the property as it was, without an
  // error. Reading the value back is what shows it.
  if (fixup.Property->GetComponent(*fixup.Component) != target)
    Fail(fixup.At, "'" + fixup.Target + "' is a " + target->ClassName() + ", which " + fixup.Property->Name +
                       " does not take");
}

// ApplyValue asks this before looking for the property, so a listed name has no effect even on a
// class that publishes it.
bool IsIgnoredFormProperty(const AnsiString& name) {
  static const char* const Ignored[] = {"ExplicitLeft", "ExplicitTop", "ExplicitWidth", "ExplicitHeight",
                                        "TextHeight",   "DesignSize"};
  for (const char* ignored : Ignored)
    if (SameText(name, ignored)) return true;
  return false;
}
