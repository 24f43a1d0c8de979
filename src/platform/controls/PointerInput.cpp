/*
 * Keeps the held buttons as bits, along with the last position and the last press, and hands the
 * form only the events that change something. Enter passes through Motion, and a Leave that comes
 * while a button is held is made good by the last Release.
 */
#include "platform/controls/PointerInput.h"

#include <cstdlib>

#include <halvane/controls/Form.h>

bool TPointerInput::WithinWindow(int x, int y) const {
  return x >= 0 && y >= 0 && x < FForm.ClientWidth() && y < FForm.ClientHeight();
}

void TPointerInput::Enter(int x, int y, TShiftState shift) {
  FInside = true;
  Motion(x, y, shift);
}

void TPointerInput::Leave() {
  if (!ButtonsHeld()) LeaveWindow();
}

void TPointerInput::LeaveWindow() {
  if (!FInside) return;
  FInside = false;
  // Makes the next motion count even at the same position.
  FMoved = false;
  FForm.PointerLeave();
}

void TPointerInput::Motion(int x, int y, TShiftState shift) {
  if (FMoved && x == FLastX && y == FLastY) return;
  FMoved = true;
  FLastX = x;
  FLastY = y;
  if (!ButtonsHeld()) FInside = WithinWindow(x, y);
  FForm.PointerMove(x, y, shift);
}

bool TPointerInput::IsDoubleClick(TMouseButton button, int x, int y, uint32_t time) const {
  // Unsigned subtraction keeps the interval right across the wrap of the server's clock.
  const int half = DoubleClickDistance / 2;
  // After a press at x 10, 8 to 12 is near enough. Times 4294967290 and then 4 are 10 apart.
  return FClickPending && button == FClickButton && time - FClickTime <= DoubleClickInterval &&
         std::abs(x - FClickX) <= half && std::abs(y - FClickY) <= half;
}

void TPointerInput::Press(TMouseButton button, int x, int y, TShiftState shift, uint32_t time) {
  if (FHeld & Bit(button)) return;
  const bool isDouble = IsDoubleClick(button, x, y, time);
  // Of three quick presses the second is double and the third is a plain first press again.
  FClickPending = !isDouble;
  FClickButton = button;
  FClickX = x;
  FClickY = y;
  FClickTime = time;
  if (isDouble) shift.Include(ssDouble);
  FHeld |= Bit(button);
  FForm.PointerDown(button, x, y, shift);
}

void TPointerInput::Release(TMouseButton button, int x, int y, TShiftState shift) {
  if (!(FHeld & Bit(button))) return;
  FHeld &= ~Bit(button);
  // Released beyond the edge: once the capture is over the pointer is elsewhere.
  const bool leaves = !ButtonsHeld() && !WithinWindow(x, y);
  // This copy keeps the flag readable after the object is gone.
  const std::shared_ptr<bool> alive = FAlive;
  FForm.PointerUp(button, x, y, shift);
  if (*alive && leaves) LeaveWindow();
}
