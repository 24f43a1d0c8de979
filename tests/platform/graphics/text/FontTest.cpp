/*
 * Pins down TFont's defaults, the link between its size and height, and its change notification,
 * comparison and assignment. Size counts points and height counts pixels, and setting one moves
 * the other at 96 pixels per inch. A table of setter calls, one harmless and one real change per
 * attribute, drives the last three tests. Those calls count as harmless or real only against the
 * defaults that the first test checks.
 */
#include <gtest/gtest.h>

#include <functional>

#include <halvane/graphics/Font.h>

namespace {

TEST(FontTest, DefaultsAreTahomaEightPoints) {
  TFont font;
  EXPECT_EQ(font.Name(), "Tahoma");
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Height(), -11);
  EXPECT_TRUE(font.Style().Empty());
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
}

TEST(FontTest, SizeAndHeightRoundTripAtNinetySixPixelsPerInch) {
  for (int size : {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 14, 18, 24, 36, 72, 300}) {
    TFont font;
    font.SetSize(size);
    // Both conversions round to the nearest whole number: size 8 gives 8 * 96 / 72 = 10.67, so
    // height -11, and back 11 * 72 / 96 = 8.25, so size 8.
    EXPECT_EQ(font.Height(), -MulDiv(size, 96, 72)) << size;
    EXPECT_EQ(font.Size(), size) << size;
  }
}

TEST(FontTest, PositiveHeightIsTheCellAndGivesNegativeSize) {
  struct TCase {
    int Height;
    int Size;
  };
  for (const TCase c : {TCase{-16, 12}, TCase{16, -12}, TCase{-11, 8}, TCase{13, -10}, TCase{0, 0}}) {
    TFont font;
    font.SetHeight(c.Height);
    EXPECT_EQ(font.Size(), c.Size) << c.Height;
  }
}

TEST(FontTest, ExtremeSizesDoNotOverflow) {
  TFont font;
  // Negating -2147483648 pixels gives one more than an int can hold, so plain arithmetic would not
  // yield the positive height expected here.
  font.SetSize(-1610612736);  // exactly the smallest int in pixels
  EXPECT_GT(font.Height(), 0);
  font.SetHeight(-2147483647 - 1);
  EXPECT_GT(font.Size(), 0);
}

using TMutation = std::function<void(TFont&)>;

struct TMutationCase {
  const char* Name;
  TMutation Same;     // sets an attribute to the value it has
  TMutation Changed;  // sets it to another value
};

// An attribute without a row here goes unnoticed by the three tests that follow.
const TMutationCase MutationCases[] = {
    {"Name", [](TFont& f) { f.SetName("Tahoma"); }, [](TFont& f) { f.SetName("Arial"); }},
    {"Size", [](TFont& f) { f.SetSize(8); }, [](TFont& f) { f.SetSize(10); }},
    {"Height", [](TFont& f) { f.SetHeight(-11); }, [](TFont& f) { f.SetHeight(11); }},
    {"Style", [](TFont& f) { f.SetStyle({}); }, [](TFont& f) { f.SetStyle({fsBold, fsUnderline}); }},
    {"Color", [](TFont& f) { f.SetColor(clWindowText); }, [](TFont& f) { f.SetColor(clRed); }},
    {"Charset", [](TFont& f) { f.SetCharset(DEFAULT_CHARSET); }, [](TFont& f) { f.SetCharset(0); }},
};

TEST(FontTest, OnChangeFiresOncePerActualChange) {
  for (const TMutationCase& c : MutationCases) {
    TFont font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    c.Same(font);
    EXPECT_EQ(changes, 0) << c.Name;
    c.Changed(font);
    EXPECT_EQ(changes, 1) << c.Name;
    // The value is already in place by now, so the same setter call has become a harmless one.
    c.Changed(font);
    EXPECT_EQ(changes, 1) << c.Name;
  }
}

TEST(FontTest, SameAsSeesEveryAttribute) {
  for (const TMutationCase& c : MutationCases) {
    TFont a;
    TFont b;
    EXPECT_TRUE(a.SameAs(b)) << c.Name;
    c.Changed(b);
    EXPECT_FALSE(a.SameAs(b)) << c.Name;
    EXPECT_FALSE(b.SameAs(a)) << c.Name;
  }
}

TEST(FontTest, AssignCopiesEverythingWithOneNotification) {
  TFont source;
  // Rows apply in order: size 10 first makes the height -13, then the Height row replaces it with
  // 11.
  for (const TMutationCase& c : MutationCases) c.Changed(source);
  TFont target;
  int changes = 0;
  target.OnChange = [&] {
    ++changes;
    EXPECT_TRUE(target.SameAs(source)) << "notified before the copy was complete";
  };
  target.Assign(source);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(target.SameAs(source));

  target.Assign(source);
  target.Assign(target);
  EXPECT_EQ(changes, 1) << "assigning an equal font changes nothing";
}

}  // namespace
