#include <halvane/core/Halvane.h>

THalvane::THalvane(TComponent* owner) : TGraphicControl(owner) { Initialize(false); }

THalvane::THalvane(TComponent* owner, bool noDefaultSize) : TGraphicControl(owner) {
  Initialize(noDefaultSize);
}

// The fields and owned objects hold their starting values already; what is left are the steps
// that need the constructed base.
void THalvane::Initialize(bool noDefaultSize) {
  // Without csClickEvents the base never clicks on a release by itself; without csSetCaption a
  // new control starts with an empty caption instead of its name.
  SetControlStyle(TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks, csReplicatable});

  SetWidth(noDefaultSize ? 0 : THalvaneDefaults::Size);
  SetHeight(Width());
  FBufferBitmap->SetSize(Width(), Height());
  FBufferBitmap->Canvas().Font().Assign(Font());
}

void THalvane::Dispatch(void* message) {
  // No message is the base's to ignore, as it ignores it for every other control.
  if (message == nullptr) return TGraphicControl::Dispatch(message);
  TMessage& record = *static_cast<TMessage*>(message);
  switch (record.Msg) {
    case CM_FONTCHANGED:
      CMFontChanged(record);
      break;
    case CM_TEXTCHANGED:
      CMTextChanged(record);
      break;
    case CM_MOUSEENTER:
      CMMouseEnter(record);
      break;
    case CM_MOUSELEAVE:
      CMMouseLeave(record);
      break;
    case CM_BUTTONPRESSED:
      CMButtonPressed(record);
      break;
    default:
      TGraphicControl::Dispatch(message);
      break;
  }
}
