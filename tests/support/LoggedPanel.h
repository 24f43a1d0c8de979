/*
 * Turns the mouse events a panel receives into text lines, so that two runs of the same input can
 * be compared as lists of strings. Handlers set in the constructor record buttons, moves and
 * clicks, while enter and leave are picked out of the raw messages. Each line starts with the
 * panel's name, since several panels may append to one log.
 */
#pragma once

#include <string>
#include <vector>

#include <halvane/controls/Panel.h>
#include <halvane/controls/WinControl.h>

// Names a shift state the way the log of handler calls does: [ssShift, ssLeft].
inline std::string ShiftText(TShiftState shift) {
  // Indexed by the flag's value, so the order here must match that of TShiftFlag.
  static const char* const names[] = {"ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle", "ssDouble"};
  std::string text = "[";
  for (int flag = ssShift; flag <= ssDouble; ++flag) {
    if (!shift.Contains(static_cast<TShiftFlag>(flag))) continue;
    // Only the opening bracket is there before the first name, so a size above 1 means a separator
    // is due.
    if (text.size() > 1) text += ", ";
    text += names[flag];
  }
  return text + "]";
}

inline std::string ButtonText(TMouseButton button) {
  return button == mbLeft ? "mbLeft" : button == mbRight ? "mbRight" : "mbMiddle";
}

// A panel that writes every mouse handler call and every enter and leave into a shared log.
class TLoggedPanel : public TPanel {
 public:
  // The log is kept by reference and must outlive the panel.
  TLoggedPanel(TComponent* owner, std::vector<std::string>& log, const std::string& name)
      : TPanel(owner), FLog(log), FName(name) {
    OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
      Write("MouseDown(" + ButtonText(button) + ", " + ShiftText(shift) + ", " + Point(x, y) + ")");
    };
    OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
      Write("MouseMove(" + ShiftText(shift) + ", " + Point(x, y) + ")");
    };
    OnMouseUp = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
      Write("MouseUp(" + ButtonText(button) + ", " + ShiftText(shift) + ", " + Point(x, y) + ")");
    };
    OnClick = [this](TObject*) { Write("Click"); };
  }

  void Dispatch(void* message) override {
    // Written before the base class handles the message, so the line precedes whatever that
    // handling logs.
    const auto msg = static_cast<TMessage*>(message)->Msg;
    if (msg == CM_MOUSEENTER) Write("MouseEnter");
    if (msg == CM_MOUSELEAVE) Write("MouseLeave");
    TPanel::Dispatch(message);
  }

 private:
  static std::string Point(int x, int y) { return std::to_string(x) + ", " + std::to_string(y); }
  void Write(const std::string& line) { FLog.push_back(FName + "." + line); }

  std::vector<std::string>& FLog;
  std::string FName;
};
