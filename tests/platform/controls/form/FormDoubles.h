#pragma once

#include <string>
#include <vector>

#include <halvane/controls/Control.h>
#include <halvane/controls/Form.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/WinControl.h>

// What the controls of one test saw, in order: "A down 3,4 L" and the like.
using TEventLog = std::vector<std::string>;

inline std::string ShiftText(TShiftState shift) {
  std::string text;
  const std::pair<TShiftFlag, char> flags[] = {{ssShift, 'S'}, {ssAlt, 'A'}, {ssCtrl, 'C'}, {ssLeft, 'L'},
                                               {ssRight, 'R'}, {ssMiddle, 'M'}, {ssDouble, 'D'}};
  for (auto [flag, letter] : flags)
    if (shift.Contains(flag)) text += letter;
  return text;
}

inline std::string PointText(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// A graphic control that fills itself with one colour (or only its left half, so that what lies
// beneath shows in the other), counts its paints and logs what reaches it.
class TProbe : public TGraphicControl {
 public:
  TProbe(TComponent* owner, const std::string& name, TColor color, TEventLog* log = nullptr)
      : TGraphicControl(owner), Fill(color), Log(log) {
    SetName(name);
    OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
      Note("down" + std::string(button == mbLeft ? "" : button == mbRight ? "R" : "M") + " " + PointText(x, y) + " " +
           ShiftText(shift));
    };
    OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
      Note("move " + PointText(x, y) + " " + ShiftText(shift));
    };
    OnMouseUp = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
      Note("up" + std::string(button == mbLeft ? "" : button == mbRight ? "R" : "M") + " " + PointText(x, y) + " " +
           ShiftText(shift));
    };
  }
  const char* ClassName() const override { return "TProbe"; }

  void SetOpaque(bool opaque) {
    TControlStyle style = ControlStyle();
    if (opaque)
      style.Include(csOpaque);
    else
      style.Exclude(csOpaque);
    SetControlStyle(style);
  }

  void Dispatch(void* message) override {
    const uint32_t msg = static_cast<TMessage*>(message)->Msg;
    if (msg == CM_MOUSEENTER) Note("enter");
    if (msg == CM_MOUSELEAVE) Note("leave");
    TGraphicControl::Dispatch(message);
  }

  void Note(const std::string& what) {
    if (Log != nullptr) Log->push_back(Name() + " " + what);
  }

  int Paints = 0;
  TColor Fill;
  bool HalfOnly = false;
  TRect LastClip;
  TEventLog* Log;

 protected:
  void Paint() override {
    ++Paints;
    if (TForm* form = ParentForm()) LastClip = form->CurrentClip();
    Canvas().Brush().SetColor(Fill);
    Canvas().FillRect(Rect(0, 0, HalfOnly ? Width() / 2 : Width(), Height()));
  }
};

// A container that counts how often it paints its background.
class TCountingPanel : public TPanel {
 public:
  using TPanel::TPanel;
  void PaintBackground(TCanvas& canvas, const TRect& area) override {
    ++Backgrounds;
    TPanel::PaintBackground(canvas, area);
  }
  int Backgrounds = 0;
};

// An opaque control that sees through to what lies beneath it, as the button does: a paint
// from outside first lets its parent repaint the area under it (drawing nothing itself
// meanwhile), keeps those pixels, then draws them with a mark over them.
class TSeeThrough : public TGraphicControl {
 public:
  TSeeThrough(TComponent* owner, TColor mark) : TGraphicControl(owner), Mark(mark) {
    TControlStyle style = ControlStyle();
    style.Include(csOpaque);
    SetControlStyle(style);
  }
  int Paints = 0;
  int Captures = 0;
  TColor Mark;
  bool SelfRequested = false;

  void RepaintSelf() {
    SelfRequested = true;
    Repaint();
  }

 protected:
  void Paint() override {
    if (FCapturing) return;
    ++Paints;
    if (!SelfRequested) Capture();
    SelfRequested = false;
    Canvas().CopyRect(ClientRect(), FUnder.Canvas(), ClientRect());
    Canvas().Brush().SetColor(Mark);
    Canvas().FillRect(Rect(0, 0, Width(), 2));
  }

 private:
  void Capture() {
    ++Captures;
    FUnder.SetSize(Width(), Height());
    TControlStyle style = ControlStyle();
    SetControlStyle(TControlStyle(style).Exclude(csOpaque));
    FCapturing = true;
    Repaint();
    FUnder.Canvas().CopyRect(ClientRect(), Canvas(), ClientRect());
    FCapturing = false;
    SetControlStyle(style);
  }

  TBitmap FUnder;
  bool FCapturing = false;
};
