#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <halvane/controls/Form.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/package/Register.h>
#include <halvane/screen/headless/HeadlessScreen.h>

// What every fuzz target shares: the classes registered once, a finding reported as libFuzzer
// takes it (an abort, after one line saying what broke), and forms rendered and compared.
namespace FuzzSupport {

inline void RegisterClassesOnce() {
  static const bool registered = [] {
    RegisterStandardClasses();
    Register();
    return true;
  }();
  (void)registered;
}

[[noreturn]] inline void Finding(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

// Sizes that are legal but cost seconds and hundreds of MiB each under the sanitizers: a run
// passes over them rather than spend its time there.
constexpr int64_t MaxRenderedPixels = 1 << 20;

inline bool CheapToRender(const TControl& control) {
  if (int64_t{control.Width()} * control.Height() > MaxRenderedPixels) return false;
  if (const auto* container = dynamic_cast<const TWinControl*>(&control))
    for (int i = 0; i < container->ControlCount(); ++i)
      if (!CheapToRender(*container->Controls(i))) return false;
  return true;
}

inline std::vector<TPixel> Pixels(const TForm& form) {
  const TBitmap& surface = form.Surface();
  return {surface.Pixels(), surface.Pixels() + static_cast<size_t>(surface.Width()) * surface.Height()};
}

// The form's pixels after it is shown and its pending paints have run.
inline std::vector<TPixel> Render(TForm& form) {
  THeadlessScreen screen;
  screen.Show(form);
  screen.ProcessMessages();
  std::vector<TPixel> pixels = Pixels(form);
  screen.Hide(form);
  return pixels;
}

}  // namespace FuzzSupport
