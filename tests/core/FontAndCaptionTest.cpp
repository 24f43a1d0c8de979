/*
 * Checks how a shown control takes font changes and new captions. Each test starts from a
 * TShownControl, whose counts are cleared after the first paint, so Paints and Captures tell only
 * what the test itself caused. A change of font colour, of the parent's font name or of the
 * caption must repaint without a new capture. A font size that the markup differences would use up
 * is refused, while the font of the buffer keeps following the control's.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.h"

namespace {

TEST(HalvaneFont, TooSmallASizeIsRefusedWhileTheRestOfTheChangeStays) {
  TShownControl shown;
  THalvane& control = *shown.Control;
  const int previousSize = control.Font().Size();
  ASSERT_GT(previousSize, 4);
  // Picked to differ from the current name, so that the change of name can be seen.
  const AnsiString otherName = control.Font().Name() == "DejaVu Serif" ? "DejaVu Sans" : "DejaVu Serif";

  struct TCase {
    const char* Name;
    int Size;
  };
  // Both differences are 3: sizes up to 3 are refused.
  for (const TCase& c : {TCase{"equal to the differences", 3}, TCase{"below", 1}, TCase{"negative", -2}}) {
    SCOPED_TRACE(c.Name);
    TFont font;
    font.Assign(control.Font());
    font.SetName(otherName);
    font.SetSize(c.Size);
    control.SetFont(font);
    EXPECT_EQ(control.Font().Size(), previousSize);
    EXPECT_EQ(control.Font().Name(), otherName);
    EXPECT_TRUE(THalvaneTestAccess::BufferFont(control).SameAs(control.Font()));
    // Moves to a third name, so that in the next round otherName is a real change again and the
    // check on it cannot pass by itself.
    control.Font().SetName("DejaVu Sans Mono");
  }
}

TEST(HalvaneFont, ARefusalFollowsTheDifferenceInForce) {
  TShownControl shown;
  THalvane& control = *shown.Control;
  control.Font().SetSize(12);
  control.SetSuperFontSizeDiff(6);
  // A size equal to the superscript difference would leave letters of zero points and is refused;
  // 7 leaves one point and is taken.
  control.Font().SetSize(6);
  EXPECT_EQ(control.Font().Size(), 12);
  control.Font().SetSize(7);
  EXPECT_EQ(control.Font().Size(), 7);
  EXPECT_EQ(THalvaneTestAccess::BufferFont(control).Size(), 7);
}

TEST(HalvaneFont, AFontChangeRepaintsWithoutANewSnapshot) {
  TShownControl shown;
  shown.Control->Font().SetColor(clRed);
  EXPECT_GE(shown.Control->Paints, 1);
  EXPECT_EQ(shown.Control->Captures, 0);
  EXPECT_EQ(THalvaneTestAccess::BufferFont(*shown.Control).Color(), clRed);
}

// A font taken over from the parent is a font change like any other: the buffer follows it,
// and a size too small for the markup differences is refused there too.
TEST(HalvaneFont, AFontTakenFromTheParentIsCheckedAndFollowed) {
  TShownControl shown;
  THalvane& control = *shown.Control;
  // The test depends on the control still following its parent's font.
  ASSERT_TRUE(control.ParentFont());
  const int previousSize = control.Font().Size();
  const AnsiString otherName = control.Font().Name() == "DejaVu Serif" ? "DejaVu Sans" : "DejaVu Serif";

  shown.Form.Form->Font().SetName(otherName);
  EXPECT_EQ(control.Font().Name(), otherName);
  EXPECT_TRUE(THalvaneTestAccess::BufferFont(control).SameAs(control.Font()));
  EXPECT_GE(shown.Control->Paints, 1);
  EXPECT_EQ(shown.Control->Captures, 0);

  // The parent takes the small size, but the control and its buffer keep the earlier one.
  shown.Form.Form->Font().SetSize(3);
  EXPECT_EQ(control.Font().Size(), previousSize);
  EXPECT_EQ(THalvaneTestAccess::BufferFont(control).Size(), previousSize);
}

TEST(HalvaneCaption, TrimmingRemovesBlanksAndControlCharactersAtBothEndsOnly) {
  struct TCase {
    AnsiString Assigned;
    AnsiString Stored;
  };
  // Trimming stops at the first character above 32. The trailing 0x7F is one, so it stays and
  // shields the 0x1F before it. Bytes from 0x80 up count as large values, not as negative ones,
  // and stay too.
  const TCase cases[] = {
      {"  word  ", "word"},
      {"    ", ""},
      {"two  words", "two  words"},
      {"\t\r\n\x01line\x1F\x7F", "line\x1F\x7F"},
      {" \x80\xA0middle\xFF ", "\x80\xA0middle\xFF"},
      {"\xA0", "\xA0"},
      {"a\nb", "a\nb"},
      {"  \u00DCn\u00EFc\u00F6d\u00E9  ", "\u00DCn\u00EFc\u00F6d\u00E9"},
      // Blanks beyond ASCII are characters above 32 and stay.
      {"\t\u00A0\u4E2D\u6587\u3000\n", "\u00A0\u4E2D\u6587\u3000"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Assigned);
    // A fresh control for each case, so its counts start from zero.
    TShownControl shown;
    shown.Control->SetCaption(c.Assigned);
    EXPECT_EQ(shown.Control->Caption(), c.Stored);
    EXPECT_GE(shown.Control->Paints, 1);
    EXPECT_EQ(shown.Control->Captures, 0);
  }
}

}  // namespace
