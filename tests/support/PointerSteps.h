#pragma once

#include <cctype>
#include <string>
#include <vector>

#include <halvane/controls/Form.h>

// One thing the user does with the pointer or the keyboard, or a pause of X milliseconds before
// the next. Chained steps go to the server in one go, as fast as a user's double click.
struct TStep {
  enum TKind { Move, Press, Release, KeyDown, KeyUp, Pause } Kind;
  int X = 0;
  int Y = 0;
  TMouseButton Button = mbLeft;
  bool Chained = false;
  // For the headless run: the press is the second of a double click.
  bool Double = false;
};

inline TStep MoveTo(int x, int y) { return {TStep::Move, x, y}; }
inline TStep Press(TMouseButton button = mbLeft) { return {TStep::Press, 0, 0, button}; }
inline TStep Release(TMouseButton button = mbLeft) { return {TStep::Release, 0, 0, button}; }
inline TStep Key(TStep::TKind kind, TShiftFlag key) { return {kind, key, 0}; }
// The server's clock moves on by at least this long before the next step: the steps before have
// reached it when the pause starts.
inline TStep Pause(int milliseconds) { return {TStep::Pause, milliseconds, 0}; }
inline TStep Chain(TStep step, bool isDouble = false) {
  step.Chained = true;
  step.Double = isDouble;
  return step;
}

// The steps given straight to a form on the headless screen, as a screen with perfect knowledge
// of the pointer would: leaving the window is MouseLeave, unless a button holds the capture.
class THeadlessPointer {
 public:
  explicit THeadlessPointer(TForm& form) : FForm(form) {}

  void Apply(const TStep& step) {
    switch (step.Kind) {
      case TStep::Move:
        FX = step.X;
        FY = step.Y;
        if (FHeld || Within()) {
          FInside = FInside || Within();
          FForm.PointerMove(FX, FY, FKeys);
        } else {
          Leave();
        }
        break;
      case TStep::Press: {
        TShiftState shift = FKeys;
        if (step.Double) shift.Include(ssDouble);
        ++FHeld;
        FForm.PointerDown(step.Button, FX, FY, shift);
        break;
      }
      case TStep::Release:
        --FHeld;
        FForm.PointerUp(step.Button, FX, FY, FKeys);
        if (!FHeld && !Within()) Leave();
        break;
      case TStep::KeyDown: FKeys.Include(static_cast<TShiftFlag>(step.X)); break;
      case TStep::KeyUp: FKeys.Exclude(static_cast<TShiftFlag>(step.X)); break;
      // Here a double click is the press marked so, whatever the time between.
      case TStep::Pause: break;
    }
  }

 private:
  bool Within() const { return FX >= 0 && FY >= 0 && FX < FForm.ClientWidth() && FY < FForm.ClientHeight(); }
  void Leave() {
    if (!FInside) return;
    FInside = false;
    FForm.PointerLeave();
  }

  TForm& FForm;
  int FX = -1;
  int FY = -1;
  int FHeld = 0;
  bool FInside = false;
  TShiftState FKeys;
};

// The xdotool runs that perform the steps on a display (windows sit at the top-left corner, so
// form coordinates are screen coordinates).
inline std::vector<std::vector<std::string>> XdotoolRuns(const std::vector<TStep>& steps) {
  auto button = [](TMouseButton b) { return b == mbLeft ? "1" : b == mbMiddle ? "2" : "3"; };
  auto key = [](int k) { return k == ssShift ? "shift" : k == ssCtrl ? "ctrl" : "alt"; };
  std::vector<std::vector<std::string>> runs;
  for (const TStep& step : steps) {
    if (!step.Chained || runs.empty()) runs.push_back({"xdotool"});
    auto& run = runs.back();
    switch (step.Kind) {
      case TStep::Move: run.insert(run.end(), {"mousemove", std::to_string(step.X), std::to_string(step.Y)}); break;
      case TStep::Press: run.insert(run.end(), {"mousedown", button(step.Button)}); break;
      case TStep::Release: run.insert(run.end(), {"mouseup", button(step.Button)}); break;
      case TStep::KeyDown: run.insert(run.end(), {"keydown", key(step.X)}); break;
      case TStep::KeyUp: run.insert(run.end(), {"keyup", key(step.X)}); break;
      case TStep::Pause: run.insert(run.end(), {"sleep", std::to_string(step.X / 1000.0)}); break;
    }
  }
  return runs;
}

inline std::string Lines(const std::vector<std::string>& log) {
  std::string text;
  for (auto& line : log) text += line + "\n";
  return text;
}

// A case's name in the letters and digits a test name may hold.
inline std::string TestNameOf(const char* name) {
  std::string text;
  for (const char* c = name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) text += *c;
  return text;
}
