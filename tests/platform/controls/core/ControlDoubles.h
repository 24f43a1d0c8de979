#pragma once

#include <functional>
#include <vector>

#include <halvane/controls/Control.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/WinControl.h>

// Controls that show what the layer does to them: the messages they receive, the paints they
// get, a plain colour to tell them apart on the surface.
class TProbe : public TGraphicControl {
 public:
  explicit TProbe(TComponent* owner, TColor color = clRed) : TGraphicControl(owner), FillColor(color) {}

  void Dispatch(void* message) override {
    const TMessage& m = *static_cast<TMessage*>(message);
    Received.push_back(m.Msg);
    const TAliveGuard alive = Guard();
    if (OnMessage) OnMessage(*static_cast<TMessage*>(message));
    if (alive.Alive()) TGraphicControl::Dispatch(message);
  }
  int Count(uint32_t msg) const {
    int n = 0;
    for (uint32_t m : Received) n += m == msg;
    return n;
  }

  TColor FillColor;
  // Draws nothing while set, as a control does while it looks through to what lies beneath.
  bool Hidden = false;
  int Paints = 0;
  std::vector<uint32_t> Received;
  std::function<void(TMessage&)> OnMessage;

 protected:
  void Paint() override {
    ++Paints;
    if (Hidden) return;
    Canvas().Brush().SetColor(FillColor);
    Canvas().FillRect(ClientRect());
  }
};

class TCountingPanel : public TPanel {
 public:
  using TPanel::TPanel;
  void PaintBackground(TCanvas& canvas, const TRect& area) override {
    ++Backgrounds;
    TPanel::PaintBackground(canvas, area);
  }
  void Dispatch(void* message) override {
    Received.push_back(static_cast<TMessage*>(message)->Msg);
    TPanel::Dispatch(message);
  }
  int Backgrounds = 0;
  std::vector<uint32_t> Received;
};
