#include <halvane/core/Halvane.h>

THalvane::THalvane(TComponent* AOwner) : TGraphicControl(AOwner) { Initialize(false); }

THalvane::THalvane(TComponent* AOwner, bool ANoDefaultSize) : TGraphicControl(AOwner) {
  Initialize(ANoDefaultSize);
}

// The fields and owned objects hold their starting values already; what is left are the steps
// that need the constructed base.
void THalvane::Initialize(bool ANoDefaultSize) {
  // Without csClickEvents the base never clicks on a release by itself; without csSetCaption a
  // new control starts with an empty caption instead of its name.
  SetControlStyle(TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks, csReplicatable});

  SetWidth(ANoDefaultSize ? 0 : THalvaneDefaults::Size);
  SetHeight(Width());
  FBufferBitmap->SetSize(Width(), Height());
  FBufferBitmap->Canvas().Font().Assign(Font());
}

void THalvane::Dispatch(void* Message) {
  // No message is the base's to ignore, as it ignores it for every other control.
  if (Message == nullptr) return TGraphicControl::Dispatch(Message);
  TMessage& message = *static_cast<TMessage*>(Message);
  switch (message.Msg) {
    case CM_FONTCHANGED:
      CMFontChanged(message);
      break;
    case CM_TEXTCHANGED:
      CMTextChanged(message);
      break;
    case CM_MOUSEENTER:
      CMMouseEnter(message);
      break;
    case CM_MOUSELEAVE:
      CMMouseLeave(message);
      break;
    case CM_BUTTONPRESSED:
      CMButtonPressed(message);
      break;
    default:
      TGraphicControl::Dispatch(Message);
      break;
  }
}
