#include <halvane/core/Halvane.h>

THalvane::THalvane(TComponent* AOwner) : TGraphicControl(AOwner) { Initialize(false); }

THalvane::THalvane(TComponent* AOwner, const bool& ANoDefaultSize) : TGraphicControl(AOwner) {
  Initialize(ANoDefaultSize);
}

void THalvane::Initialize(const bool& ANoDefaultSize) {
  FAlignment = taCenter;
  FAutoRefresh = true;
  FAutoSizeParams = asBoth;
  FBackgroundColor = clBtnFace;
  FBitmapDisplay = bdMiddleCenter;
  FBitmapNumber = bn1;
  FBevelInner = bvNone;
  FBevelOuter = bvRaised;
  FBevelWidth = 1;
  FCaptionDisplay = cdBitmapTop;
  FCaptionNbLines = 3;
  FCaptionToBitmapDist = 7;
  FEscapeChar = "\\";
  FFocusColor = clHighlight;
  FFocusWidth = 2;
  FGradientColor = 0;
  FGradientEnabled = false;
  FGradientNbOfColors = 0;
  FGradientType = grLeftToRight;
  FGroupIndex = 0;
  FLook = loButton;
  FState = stUp;
  FSubChar = "_";
  FSubCharDist = 0;
  FSubFontSizeDiff = 3;
  FSuperChar = "^";
  FSuperCharDist = 0;
  FSuperFontSizeDiff = 3;
  FHasFocus = false;
  FAllowAllUp = false;
  FAllowDown = false;
  FAllowFocus = false;
  FAllowFullTransparency = false;
  FAllowSubAndSuperChars = false;
  FAutoSize = false;
  FStretch = false;
  FBorderWidth = 0;

  // Without csClickEvents the base never clicks on a release by itself; without csSetCaption a
  // new control starts with an empty caption instead of its name.
  SetControlStyle(TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks, csReplicatable});

  FFirstDisplay = true;
  FInternalRefresh = false;

  SetWidth(ANoDefaultSize ? 0 : 123);
  SetHeight(Width());

  FBitmap = std::make_unique<TBitmap>();
  FBufferBitmap = std::make_unique<TBitmap>();
  FBufferBitmap->SetSize(Width(), Height());
  FMonoBitmap = std::make_unique<TBitmap>();
  FMonoBitmapDirty = true;
  FUnderCtrlBitmap = std::make_unique<TBitmap>();
  FGradientBitmap = std::make_unique<TBitmap>();
  FCaptionLines = std::make_unique<TStringList>();

  FBufferBitmap->Canvas().Font().Assign(Font());
}

THalvane::~THalvane() {
  FCaptionLines.reset();
  FBufferBitmap.reset();
  FMonoBitmap.reset();
  FUnderCtrlBitmap.reset();
  FGradientBitmap.reset();
  FBitmap.reset();
  FSuperChar.clear();
  FSubChar.clear();
  FEscapeChar.clear();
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
