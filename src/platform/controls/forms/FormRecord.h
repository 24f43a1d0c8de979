#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <halvane/controls/Published.h>
#include <halvane/controls/forms/FormSyntax.h>

// One run of a component's lines in a form file: the consecutive entries of one property (the
// parts of a font), either applied by the reader or kept as they were read. The entries are
// the record's, from First on (an object holds at most MaxFormItems of them).
struct TFormRecordItem {
  AnsiString Head;                      // the property they belong to: "Font" for Font.Height
  const TPropInfo* Property = nullptr;  // the property that took them; nullptr: kept as read
  uint32_t First = 0;
  uint32_t Count = 0;
};

// What a form file said of a component, so that saving writes the file back as it was read:
// each property in its place and spelling as long as its value is the one read, and the
// properties the reader did not apply as they were.
struct TFormRecord {
  AnsiString Kind = "object";
  AnsiString ClassName;  // as the file names it ("TForm1" for a form read as a TForm)
  std::optional<int64_t> Index;
  const TClassInfo* Info = nullptr;  // the class the component was read as
  // The object the file put this one in, and its place among that object's children; the
  // pointer is compared while the guard says the parent lives, never followed.
  TComponent* Parent = nullptr;
  TAliveGuard ParentAlive;
  int Order = 0;
  // The component's lines as the file had them, in its order: the property vector the reader
  // made, taken whole, so that loading moves no line and a record holds its lines in one block.
  std::vector<TFormProperty> Entries;
  std::vector<TFormRecordItem> Items;
  // The root's, for a form scaled at load: the resolution it was designed at and the one it was
  // loaded for; its lengths are written at the design one.
  int DesignPixelsPerInch = 0;
  int ShownPixelsPerInch = 0;
  // The root's: how its file spelled characters beyond ASCII.
  TFormSpelling Spelling;

  TFormRecord() = default;
  TFormRecord(const TFormRecord&) = delete;
  TFormRecord& operator=(const TFormRecord&) = delete;
  ~TFormRecord();

  bool ReadIn(const TComponent& parent) const { return ParentAlive.Alive() && Parent == &parent; }
  std::span<const TFormProperty> EntriesOf(const TFormRecordItem& item) const {
    return std::span<const TFormProperty>(Entries).subspan(item.First, item.Count);
  }

  // Forgets the values noted, to note count of them again, lengths among them at most.
  void ResetLoaded(size_t count, size_t lengths);
  // Notes a property's value once loading is done, and its length where it is one; properties
  // come in increasing order of their address.
  void NoteLoaded(const TPropInfo* property, std::string_view value, std::optional<int64_t> length);
  // The value noted for the property once loading was done; none when none was.
  std::optional<std::string_view> LoadedValue(const TPropInfo* property) const;
  // The length noted for the property once loading was done (a font's: its height), to tell
  // whether the file's value still holds for it; none when it is no length or none was noted.
  std::optional<int64_t> LoadedLength(const TPropInfo* property) const;

 private:
  // Each property's value once loading was done, to tell whether it changed since: sorted by
  // property, the values' text side by side in one string (a string or a node each would take
  // most of a loaded control's memory, and freeing them most of the time a form takes to go).
  struct TLoadedValue {
    const TPropInfo* Property;
    size_t End;  // where its text ends in FLoadedText; it starts where the one before ends
  };
  std::vector<TLoadedValue> FLoaded;
  AnsiString FLoadedText;
  std::vector<std::pair<const TPropInfo*, int64_t>> FLoadedLengths;
  const TLoadedValue* FindLoaded(const TPropInfo* property) const;
};

// A property's value in a form comparable for equality (not for display).
AnsiString PropertyFingerprint(TComponent& component, const TPropInfo& property);

// What FormChildren gives for each object of one form, with the root's components that are not
// controls sorted out once by the object they are written in, instead of all of them looked
// through again for every object.
class TFormChildren {
 public:
  explicit TFormChildren(TComponent& root);
  std::vector<TComponent*> Of(TComponent& component) const;

 private:
  std::unordered_map<const TComponent*, std::vector<TComponent*>> FOthers;
};
