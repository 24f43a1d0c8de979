#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>

#include <halvane/core/Halvane.h>

#include "FuzzSupport.h"

namespace {

constexpr int FormWidth = 160;
constexpr int FormHeight = 100;
constexpr int ControlCount = 5;

// Sizes and places a user may give: small ones on the form, and the edges of int, which no
// image can hold and which every sum must survive.
int Coordinate(FuzzedDataProvider& input) {
  static constexpr int Extremes[] = {INT_MIN, -2000000000, -1, 0, 1, 2000000000, INT_MAX};
  if (input.ConsumeIntegralInRange(0, 7) == 0) return Extremes[input.ConsumeIntegralInRange<size_t>(0, 6)];
  return input.ConsumeIntegralInRange(-20, 180);
}

int Width(FuzzedDataProvider& input) {
  static constexpr int Extremes[] = {INT_MIN, -1, 0, 2000000000, INT_MAX};
  if (input.ConsumeIntegralInRange(0, 7) == 0) return Extremes[input.ConsumeIntegralInRange<size_t>(0, 4)];
  return input.ConsumeIntegralInRange(0, 120);
}

int Distance(FuzzedDataProvider& input) {
  static constexpr int Extremes[] = {INT_MIN, -1, 0, 1000, INT_MAX};
  if (input.ConsumeIntegralInRange(0, 7) == 0) return Extremes[input.ConsumeIntegralInRange<size_t>(0, 4)];
  return input.ConsumeIntegralInRange(0, 8);
}

// HALVANE_FUZZ_TRACE=1 prints each step as it runs, to read a reproducer by.
void Trace(const std::string& step) {
  static const bool tracing = std::getenv("HALVANE_FUZZ_TRACE") != nullptr;
  if (tracing) std::fprintf(stderr, "%s\n", step.c_str());
}

std::string Args(std::initializer_list<int64_t> values) {
  std::string text;
  for (int64_t value : values) text += " " + std::to_string(value);
  return text;
}

template <class TEnum>
TEnum Pick(FuzzedDataProvider& input, TEnum last) {
  return static_cast<TEnum>(input.ConsumeIntegralInRange<int>(0, static_cast<int>(last)));
}

TMouseButton Button(FuzzedDataProvider& input) { return Pick(input, mbMiddle); }

TShiftState Shift(FuzzedDataProvider& input) {
  return TShiftState::FromBits(input.ConsumeIntegral<uint8_t>() & ((1u << ssShift) | (1u << ssAlt) |
                                                                  (1u << ssCtrl) | (1u << ssDouble)));
}

// A glyph of four cells whose pixels differ, so that a wrong cell or a stale mask shows.
const TBitmap& Glyph() {
  static const std::unique_ptr<TBitmap> glyph = [] {
    auto bitmap = std::make_unique<TBitmap>(16, 6);
    for (int y = 0; y < bitmap->Height(); ++y)
      for (int x = 0; x < bitmap->Width(); ++x)
        bitmap->ScanLine(y)[x] = (x + y) % 3 == 0 ? bitmap->ScanLine(0)[0] : static_cast<TPixel>(0x203040 * (x + 1) + y);
    return bitmap;
  }();
  return *glyph;
}

// Each property a step may change, with the range of values it draws from.
struct TChange {
  const char* Name;
  void (*Apply)(FuzzedDataProvider& input, TForm& form, THalvane& control, int64_t& shown);
};

template <class TEnum, TEnum Last, void (THalvane::*Set)(TEnum)>
void SetEnum(FuzzedDataProvider& input, TForm&, THalvane& control, int64_t& shown) {
  const TEnum value = Pick(input, Last);
  shown = value;
  (control.*Set)(value);
}

template <void (THalvane::*Set)(bool)>
void SetFlag(FuzzedDataProvider& input, TForm&, THalvane& control, int64_t& shown) {
  const bool value = input.ConsumeBool();
  shown = value;
  (control.*Set)(value);
}

template <void (THalvane::*Set)(int)>
void SetDistance(FuzzedDataProvider& input, TForm&, THalvane& control, int64_t& shown) {
  const int value = Distance(input);
  shown = value;
  (control.*Set)(value);
}

const TChange Changes[] = {
    {"Caption",
     [](FuzzedDataProvider& input, TForm&, THalvane& control, int64_t& shown) {
       static const char* const Captions[] = {"", "Ok", "Two\rlines", "x^2^ and H_2_O", "a long caption that breaks",
                                              "\\^escaped\\_"};
       shown = input.ConsumeIntegralInRange(0, 5);
       control.SetCaption(Captions[shown]);
     }},
    {"State", SetEnum<THalvaneState, stDisabled, &THalvane::SetState>},
    {"Look", SetEnum<THalvaneLook, loClickablePanel, &THalvane::SetLook>},
    {"GroupIndex",
     [](FuzzedDataProvider& input, TForm&, THalvane& control, int64_t& shown) {
       shown = input.ConsumeIntegralInRange(0, 2);
       control.SetGroupIndex(static_cast<int>(shown));
     }},
    {"AllowAllUp", SetFlag<&THalvane::SetAllowAllUp>},
    {"AllowDown", SetFlag<&THalvane::SetAllowDown>},
    {"AutoSize", SetFlag<&THalvane::SetAutoSize>},
    {"AutoSizeParams", SetEnum<THalvaneAutoSize, asBoth, &THalvane::SetAutoSizeParams>},
    {"CaptionDisplay", SetEnum<THalvaneCaptionDisplay, cdBottomRight, &THalvane::SetCaptionDisplay>},
    {"BitmapNumber", SetEnum<THalvaneBitmapNumber, bn4, &THalvane::SetBitmapNumber>},
    {"BevelInner", SetEnum<TBevelCut, bvSpace, &THalvane::SetBevelInner>},
    {"BevelWidth", SetDistance<&THalvane::SetBevelWidth>},
    {"BorderWidth", SetDistance<&THalvane::SetBorderWidth>},
    {"FocusWidth", SetDistance<&THalvane::SetFocusWidth>},
    {"CaptionToBitmapDist", SetDistance<&THalvane::SetCaptionToBitmapDist>},
    {"AllowFocus", SetFlag<&THalvane::SetAllowFocus>},
    {"GradientEnabled", SetFlag<&THalvane::SetGradientEnabled>},
    {"AllowFullTransparency", SetFlag<&THalvane::SetAllowFullTransparency>},
    {"Stretch", SetFlag<&THalvane::SetStretch>},
    {"Bitmap",
     [](FuzzedDataProvider& input, TForm&, THalvane& control, int64_t& shown) {
       shown = input.ConsumeBool();
       control.SetBitmap(shown ? &Glyph() : nullptr);
     }},
    {"Enabled",
     [](FuzzedDataProvider& input, TForm&, THalvane& control, int64_t& shown) {
       shown = input.ConsumeBool();
       control.SetEnabled(shown);
     }},
    {"Visible",
     [](FuzzedDataProvider& input, TForm&, THalvane& control, int64_t& shown) {
       shown = input.ConsumeBool();
       control.SetVisible(shown);
     }},
    {"Align",
     [](FuzzedDataProvider& input, TForm&, THalvane& control, int64_t& shown) {
       shown = Pick(input, alClient);
       control.SetAlign(static_cast<TAlign>(shown));
     }},
    {"Parent (1: the form)",
     [](FuzzedDataProvider& input, TForm& form, THalvane& control, int64_t& shown) {
       shown = input.ConsumeBool();
       control.SetParent(shown ? &form : nullptr);
     }},
};

void Step(FuzzedDataProvider& input, TForm& form, std::array<THalvane*, ControlCount>& controls) {
  const auto pick = [&]() -> THalvane& { return *controls[input.ConsumeIntegralInRange<size_t>(0, ControlCount - 1)]; };
  switch (input.ConsumeIntegralInRange(0, 9)) {
    case 0: {
      const int x = Coordinate(input), y = Coordinate(input);
      const TShiftState shift = Shift(input);
      Trace("move" + Args({x, y, shift.Bits()}));
      form.PointerMove(x, y, shift);
      break;
    }
    case 1:
    case 2: {
      const bool down = input.ConsumeBool();
      const TMouseButton button = Button(input);
      const int x = Coordinate(input), y = Coordinate(input);
      const TShiftState shift = Shift(input);
      Trace((down ? "down" : "up") + Args({button, x, y, shift.Bits()}));
      down ? form.PointerDown(button, x, y, shift) : form.PointerUp(button, x, y, shift);
      break;
    }
    case 3:
      Trace("leave");
      form.PointerLeave();
      break;
    case 4: {
      THalvane& control = pick();
      const int left = Coordinate(input), top = Coordinate(input), width = Width(input), height = Width(input);
      Trace(control.Name() + ".SetBounds" + Args({left, top, width, height}));
      control.SetBounds(left, top, width, height);
      break;
    }
    case 5: {
      THalvane& control = pick();
      const int width = Width(input), height = Width(input);
      Trace(control.Name() + ".Simulate" + Args({width, height}));
      control.SimulateNewWidth(width);
      control.SimulateNewHeight(height);
      break;
    }
    default: {
      THalvane& control = pick();
      const TChange& change = Changes[input.ConsumeIntegralInRange<size_t>(0, std::size(Changes) - 1)];
      int64_t shown = 0;
      change.Apply(input, form, control, shown);
      Trace(control.Name() + "." + change.Name + Args({shown}));
      break;
    }
  }
}

// The class library's rule for a group: among the controls of one parent with one group index,
// at most one is down.
void CheckGroups(const TForm& form) {
  for (int group = 1; group <= 2; ++group) {
    int down = 0;
    for (int i = 0; i < form.ControlCount(); ++i) {
      const auto* control = dynamic_cast<const THalvane*>(form.Controls(i));
      if (control && control->GroupIndex() == group && control->State() == stDown) ++down;
    }
    if (down > 1) FuzzSupport::Finding("two members of one group are down");
  }
}

// Once the pending paints have run, a repaint of the whole form changes no pixel.
void CheckRepaint(TForm& form, THeadlessScreen& screen) {
  const std::vector<TPixel> before = FuzzSupport::Pixels(form);
  form.Invalidate();
  screen.ProcessMessages();
  if (FuzzSupport::Pixels(form) != before) FuzzSupport::Finding("a repaint of the whole form changes pixels");
}

// Every published property of from, and Enabled, Visible and the caption, set on to through the
// setters while to has no parent; Align and AutoSize, which move and size the control, are left
// for after it joins the form.
void CopyProperties(const THalvane& from, THalvane& to) {
  to.SetName(from.Name());
  to.SetCaption(from.Caption());
  to.SetEnabled(from.Enabled());
  to.SetVisible(from.Visible());
  to.SetAlignment(from.Alignment());
  to.SetAllowFocus(from.AllowFocus());
  to.SetAllowFullTransparency(from.AllowFullTransparency());
  to.SetAllowSubAndSuperChars(from.AllowSubAndSuperChars());
  to.SetAutoSizeParams(from.AutoSizeParams());
  to.SetBackgroundColor(from.BackgroundColor());
  to.SetBitmap(from.Bitmap()->Empty() ? nullptr : from.Bitmap());
  to.SetBitmapDisplay(from.BitmapDisplay());
  to.SetBitmapNumber(from.BitmapNumber());
  to.SetBevelInner(from.BevelInner());
  to.SetBevelOuter(from.BevelOuter());
  to.SetBevelWidth(from.BevelWidth());
  to.SetBorderWidth(from.BorderWidth());
  to.SetCaptionDisplay(from.CaptionDisplay());
  to.SetCaptionNbLines(from.CaptionNbLines());
  to.SetCaptionToBitmapDist(from.CaptionToBitmapDist());
  to.SetEscapeChar(from.EscapeChar());
  to.SetFocusColor(from.FocusColor());
  to.SetFocusWidth(from.FocusWidth());
  to.SetGradientColor(from.GradientColor());
  to.SetGradientEnabled(from.GradientEnabled());
  to.SetGradientNbOfColors(from.GradientNbOfColors());
  to.SetGradientType(from.GradientType());
  to.SetStretch(from.Stretch());
  to.SetSubChar(from.SubChar());
  to.SetSubCharDist(from.SubCharDist());
  to.SetSubFontSizeDiff(from.SubFontSizeDiff());
  to.SetSuperChar(from.SuperChar());
  to.SetSuperCharDist(from.SuperCharDist());
  to.SetSuperFontSizeDiff(from.SuperFontSizeDiff());
  // The state last, once the rules it follows (look, group, toggle) are those of from.
  to.SetLook(from.Look());
  to.SetGroupIndex(from.GroupIndex());
  to.SetAllowDown(from.AllowDown());
  to.SetAllowAllUp(from.AllowAllUp());
  to.SetState(from.State());
  to.SetBounds(from.Left(), from.Top(), from.Width(), from.Height());
}

// Whether to came out as from is in all that its picture depends on; where it did not (aligned
// controls that the order of their alignments placed otherwise), the two are not compared.
bool SameControl(const THalvane& a, const THalvane& b) {
  return a.BoundsRect() == b.BoundsRect() && a.State() == b.State() && a.HasFocus() == b.HasFocus() &&
         a.Visible() == b.Visible() && a.Enabled() == b.Enabled() && a.Align() == b.Align() &&
         a.AutoSize() == b.AutoSize() && a.Look() == b.Look() && a.GroupIndex() == b.GroupIndex() &&
         a.AllowDown() == b.AllowDown() && a.AllowAllUp() == b.AllowAllUp() && a.Caption() == b.Caption();
}

// The painter keeps images from paint to paint (the button's face and frame rows, the caption
// lines, the background snapshot); whatever it keeps, the form must look as a form made afresh
// with the same controls in the same order, the same properties and state, painted once.
void CheckAgainstFresh(TForm& form) {
  TForm fresh(nullptr);
  fresh.SetBounds(form.Left(), form.Top(), form.Width(), form.Height());
  std::vector<std::pair<const THalvane*, THalvane*>> pairs;
  for (int i = 0; i < form.ControlCount(); ++i) {
    const auto* from = dynamic_cast<const THalvane*>(form.Controls(i));
    if (from == nullptr) return;
    auto* to = new THalvane(&fresh);
    CopyProperties(*from, *to);
    pairs.emplace_back(from, to);
  }
  for (auto& [from, to] : pairs) to->SetParent(&fresh);
  for (auto& [from, to] : pairs) {
    to->SetAlign(from->Align());
    to->SetAutoSize(from->AutoSize());
    to->SetBounds(from->Left(), from->Top(), from->Width(), from->Height());
    // Only the hover frame and the hover cell show HasFocus, which the pointer alone sets.
    if (from->HasFocus()) to->Perform(CM_MOUSEENTER);
  }
  const std::vector<TPixel> freshPixels = FuzzSupport::Render(fresh);
  // Compared once the fresh form's paint has auto-sized its controls.
  for (auto& [from, to] : pairs)
    if (!SameControl(*from, *to)) return;
  if (freshPixels != FuzzSupport::Pixels(form))
    FuzzSupport::Finding("the form differs from a fresh form of the same controls painted once");
}

}  // namespace

// Property changes, size simulations and pointer input on a few see-through controls stacked on
// a headless form. After every step: at most one member of a group down, and once the pending
// paints have run, a repaint of the whole form changes no pixel. After the last: the form looks
// as a fresh form of the same controls painted once.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  THeadlessScreen screen;
  TForm form(nullptr);
  form.SetBounds(0, 0, FormWidth, FormHeight);
  std::array<THalvane*, ControlCount> controls{};
  for (int i = 0; i < ControlCount; ++i) {
    auto* control = new THalvane(&form);
    control->SetParent(&form);
    control->SetBounds(i == 0 ? 0 : 10 + 36 * (i - 1), i == 0 ? 0 : 20, i == 0 ? FormWidth : 34, i == 0 ? 80 : 30);
    control->SetName(i == 0 ? "Panel" : "B" + std::to_string(i));
    control->SetCaption(control->Name());
    control->SetLook(i == 0 ? loPanel : loButton);
    control->SetGroupIndex(i == 0 ? 0 : i <= 3 ? 1 : 2);
    control->SetGradientEnabled(i == 0);
    controls[static_cast<size_t>(i)] = control;
  }
  screen.Show(form);
  screen.ProcessMessages();
  for (int steps = 0; steps < 64 && input.remaining_bytes() > 0; ++steps) {
    Step(input, form, controls);
    if (!FuzzSupport::CheapToRender(form)) return 0;
    screen.ProcessMessages();
    CheckGroups(form);
    CheckRepaint(form, screen);
  }
  // A press still tracked (the pointer held, or a control taken away mid-press) draws a state
  // a fresh control has no way to: each control hears a release away from it first.
  for (THalvane* control : controls) control->HandleMouseUp(mbLeft, {}, -1, -1);
  screen.ProcessMessages();
  CheckGroups(form);
  CheckRepaint(form, screen);
  CheckAgainstFresh(form);
  return 0;
}
