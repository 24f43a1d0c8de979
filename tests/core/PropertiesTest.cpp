/*
 * Checks the published property records of the control: which ones there are and in what order,
 * what defaults they state, and what their get, set, stored and event callbacks do to a live
 * THalvane. A test fetches a record by name through Property() or walks AllProperties(), calls the
 * record's callbacks on a control, and compares the outcome with the control's own accessors.
 * Controls are local to their test, so the class info is the only thing the tests share.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "core/CoreFixture.h"
#include "core/HalvaneProperties.h"

namespace {

// Turns a missing name into an exception, which gtest reports as a failure of the running test, so
// callers can use the result without a null check. The reference is to the record found, not to a
// copy.
const TPropInfo& Property(const char* name) {
  const TPropInfo* info = HalvaneClassInfo().FindProperty(name);
  if (!info) throw std::runtime_error(std::string("no property ") + name);
  return *info;
}

TEST(HalvaneProperties, ListsTheClassOwnPropertiesInPublishedOrder) {
  const std::vector<AnsiString> published{
      "HasFocus",        "Align",        "Alignment",       "AllowAllUp",   "AllowDown",
      "AllowFocus",      "AllowFullTransparency", "AutoRefresh", "AllowSubAndSuperChars", "AutoSize",
      "AutoSizeParams",  "BackgroundColor", "Bitmap",       "BitmapDisplay", "BitmapNumber",
      "BevelInner",      "BevelOuter",   "BevelWidth",      "BorderWidth",  "Caption",
      "CaptionDisplay",  "CaptionNbLines", "CaptionToBitmapDist", "DragCursor", "DragMode",
      "Enabled",         "EscapeChar",   "FocusColor",      "FocusWidth",   "Font",
      "GradientColor",   "GradientEnabled", "GradientNbOfColors", "GradientType", "GroupIndex",
      "Look",            "ParentFont",   "ParentShowHint",  "PopupMenu",    "ShowHint",
      "State",           "Stretch",      "SubChar",         "SubCharDist",  "SubFontSizeDiff",
      "SuperChar",       "SuperCharDist", "SuperFontSizeDiff", "Visible",   "OnClick",
      "OnDragDrop",      "OnDragOver",   "OnEndDrag",       "OnMouseDown",  "OnMouseMove",
      "OnMouseUp",       "OnStartDrag",  "OnMouseEnter",    "OnMouseLeave"};
  ASSERT_EQ(published.size(), 59u);

  std::vector<AnsiString> names;
  for (const TPropInfo* info : HalvaneClassInfo().AllProperties()) names.push_back(info->Name);
  // What only the base classes publish (position, size and the like) comes first.
  const auto first = std::find(names.begin(), names.end(), "HasFocus");
  // Must stop the test here: with first at the end, the range compared below would be empty and
  // the search for the base names would run over the whole list.
  ASSERT_NE(first, names.end());
  EXPECT_EQ(std::vector<AnsiString>(first, names.end()), published);
  // The search ends at first, so a base class name that turned up after HasFocus would fail as
  // well as one that is missing.
  for (const char* baseName : {"Left", "Top", "Width", "Height"})
    EXPECT_NE(std::find(names.begin(), first, baseName), first) << baseName;
}

TEST(HalvaneProperties, DefaultsAreTheValuesOfANewControl) {
  THalvane control(nullptr);
  int checked = 0;
  for (const TPropInfo* info : HalvaneClassInfo().AllProperties()) {
    // Only records with both a default and an ordinal getter can be compared; the string
    // properties are read through GetString after the loop.
    if (!info->Default || !info->GetOrdinal) continue;
    EXPECT_EQ(info->GetOrdinal(control), *info->Default) << info->Name;
    ++checked;
  }
  // Keeps the loop from passing by skipping: if the defaults vanished from the records, no
  // comparison would run and only this count would fail.
  EXPECT_GT(checked, 40);
  EXPECT_EQ(Property("EscapeChar").GetString(control), "\\");
  EXPECT_EQ(Property("SubChar").GetString(control), "_");
  EXPECT_EQ(Property("SuperChar").GetString(control), "^");
  EXPECT_EQ(Property("Caption").GetString(control), "");
}

TEST(HalvaneProperties, EnumerationsNameEveryEnumeratorAndTheDefault) {
  struct TCase {
    const char* Property;
    size_t Count;
    const char* DefaultName;
  };
  const TCase cases[] = {
      {"Align", 6, "alNone"},          {"Alignment", 3, "taCenter"},       {"AutoSizeParams", 3, "asBoth"},
      {"BitmapDisplay", 9, "bdMiddleCenter"}, {"BitmapNumber", 4, "bn1"},  {"BevelInner", 4, "bvNone"},
      {"BevelOuter", 4, "bvRaised"},   {"CaptionDisplay", 13, "cdBitmapTop"}, {"DragMode", 2, "dmManual"},
      {"GradientType", 8, "grLeftToRight"}, {"Look", 3, "loButton"},       {"State", 3, "stUp"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Property);
    const TPropInfo& info = Property(c.Property);
    EXPECT_EQ(info.Kind, TPropKind::Enumeration);
    ASSERT_EQ(info.Names.size(), c.Count);
    // The default's ordinal serves as the index into Names, so the names have to stand in
    // enumerator order starting from 0. The count is asserted first, and at() throws rather than
    // reading past the end.
    EXPECT_EQ(info.Names.at(static_cast<size_t>(*info.Default)), c.DefaultName);
  }
}

TEST(HalvaneProperties, WritesGoThroughTheSetters) {
  TShownControl shown;
  THalvane& control = *shown.Control;
  // 0 is refused by the setter, which keeps the initial 1; the 4 that follows shows that the same
  // record does write a valid value.
  Property("BevelWidth").SetOrdinal(control, 0);
  EXPECT_EQ(control.BevelWidth(), 1);
  Property("BevelWidth").SetOrdinal(control, 4);
  EXPECT_EQ(control.BevelWidth(), 4);
  Property("Look").SetOrdinal(control, loClickablePanel);
  EXPECT_EQ(control.Look(), loClickablePanel);
  Property("BackgroundColor").SetOrdinal(control, clRed);
  EXPECT_EQ(control.BackgroundColor(), clRed);
  Property("AllowFocus").SetOrdinal(control, 1);
  EXPECT_TRUE(control.AllowFocus());
  // Outer blanks are cut on the way in: two leading and one trailing go, leaving the two letters.
  Property("Caption").SetString(control, "  OK ");
  EXPECT_EQ(control.Caption(), "OK");
  Property("SubChar").SetString(control, "ab");
  EXPECT_EQ(control.SubChar(), "_");
  Property("Align").SetOrdinal(control, alNone);
  Property("DragCursor").SetOrdinal(control, crDefault);
  EXPECT_EQ(control.DragCursor(), crDefault);

  TBitmap glyph(6, 3);
  Property("Bitmap").SetBitmap(control, &glyph);
  EXPECT_TRUE(control.Bitmap()->SamePixels(glyph));
  EXPECT_EQ(Property("Bitmap").GetBitmap(control), control.Bitmap());
  EXPECT_EQ(Property("Font").GetFont(control), &control.Font());
  EXPECT_EQ(shown.Control->Captures, 0);
}

TEST(HalvaneProperties, HasFocusIsShownButNeverStreamedOrSet) {
  THalvane control(nullptr);
  const TPropInfo& info = Property("HasFocus");
  EXPECT_TRUE(info.ReadOnly);
  EXPECT_FALSE(info.SetOrdinal);
  ASSERT_TRUE(info.Stored);
  EXPECT_FALSE(info.Stored(control));
  EXPECT_EQ(info.GetOrdinal(control), 0);
}

TEST(HalvaneProperties, StoredRules) {
  THalvane control(nullptr);
  // A record without a Stored callback counts as stored, so the callback is needed just for
  // properties that are sometimes left out.
  const auto stored = [&](const char* name) {
    const TPropInfo& info = Property(name);
    return !info.Stored || info.Stored(control);
  };
  EXPECT_FALSE(stored("Font"));
  EXPECT_FALSE(stored("Bitmap"));
  // Font and Bitmap are left out while untouched and go in once changed: the new size and the
  // non-empty glyph each flip the answer.
  control.Font().SetSize(14);
  EXPECT_TRUE(stored("Font"));
  TBitmap glyph(2, 2);
  control.SetBitmap(&glyph);
  EXPECT_TRUE(stored("Bitmap"));
  EXPECT_TRUE(stored("EscapeChar"));
  EXPECT_TRUE(stored("BevelWidth"));
}

TEST(HalvaneProperties, EventsTakeHandlersOfTheirOwnType) {
  struct TCase {
    const char* Name;
    const std::type_info& Type;
  };
  const TCase cases[] = {
      {"OnClick", typeid(TNotifyEvent)},         {"OnDragDrop", typeid(TDragDropEvent)},
      {"OnDragOver", typeid(TDragOverEvent)},    {"OnEndDrag", typeid(TEndDragEvent)},
      {"OnMouseDown", typeid(TMouseEvent)},      {"OnMouseMove", typeid(TMouseMoveEvent)},
      {"OnMouseUp", typeid(TMouseEvent)},        {"OnStartDrag", typeid(TStartDragEvent)},
      {"OnMouseEnter", typeid(TNotifyEvent)},    {"OnMouseLeave", typeid(TNotifyEvent)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPropInfo& info = Property(c.Name);
    EXPECT_EQ(info.Kind, TPropKind::Event);
    ASSERT_NE(info.EventType, nullptr);
    EXPECT_EQ(*info.EventType, c.Type);
  }

  THalvane control(nullptr);
  const TPropInfo& enter = Property("OnMouseEnter");
  int calls = 0;
  // The lambda is wrapped in TNotifyEvent first because std::any matches the exact type it holds;
  // a bare lambda would be held as its closure type and could not be taken out as a TNotifyEvent.
  enter.SetEvent(control, std::any(TNotifyEvent([&](TObject*) { ++calls; })));
  EXPECT_TRUE(enter.IsAssigned(control));
  control.OnMouseEnter(&control);
  EXPECT_EQ(calls, 1);
  // An any holding the wrong type is ignored and the old handler stays, while the empty one
  // further down clears it.
  enter.SetEvent(control, std::any(42));
  EXPECT_TRUE(enter.IsAssigned(control));
  enter.SetEvent(control, std::any());
  EXPECT_FALSE(enter.IsAssigned(control));
}

TEST(HalvaneProperties, CreatesTheControl) {
  std::unique_ptr<TComponent> created(HalvaneClassInfo().Create(nullptr));
  ASSERT_NE(dynamic_cast<THalvane*>(created.get()), nullptr);
  EXPECT_STREQ(created->ClassName(), "THalvane");
  EXPECT_EQ(HalvaneClassInfo().ClassName, "THalvane");
}

}  // namespace
