/*
 * Writes a live component tree back as form-file text. From the root down, the saver gathers the
 * properties each component stores now, merges them with the record kept from loading where there
 * is one, and then takes its children the same way; WriteForm turns the finished tree into text.
 * Values that did not change keep the file's own lines, so an untouched form keeps its order and
 * wording. The root's record also supplies the two resolutions by which lengths are scaled back
 * throughout the tree.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>

#include <halvane/controls/Registry.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/WinControl.h>
#include <halvane/controls/forms/FormFiles.h>
#include "platform/controls/ScreenLengths.h"
#include "platform/controls/forms/FormImages.h"
#include "platform/controls/forms/FormRecord.h"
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
  // The names stand in the order of TFontStyle's values, since the loop casts its index to that
  // type.
  static const char* const StyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
  for (int i = 0; i < 4; ++i)
    if (font.Style().Contains(static_cast<TFontStyle>(i))) style.Members.push_back(StyleNames[i]);
  return {Entry(name + ".Charset", charset), Entry(name + ".Color", ColorToForm(font.Color())),
          Entry(name + ".Height", height), Entry(name + ".Name", Text(font.Name())), Entry(name + ".Style", style)};
}

// The entries of the properties a component stores now, in published order, each with the
// property it belongs to.
struct TStoredEntries {
  const TPropInfo* Property;
  std::vector<TFormProperty> Entries;
};

// A form scaled at load writes its lengths at the resolution it was designed at.
struct TDesignScale {
  int Design = 0;
  int Shown = 0;
  // Zero on either side means no scale is known, as for a root without a record. 96 and 144 are
  // active; 96 and 96 are not, and lengths then go the ordinary way.
  bool Active() const { return Design > 0 && Shown > 0 && Design != Shown; }
};

// A length as the file had it while it keeps the value the load made of it (so that rounding
// there and back loses nothing), else the value now taken back to the design resolution.
int64_t DesignLength(TComponent& component, const TPropInfo& property, const TDesignScale& scale) {
  const int64_t now = LengthValue(component, property);
  if (const TFormRecord* record = component.FormRecord()) {
    const std::optional<int64_t> loaded = record->LoadedLength(&property);
    const AnsiString name = property.Kind == TPropKind::Font ? property.Name + ".Height" : property.Name;
    // An empty optional equals no number, so a length that was never noted falls through to the
    // scaling below. With design 120 and shown 96, a 32 shown as 26 would scale back to 32.5 and
    // be written as 33; finding the file's entry returns 32.
    if (loaded == now)
      for (const TFormRecordItem& item : record->Items)
        for (const TFormProperty& entry : record->EntriesOf(item))
          if (item.Property == &property && SameText(entry.Name, name) && entry.Value.Kind == K::Integer)
            return entry.Value.Integer;
  }
  return MulDiv(static_cast<int>(now), scale.Design, scale.Shown);
}

std::optional<TStoredEntries> StoredLength(TComponent& component, const TPropInfo& property,
                                           const TDesignScale& scale) {
  const int64_t design = DesignLength(component, property, scale);
  if (property.Kind == TPropKind::Font) {
    if (!IsPropertyStored(component, property)) return std::nullopt;
    // A font is written whole or not at all, so only its height is replaced with the design
    // length; the other parts do not depend on the resolution.
    std::vector<TFormProperty> entries = PropertyToForm(component, property);
    for (TFormProperty& entry : entries)
      if (SameText(entry.Name, property.Name + ".Height")) entry.Value.Integer = design;
    return TStoredEntries{&property, std::move(entries)};
  }
  // These are the tests of IsPropertyStored without the one for the default, which would compare
  // the length on screen.
  if (property.ReadOnly || (property.Stored && !property.Stored(component))) return std::nullopt;
  // The default is held against the design length: at design 96 and shown 192, a length of 50
  // comes back as 25 and is left out if the default is 25.
  if (property.Default && design == *property.Default) return std::nullopt;
  return TStoredEntries{&property, {Entry(property.Name, OrdinalToForm(property, design))}};
}

// Keeps the order of AllProperties, which MergeWithRecord relies on to place new lines. An element
// may hold no entries, because PropertyToForm gives none for an empty picture or a reference to
// nothing.
std::vector<TStoredEntries> StoredNow(TComponent& component, const TClassInfo& info, const TDesignScale& scale) {
  std::vector<TStoredEntries> stored;
  for (const TPropInfo* property : info.AllProperties()) {
    if (scale.Active() && IsOwnLength(component, *property)) {
      if (std::optional<TStoredEntries> length = StoredLength(component, *property, scale))
        stored.push_back(std::move(*length));
    } else if (IsPropertyStored(component, *property)) {
      stored.push_back({property, PropertyToForm(component, *property)});
    }
  }
  return stored;
}

struct TPlacedEntry {
  const TPropInfo* Property;  // nullptr for a property kept as read
  TFormProperty Entry;
};

// A component read from a file: its lines in the file's order, a property still of the value
// read as it was read, a changed one in the writer's spelling at its first place, a kept one as
// read; then each property the file did not have and that changed since, after the last line
// of its nearest published predecessor.
std::vector<TFormProperty> MergeWithRecord(TComponent& component, const TFormRecord& record,
                                           const std::vector<TStoredEntries>& stored) {
  std::vector<TPlacedEntry> placed;
  std::vector<const TPropInfo*> written;
  auto wasWritten = [&written](const TPropInfo* property) {
    return std::find(written.begin(), written.end(), property) != written.end();
  };
  // A property with no noted value counts as changed. Both sides are values as shown after
  // scaling, so on a scaled form an unchanged length gets the file's own line, already at the
  // design resolution.
  auto unchanged = [&](const TPropInfo* property) {
    const std::optional<std::string_view> loaded = record.LoadedValue(property);
    return loaded && *loaded == PropertyFingerprint(component, *property);
  };
  for (const TFormRecordItem& item : record.Items) {
    if (!item.Property) {
      for (const TFormProperty& entry : record.EntriesOf(item)) placed.push_back({nullptr, entry});
      continue;
    }
    // Tested before wasWritten, so that a property whose lines lie in several runs, such as
    // Font.Height and further down Font.Name, gets every run back.
    if (unchanged(item.Property)) {
      for (const TFormProperty& entry : record.EntriesOf(item)) placed.push_back({item.Property, entry});
      written.push_back(item.Property);
      continue;
    }
    // A changed property is written in full at its first run, so its later runs are dropped;
    // otherwise its lines would appear twice.
    if (wasWritten(item.Property)) continue;
    written.push_back(item.Property);
    // A property that is back at its default is not in stored, and a cleared reference is there
    // without entries; either way its old lines vanish from the file.
    for (const TStoredEntries& now : stored)
      if (now.Property == item.Property)
        for (const TFormProperty& entry : now.Entries) placed.push_back({item.Property, entry});
  }
  for (size_t i = 0; i < stored.size(); ++i) {
    // A property the file lacked and whose value is still the one noted at load stays out, even
    // though it counts as stored; adding it would alter an untouched form.
    if (wasWritten(stored[i].Property) || unchanged(stored[i].Property)) continue;
    size_t at = 0;
    // Goes back through the stored properties until one has a line placed, and takes the position
    // after its last line. With Left, Top, Width stored and the file holding Width, Left, a
    // changed Top gives Width, Left, Top. A match is at least 1, so 0 means none was found and the
    // lines go to the front.
    for (size_t before = i; before-- > 0 && at == 0;)
      for (size_t j = placed.size(); j-- > 0;)
        if (placed[j].Property == stored[before].Property) {
          at = j + 1;
          break;
        }
    std::vector<TPlacedEntry> inserted;
    for (const TFormProperty& entry : stored[i].Entries) inserted.push_back({stored[i].Property, entry});
    placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    written.push_back(stored[i].Property);
  }
  std::vector<TFormProperty> entries;
  entries.reserve(placed.size());
  for (TPlacedEntry& entry : placed) entries.push_back(std::move(entry.Entry));
  return entries;
}

// Made for one save: FChildren sorts the root's components when it is built and holds plain
// pointers, so the tree must not change between construction and the end of Object.
class TFormSaver {
 public:
  explicit TFormSaver(TComponent& root) : FChildren(root) {
    if (const TFormRecord* record = root.FormRecord()) FScale = {record->DesignPixelsPerInch, record->ShownPixelsPerInch};
  }

  // Calls itself for each child, in the order FChildren gives. An unregistered class anywhere
  // below throws out of the whole call, so no partial tree is returned.
  TFormObject Object(TComponent& component) {
    const TClassInfo* info = ClassInfoOf(component);
    if (!info)
      throw std::runtime_error(AnsiString("class ") + component.ClassName() +
                               " is not registered, so it cannot be written to a form file");
    TFormObject object;
    object.Name = component.Name();
    object.ClassName = info->ClassName;
    std::vector<TStoredEntries> stored = StoredNow(component, *info, FScale);
    if (const TFormRecord* record = component.FormRecord()) {
      object.Kind = record->Kind;
      // The record's class name replaces the registered one, while the object's name stays the
      // component's present one, so a rename reaches the file.
      object.ClassName = record->ClassName;
      object.Index = record->Index;
      object.Properties = MergeWithRecord(component, *record, stored);
    } else {
      for (TStoredEntries& now : stored)
        for (TFormProperty& entry : now.Entries) object.Properties.push_back(std::move(entry));
    }
    for (TComponent* child : FChildren.Of(component)) object.Children.push_back(Object(*child));
    return object;
  }

 private:
  TFormChildren FChildren;
  TDesignScale FScale;
};

}  // namespace

// The default is compared only where there is an ordinal to read; a property without a default
// counts as stored whatever its value, and PropertyToForm may still give no lines for it.
bool IsPropertyStored(TComponent& component, const TPropInfo& property) {
  if (property.ReadOnly) return false;
  if (property.Stored && !property.Stored(component)) return false;
  if (property.Default && property.GetOrdinal) return property.GetOrdinal(component) != *property.Default;
  return true;
}

// An empty result means there is nothing to write. Most kinds give one entry and a font gives
// five, so callers must take the whole vector.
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
    case TPropKind::Picture:
    case TPropKind::Icon: {
      const bool withClassName = property.Kind == TPropKind::Picture;
      TFormValue data;
      data.Kind = K::Binary;
      // The picture is preferred where the property offers one, the same choice
      // PropertyFingerprint makes, so that comparing and writing look at the same data.
      if (property.GetPicture) {
        const TPicture* picture = property.GetPicture(component);
        if (!picture || picture->Empty()) return {};
        data.Bytes = WritePictureData(*picture, withClassName);
      } else {
        const TBitmap* bitmap = property.GetBitmap(component);
        if (!bitmap || bitmap->Empty()) return {};
        data.Bytes = EncodeImageData(*bitmap, withClassName);
      }
      return {Entry(property.Name + ".Data", std::move(data))};
    }
    case TPropKind::Component: {
      TComponent* target = property.GetComponent(component);
      // A reference is written as the target's name, so a target without a name cannot be
      // expressed and gives no line.
      if (!target || target->Name().empty()) return {};
      return {Entry(property.Name, Word(target->Name()))};
    }
    case TPropKind::Event: {
      const AnsiString binding = component.EventBinding(property.Name);
      // Both are needed: a binding left on an event no longer assigned is not written, nor is a
      // handler that has no name to write.
      if (binding.empty() || !property.IsAssigned(component)) return {};
      return {Entry(property.Name, Word(binding))};
    }
  }
  return {};
}

bool IsLazarusFormName(const AnsiString& path) {
  // The size is tested first because on a shorter path size() - 4 would wrap round and substr
  // would throw.
  return path.size() >= 4 && SameText(std::string_view(path).substr(path.size() - 4), ".lfm");
}

TFormSpelling FormSpellingOf(const TComponent& root, const AnsiString& path) {
  // The spelling the form was read with wins over the path; the extension decides only for a root
  // without a record.
  if (const TFormRecord* record = root.FormRecord()) return record->Spelling;
  TFormSpelling spelling;
  spelling.Utf8 = IsLazarusFormName(path);
  return spelling;
}

AnsiString SaveFormText(TComponent& root) { return SaveFormText(root, FormSpellingOf(root)); }

AnsiString SaveFormText(TComponent& root, const TFormSpelling& spelling) {
  TFormSaver saver(root);
  return WriteForm(saver.Object(root), spelling);
}

void SaveFormFile(TComponent& root, const AnsiString& path) {
  // The text is complete before the file is written, so an exception for an unregistered class
  // comes before WriteFile is reached.
  const AnsiString text = SaveFormText(root, FormSpellingOf(root, path));
  ImageCodec::WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}
