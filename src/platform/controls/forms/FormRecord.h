#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <halvane/controls/Published.h>
#include <halvane/controls/forms/FormSyntax.h>

// One run of a component's lines in a form file: the consecutive entries of one property (the
// parts of a font), either applied by the reader or kept as they were read.
struct TFormRecordItem {
  AnsiString Head;                      // the property they belong to: "Font" for Font.Height
  const TPropInfo* Property = nullptr;  // the property that took them; nullptr: kept as read
  std::vector<TFormProperty> Entries;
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
  std::vector<TFormRecordItem> Items;
  // Each property's value once loading was done, to tell whether it changed since: sorted by
  // property, in one block (a node each would take most of a loaded control's memory).
  std::vector<std::pair<const TPropInfo*, AnsiString>> Loaded;
  // Each length's value once loading was done (a font's: its height), to tell whether the file's
  // value still holds for it.
  std::map<const TPropInfo*, int64_t> LoadedLengths;
  // The root's, for a form scaled at load: the resolution it was designed at and the one it was
  // loaded for; its lengths are written at the design one.
  int DesignPixelsPerInch = 0;
  int ShownPixelsPerInch = 0;
  // The root's: how its file spelled characters beyond ASCII.
  TFormSpelling Spelling;

  bool ReadIn(const TComponent& parent) const { return ParentAlive.Alive() && Parent == &parent; }
  // The value noted for the property once loading was done; nullptr when none was.
  const AnsiString* LoadedValue(const TPropInfo* property) const;
};

// A property's value in a form comparable for equality (not for display).
AnsiString PropertyFingerprint(TComponent& component, const TPropInfo& property);
