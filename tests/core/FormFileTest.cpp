#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <halvane/core/Halvane.h>
#include "core/HalvaneProperties.h"
#include <halvane/controls/Form.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>

namespace {

// Form files read and write the control through its table only: what is saved comes back.
TEST(HalvaneFormFile, ASavedControlLoadsBackWithEveryProperty) {
  RegisterStandardClasses();
  RegisterClass(HalvaneClassInfo());
  TForm form(nullptr);
  form.SetName("Form1");
  auto* control = new THalvane(&form);
  control->SetName("Button1");
  control->SetParent(&form);
  control->SetBounds(8, 9, 70, 40);
  control->SetLook(loClickablePanel);
  control->SetBevelWidth(3);
  control->SetBevelInner(bvLowered);
  control->SetBackgroundColor(clRed);
  control->SetGradientNbOfColors(16);
  control->SetCaptionDisplay(cdBottomRight);
  control->SetAllowFocus(true);
  control->SetAutoRefresh(false);
  control->SetEscapeChar("");
  control->SetCaption("OK");
  control->Font().SetName("DejaVu Serif");
  // Values that load back only when applied after those they depend on: State after AllowDown,
  // SubFontSizeDiff after a Font large enough for it.
  control->SetAllowDown(true);
  control->SetState(stDown);
  control->Font().SetSize(24);
  control->SetSubFontSizeDiff(20);
  TBitmap glyph(4, 2);
  glyph.Canvas().SetPixel(1, 1, clBlue);
  control->SetBitmap(&glyph);

  const AnsiString text = SaveFormText(form);
  EXPECT_EQ(text.find("HasFocus"), AnsiString::npos);
  EXPECT_LT(text.find("AutoRefresh"), text.find("BevelWidth"));
  EXPECT_LT(text.find("BevelWidth"), text.find("Caption = 'OK'"));
  EXPECT_LT(text.find("Caption = 'OK'"), text.find("Look"));

  const std::unique_ptr<TComponent> loaded = LoadFormText(text, "saved.dfm");
  auto* copy = dynamic_cast<THalvane*>(loaded->FindComponent("Button1"));
  ASSERT_NE(copy, nullptr);
  for (const TPropInfo* info : HalvaneClassInfo().AllProperties()) {
    SCOPED_TRACE(info->Name);
    if (info->GetOrdinal) {
      EXPECT_EQ(info->GetOrdinal(*copy), info->GetOrdinal(*control));
    }
    if (info->GetString) {
      EXPECT_EQ(info->GetString(*copy), info->GetString(*control));
    }
  }
  EXPECT_EQ(copy->State(), stDown);
  EXPECT_EQ(copy->SubFontSizeDiff(), 20);
  EXPECT_TRUE(copy->Font().SameAs(control->Font()));
  EXPECT_TRUE(copy->Bitmap()->SamePixels(*control->Bitmap()));
}

// A new control differs from its stream defaults only in what has no default: its place and
// size, and the three markup strings.
TEST(HalvaneFormFile, ANewControlWritesOnlyWhatHasNoDefault) {
  RegisterStandardClasses();
  RegisterClass(HalvaneClassInfo());
  TForm form(nullptr);
  form.SetName("Form1");
  auto* control = new THalvane(&form);
  control->SetName("Button1");
  control->SetParent(&form);

  std::istringstream text(SaveFormText(form));
  std::vector<AnsiString> written;
  bool inControl = false;
  for (std::string line; std::getline(text, line);) {
    const AnsiString trimmed = TrimRight(TrimLeft(line));
    if (trimmed == "object Button1: THalvane") {
      inControl = true;
    } else if (inControl && trimmed == "end") {
      inControl = false;
    } else if (inControl) {
      written.push_back(trimmed.substr(0, trimmed.find(' ')));
    }
  }
  EXPECT_EQ(written, (std::vector<AnsiString>{"Left", "Top", "Width", "Height", "EscapeChar", "SubChar",
                                              "SuperChar"}));
}

}  // namespace
