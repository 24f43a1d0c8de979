#pragma once

#include <cstdint>
#include <memory>

#include <halvane/controls/Control.h>

class TForm;

// Turns a window's pointer events into the form's input: the buttons held, double clicks, and
// the pointer entering and leaving the window. It knows no window system, so every screen shares
// it; the screen hands it what the server reported, in window coordinates with the server's
// timestamps in milliseconds.
class TPointerInput {
 public:
  // A second press of the same button counts as a double click when it comes within this many
  // milliseconds of the first and within a box this many pixels wide centred on it.
  static constexpr uint32_t DoubleClickInterval = 500;
  static constexpr int DoubleClickDistance = 4;

  explicit TPointerInput(TForm& form) : FForm(form) {}
  ~TPointerInput() { *FAlive = false; }
  TPointerInput(const TPointerInput&) = delete;
  TPointerInput& operator=(const TPointerInput&) = delete;

  void Enter(int x, int y, TShiftState shift);
  // While a button is held the form keeps its capture, so leaving the window then changes
  // nothing until the last button is released.
  void Leave();
  void Motion(int x, int y, TShiftState shift);
  void Press(TMouseButton button, int x, int y, TShiftState shift, uint32_t time);
  void Release(TMouseButton button, int x, int y, TShiftState shift);

  bool ButtonsHeld() const { return FHeld != 0; }
  bool Inside() const { return FInside; }

 private:
  static uint32_t Bit(TMouseButton button) { return 1u << static_cast<unsigned>(button); }
  bool WithinWindow(int x, int y) const;
  void LeaveWindow();
  bool IsDoubleClick(TMouseButton button, int x, int y, uint32_t time) const;

  TForm& FForm;
  // A handler may close the window, which ends this input while it is still handing on a
  // release; the flag tells it to touch nothing more.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
  uint32_t FHeld = 0;
  bool FInside = false;
  // The last position given to the form, so that the motion the server reports alongside an
  // enter is not given twice.
  bool FMoved = false;
  int FLastX = 0;
  int FLastY = 0;
  // The press that may start a double click; a double click itself starts none.
  bool FClickPending = false;
  TMouseButton FClickButton = mbLeft;
  int FClickX = 0;
  int FClickY = 0;
  uint32_t FClickTime = 0;
};
