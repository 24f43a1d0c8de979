/*
 * Checks how published properties combine along a chain of parent classes, and how classes,
 * palette pages and resources are looked up by name in any case. TClasses links three class
 * descriptions; the ClassInfo tests query them directly, while the Registry tests hand their
 * addresses to free functions and expect the same addresses back. No test takes back what it
 * registers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <halvane/controls/Published.h>
#include <halvane/controls/Registry.h>

namespace {

TPropInfo Property(const char* name) {
  TPropInfo info;
  info.Name = name;
  return info;
}

std::vector<AnsiString> Names(const std::vector<const TPropInfo*>& properties) {
  std::vector<AnsiString> names;
  for (const TPropInfo* p : properties) names.push_back(p->Name);
  return names;
}

// Base publishes Left, Top, Hint, Tag; Middle adds Caption and redeclares Tag; Leaf puts Hint
// and Caption in an order of its own.
struct TClasses {
  TClasses() {
    Base.ClassName = "TTestBase";
    Base.Properties = {Property("Left"), Property("Top"), Property("Hint"), Property("Tag")};
    Middle.ClassName = "TTestMiddle";
    // Parent points at a sibling member, so a copied TClasses would still refer to the original's
    // Base; build each one in place.
    Middle.Parent = &Base;
    Middle.Properties = {Property("Tag"), Property("Caption")};
    Leaf.ClassName = "TTestLeaf";
    Leaf.Parent = &Middle;
    Leaf.Properties = {Property("Caption"), Property("Width"), Property("hint")};
  }
  TClassInfo Base, Middle, Leaf;
};

TEST(ClassInfo, ARedeclaredPropertyTakesTheRedeclaringClassesPlace) {
  const TClasses c;
  EXPECT_EQ(Names(c.Base.AllProperties()), (std::vector<AnsiString>{"Left", "Top", "Hint", "Tag"}));
  EXPECT_EQ(Names(c.Middle.AllProperties()), (std::vector<AnsiString>{"Left", "Top", "Hint", "Tag", "Caption"}));
  // Middle's list is Left, Top, Hint, Tag, Caption. Leaf's own Caption and hint push out the
  // inherited ones, then Leaf's three follow in declared order.
  EXPECT_EQ(Names(c.Leaf.AllProperties()),
            (std::vector<AnsiString>{"Left", "Top", "Tag", "Caption", "Width", "hint"}));
}

TEST(ClassInfo, FindPropertyIgnoresCaseAndPrefersTheNearestDeclaration) {
  const TClasses c;
  EXPECT_EQ(c.Leaf.FindProperty("CAPTION"), &c.Leaf.Properties[0]);
  EXPECT_EQ(c.Leaf.FindProperty("Hint"), &c.Leaf.Properties[2]);
  // Tag stands in both Base and Middle; the search climbs from Leaf and meets Middle first.
  EXPECT_EQ(c.Leaf.FindProperty("tag"), &c.Middle.Properties[0]);
  EXPECT_EQ(c.Leaf.FindProperty("Left"), &c.Base.Properties[0]);
  EXPECT_EQ(c.Base.FindProperty("Caption"), nullptr);
  EXPECT_EQ(c.Leaf.FindProperty("Colour"), nullptr);
}

TEST(Registry, ClassesAreFoundByNameWhateverTheCase) {
  // Static because FindClass hands back the registered address itself, which must stay valid after
  // this test.
  static const TClasses c;
  RegisterClass(c.Middle);
  EXPECT_EQ(FindClass("TTestMiddle"), &c.Middle);
  EXPECT_EQ(FindClass("ttestmiddle"), &c.Middle);
  EXPECT_EQ(FindClass("TTestNowhere"), nullptr);
}

TEST(Registry, PalettePagesHoldTheirClassesInOrderOnceEach) {
  static const TClasses c;
  RegisterComponents("TestPageA", {&c.Leaf, &c.Base});
  RegisterComponents("TestPageB", {&c.Middle});
  // Base is already on the page, so this call appends Middle alone.
  RegisterComponents("TestPageA", {&c.Base, &c.Middle});
  EXPECT_EQ(PaletteClasses("TestPageA"), (std::vector<const TClassInfo*>{&c.Leaf, &c.Base, &c.Middle}));
  EXPECT_EQ(PaletteClasses("TestPageB"), (std::vector<const TClassInfo*>{&c.Middle}));
  EXPECT_TRUE(PaletteClasses("TestPageC").empty());
  const std::vector<AnsiString> pages = PalettePages();
  const auto a = std::find(pages.begin(), pages.end(), "TestPageA");
  const auto b = std::find(pages.begin(), pages.end(), "TestPageB");
  ASSERT_NE(a, pages.end());
  ASSERT_NE(b, pages.end());
  // Other pages may be listed too, so only the relative order of these two is checked.
  EXPECT_LT(a, b);
  EXPECT_EQ(std::count(pages.begin(), pages.end(), "TestPageA"), 1);
  EXPECT_EQ(FindClass("TTestLeaf"), &c.Leaf);
}

TEST(Registry, ResourcesAreFoundByNameInAnyCase) {
  RegisterResource("TTESTIMAGE", {'B', 'M', 1, 2});
  const std::vector<uint8_t>* bytes = FindResource("TTestImage");
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(*bytes, (std::vector<uint8_t>{'B', 'M', 1, 2}));
  EXPECT_EQ(FindResource("TNOIMAGE"), nullptr);
}

}  // namespace
