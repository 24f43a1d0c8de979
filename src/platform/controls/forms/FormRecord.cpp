#include "platform/controls/forms/FormRecord.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include <halvane/controls/Registry.h>
#include <halvane/controls/WinControl.h>
#include <halvane/controls/forms/FormFiles.h>

namespace {

// A digest of the pixels, enough to tell whether a picture was replaced or drawn on. Four lanes
// each take two pixels a step, so that the multiplications of one lane wait for no other's. Each
// step (a multiply by an odd number and a shift folded in) is one to one in the state and in the
// pair it takes, and so is the joining of the lanes, so a change to any one pair always changes
// the digest. Every picture of a loaded form is digested at load and again at save.
uint64_t Mix(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 31);
}

uint64_t PixelDigest(const TBitmap& bitmap) {
  uint64_t lanes[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
  const size_t width = static_cast<size_t>(bitmap.Width());
  for (int y = 0; y < bitmap.Height(); ++y) {
    const TPixel* row = bitmap.ScanLine(y);
    size_t x = 0;
    for (; x + 8 <= width; x += 8)
      for (size_t lane = 0; lane < 4; ++lane) {
        uint64_t pair;
        std::memcpy(&pair, row + x + 2 * lane, sizeof pair);
        lanes[lane] = Mix(lanes[lane], pair);
      }
    for (; x < width; ++x) lanes[0] = Mix(lanes[0], row[x]);
  }
  return Mix(Mix(Mix(lanes[0], lanes[1]), lanes[2]), lanes[3]);
}

}  // namespace

namespace {

// Asks for every cache line of a block at once.
void Prefetch(const void* data, size_t bytes) {
  constexpr size_t Line = 64;
  const auto* first = static_cast<const char*>(data);
  for (size_t at = 0; at < bytes; at += Line) __builtin_prefetch(first + at);
}

}  // namespace

// A form's records are read when it goes, long after it was loaded: on a large form none is in
// the cache by then. Each line's destructor reads all of its fields, the last first, which the
// processor does not foresee; asked for together, the lines arrive at once instead of one miss
// after another.
TFormRecord::~TFormRecord() {
  Prefetch(Entries.data(), Entries.size() * sizeof(TFormProperty));
  Prefetch(Items.data(), Items.size() * sizeof(TFormRecordItem));
}

void TFormRecord::ResetLoaded(size_t count, size_t lengths) {
  FLoaded.clear();
  FLoaded.reserve(count);
  FLoadedText.clear();
  // Most values are short numbers: room for them at once instead of one block per doubling.
  FLoadedText.reserve(count * 8);
  FLoadedLengths.clear();
  FLoadedLengths.reserve(lengths);
}

void TFormRecord::NoteLoaded(const TPropInfo* property, std::string_view value, std::optional<int64_t> length) {
  FLoadedText.append(value);
  FLoaded.push_back({property, FLoadedText.size()});
  if (length) FLoadedLengths.emplace_back(property, *length);
}

const TFormRecord::TLoadedValue* TFormRecord::FindLoaded(const TPropInfo* property) const {
  const auto found = std::lower_bound(FLoaded.begin(), FLoaded.end(), property,
                                      [](const TLoadedValue& entry, const TPropInfo* wanted) {
                                        return std::less<const TPropInfo*>()(entry.Property, wanted);
                                      });
  return found != FLoaded.end() && found->Property == property ? &*found : nullptr;
}

std::optional<std::string_view> TFormRecord::LoadedValue(const TPropInfo* property) const {
  const TLoadedValue* found = FindLoaded(property);
  if (!found) return std::nullopt;
  const size_t start = found == FLoaded.data() ? 0 : found[-1].End;
  return std::string_view(FLoadedText).substr(start, found->End - start);
}

std::optional<int64_t> TFormRecord::LoadedLength(const TPropInfo* property) const {
  const auto found = std::lower_bound(FLoadedLengths.begin(), FLoadedLengths.end(), property,
                                      [](const auto& entry, const TPropInfo* wanted) {
                                        return std::less<const TPropInfo*>()(entry.first, wanted);
                                      });
  if (found == FLoadedLengths.end() || found->first != property) return std::nullopt;
  return found->second;
}

AnsiString PropertyFingerprint(TComponent& component, const TPropInfo& property) {
  if (IsOrdinalKind(property.Kind)) return std::to_string(property.GetOrdinal(component));
  switch (property.Kind) {
    case TPropKind::String:
      return property.GetString(component);
    case TPropKind::Font: {
      const TFont& font = *property.GetFont(component);
      return font.Name() + "|" + std::to_string(font.Height()) + "|" + std::to_string(font.Style().Bits()) + "|" +
             std::to_string(font.Color()) + "|" + std::to_string(font.Charset());
    }
    case TPropKind::Bitmap:
    case TPropKind::Picture:
    case TPropKind::Icon: {
      const TPicture* picture = property.GetPicture ? property.GetPicture(component) : nullptr;
      const TBitmap* bitmap = picture ? &picture->Graphic() : property.GetBitmap(component);
      if (!bitmap || bitmap->Empty()) return "";
      // A picture read as another class shows the same pixels as a bitmap but is written apart.
      const AnsiString pictureClass = picture ? std::to_string(static_cast<int>(picture->Class())) + "/" : "";
      return pictureClass + std::to_string(bitmap->Width()) + "x" + std::to_string(bitmap->Height()) + ":" +
             std::to_string(PixelDigest(*bitmap));
    }
    case TPropKind::Component: {
      TComponent* target = property.GetComponent(component);
      return target ? target->Name() + "@" + std::to_string(reinterpret_cast<uintptr_t>(target)) : AnsiString();
    }
    case TPropKind::Event:
      return property.IsAssigned(component) ? component.EventBinding(property.Name) : AnsiString();
    default:
      return {};
  }
}

const TClassInfo* ClassInfoOf(const TComponent& component) {
  if (const TFormRecord* record = component.FormRecord(); record && record->Info) return record->Info;
  return FindClass(component.ClassName());
}

namespace {

// The object a form file writes a component that is not a control in: the one the file put it
// in (a menu item in its menu), while that is alive; the root for one made in code, or whose
// object is gone.
const TComponent* WrittenIn(const TComponent& owned, const TComponent& root) {
  const TFormRecord* record = owned.FormRecord();
  return record && record->ParentAlive.Alive() && record->Parent ? record->Parent : &root;
}

std::vector<TComponent*> ChildrenWith(TComponent& component, const std::vector<TComponent*>* others) {
  std::vector<TComponent*> children;
  if (auto* container = dynamic_cast<TWinControl*>(&component))
    for (int i = 0; i < container->ControlCount(); ++i) children.push_back(container->Controls(i));
  if (others) children.insert(children.end(), others->begin(), others->end());
  // The file's order first, as read; what came later after it, in the order above.
  std::stable_sort(children.begin(), children.end(), [&component](TComponent* a, TComponent* b) {
    auto key = [&component](TComponent* c) {
      const TFormRecord* record = c->FormRecord();
      return record && record->ReadIn(component) ? record->Order : INT32_MAX;
    };
    return key(a) < key(b);
  });
  return children;
}

}  // namespace

std::vector<TComponent*> FormChildren(TComponent& component, TComponent& root) {
  std::vector<TComponent*> others;
  for (int i = 0; i < root.ComponentCount(); ++i) {
    TComponent* owned = root.Components(i);
    if (!dynamic_cast<TControl*>(owned) && WrittenIn(*owned, root) == &component) others.push_back(owned);
  }
  return ChildrenWith(component, &others);
}

TFormChildren::TFormChildren(TComponent& root) {
  for (int i = 0; i < root.ComponentCount(); ++i) {
    TComponent* owned = root.Components(i);
    if (!dynamic_cast<TControl*>(owned)) FOthers[WrittenIn(*owned, root)].push_back(owned);
  }
}

std::vector<TComponent*> TFormChildren::Of(TComponent& component) const {
  const auto found = FOthers.find(&component);
  return ChildrenWith(component, found == FOthers.end() ? nullptr : &found->second);
}
