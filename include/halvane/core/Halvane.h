#pragma once

#include <cstdint>
#include <memory>

#include <halvane/controls/Control.h>
#include <halvane/controls/Messages.h>
#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Color.h>
#include <halvane/graphics/Types.h>

enum THalvaneLook : uint8_t { loButton, loPanel, loClickablePanel };
enum THalvaneState : uint8_t { stUp, stDown, stDisabled };
enum THalvaneAutoSize : uint8_t { asWidthOnly, asHeightOnly, asBoth };
enum THalvaneBitmapDisplay : uint8_t {
  bdTopLeft,
  bdTopCenter,
  bdTopRight,
  bdMiddleLeft,
  bdMiddleCenter,
  bdMiddleRight,
  bdBottomLeft,
  bdBottomCenter,
  bdBottomRight,
};
enum THalvaneBitmapNumber : uint8_t { bn1, bn2, bn3, bn4 };
enum THalvaneCaptionDisplay : uint8_t {
  cdBitmapLeft,
  cdBitmapRight,
  cdBitmapTop,
  cdBitmapBottom,
  cdTopLeft,
  cdTopCenter,
  cdTopRight,
  cdMiddleLeft,
  cdMiddleCenter,
  cdMiddleRight,
  cdBottomLeft,
  cdBottomCenter,
  cdBottomRight,
};
enum THalvaneGradientType : uint8_t {
  grLeftToRight,
  grRightToLeft,
  grTopToBottom,
  grBottomToTop,
  grHorizCenterToBorder,
  grHorizBorderToCenter,
  grVertCenterToBorder,
  grVertBorderToCenter,
};

class TCharWidths;
struct TCaptionLayout;

// One colour split into channels, each 0 to 255 (or a signed change between two colours).
struct THalvaneChannels {
  int R = 0;
  int G = 0;
  int B = 0;
};

// The value each published property of THalvane starts with, which is also its stream default
// in the property table (a value equal to it is not written). The three markup strings have no
// stream default: they are always written.
struct THalvaneDefaults {
  static constexpr bool HasFocus = false;
  static constexpr TAlignment Alignment = taCenter;
  static constexpr bool AllowAllUp = false;
  static constexpr bool AllowDown = false;
  static constexpr bool AllowFocus = false;
  static constexpr bool AllowFullTransparency = false;
  static constexpr bool AutoRefresh = true;
  static constexpr bool AllowSubAndSuperChars = false;
  static constexpr bool AutoSize = false;
  static constexpr THalvaneAutoSize AutoSizeParams = asBoth;
  static constexpr TColor BackgroundColor = clBtnFace;
  static constexpr THalvaneBitmapDisplay BitmapDisplay = bdMiddleCenter;
  static constexpr THalvaneBitmapNumber BitmapNumber = bn1;
  static constexpr TBevelCut BevelInner = bvNone;
  static constexpr TBevelCut BevelOuter = bvRaised;
  static constexpr int BevelWidth = 1;
  static constexpr int BorderWidth = 0;
  static constexpr THalvaneCaptionDisplay CaptionDisplay = cdBitmapTop;
  static constexpr int CaptionNbLines = 3;
  static constexpr int CaptionToBitmapDist = 7;
  static constexpr const char* EscapeChar = "\\";
  static constexpr TColor FocusColor = clHighlight;
  static constexpr int FocusWidth = 2;
  static constexpr TColor GradientColor = clBlack;
  static constexpr bool GradientEnabled = false;
  static constexpr int GradientNbOfColors = 0;
  static constexpr THalvaneGradientType GradientType = grLeftToRight;
  static constexpr int GroupIndex = 0;
  static constexpr THalvaneLook Look = loButton;
  static constexpr THalvaneState State = stUp;
  static constexpr bool Stretch = false;
  static constexpr const char* SubChar = "_";
  static constexpr int SubCharDist = 0;
  static constexpr int SubFontSizeDiff = 3;
  static constexpr const char* SuperChar = "^";
  static constexpr int SuperCharDist = 0;
  static constexpr int SuperFontSizeDiff = 3;
  // The width and height of a new control, unless it is made with ANoDefaultSize.
  static constexpr int Size = 123;
};

// A see-through bitmap button and panel: glyph, multi-line caption with sub- and superscript
// markup, bevels, hover frame, gradient, push, toggle and radio-group behaviour. Every paint is
// composed in an off-screen buffer over a snapshot of what the parent shows beneath the control.
class THalvane : public TGraphicControl {
 public:
  explicit THalvane(TComponent* AOwner);
  THalvane(TComponent* AOwner, bool ANoDefaultSize);

  const char* ClassName() const override { return "THalvane"; }
  void Dispatch(void* Message) override;
  // A down member of a group that joins a parent announces itself as a press does, so that the
  // group keeps one member down.
  void SetParent(TWinControl* AParent) override;

  // Published properties, in published order (base-class ones keep the base's accessors).
  bool HasFocus() const { return FHasFocus; }
  TAlignment Alignment() const { return FAlignment; }
  bool AllowAllUp() const { return FAllowAllUp; }
  bool AllowDown() const { return FAllowDown; }
  bool AllowFocus() const { return FAllowFocus; }
  bool AllowFullTransparency() const { return FAllowFullTransparency; }
  bool AutoRefresh() const { return FAutoRefresh; }
  bool AllowSubAndSuperChars() const { return FAllowSubAndSuperChars; }
  bool AutoSize() const { return FAutoSize; }
  THalvaneAutoSize AutoSizeParams() const { return FAutoSizeParams; }
  TColor BackgroundColor() const { return FBackgroundColor; }
  // The owned glyph bitmap; changing it in place neither repaints nor rebuilds the mask.
  TBitmap* Bitmap() const { return FBitmap.get(); }
  THalvaneBitmapDisplay BitmapDisplay() const { return FBitmapDisplay; }
  THalvaneBitmapNumber BitmapNumber() const { return FBitmapNumber; }
  TBevelCut BevelInner() const { return FBevelInner; }
  TBevelCut BevelOuter() const { return FBevelOuter; }
  int BevelWidth() const { return FBevelWidth; }
  int BorderWidth() const { return FBorderWidth; }
  THalvaneCaptionDisplay CaptionDisplay() const { return FCaptionDisplay; }
  int CaptionNbLines() const { return FCaptionNbLines; }
  int CaptionToBitmapDist() const { return FCaptionToBitmapDist; }
  const AnsiString& EscapeChar() const { return FEscapeChar; }
  TColor FocusColor() const { return FFocusColor; }
  int FocusWidth() const { return FFocusWidth; }
  TColor GradientColor() const { return FGradientColor; }
  bool GradientEnabled() const { return FGradientEnabled; }
  int GradientNbOfColors() const { return FGradientNbOfColors; }
  THalvaneGradientType GradientType() const { return FGradientType; }
  int GroupIndex() const { return FGroupIndex; }
  THalvaneLook Look() const { return FLook; }
  THalvaneState State() const { return FState; }
  bool Stretch() const { return FStretch; }
  const AnsiString& SubChar() const { return FSubChar; }
  int SubCharDist() const { return FSubCharDist; }
  int SubFontSizeDiff() const { return FSubFontSizeDiff; }
  const AnsiString& SuperChar() const { return FSuperChar; }
  int SuperCharDist() const { return FSuperCharDist; }
  int SuperFontSizeDiff() const { return FSuperFontSizeDiff; }

  void SetAlignment(TAlignment Value);
  void SetAllowAllUp(bool Value);
  void SetAllowDown(bool Value);
  void SetAllowFocus(bool Value);
  void SetAllowFullTransparency(bool Value);
  void SetAutoRefresh(bool Value);
  void SetAllowSubAndSuperChars(bool Value);
  void SetAutoSize(bool Value);
  void SetAutoSizeParams(THalvaneAutoSize Value);
  void SetBackgroundColor(TColor Value);
  void SetBitmap(const TBitmap* Value);
  void SetBitmapDisplay(THalvaneBitmapDisplay Value);
  void SetBitmapNumber(THalvaneBitmapNumber Value);
  void SetBevelInner(TBevelCut Value);
  void SetBevelOuter(TBevelCut Value);
  void SetBevelWidth(int Value);
  void SetBorderWidth(int Value);
  void SetCaptionDisplay(THalvaneCaptionDisplay Value);
  void SetCaptionNbLines(int Value);
  void SetCaptionToBitmapDist(int Value);
  void SetEscapeChar(const AnsiString& Value);
  void SetFocusColor(TColor Value);
  void SetFocusWidth(int Value);
  void SetGradientColor(TColor Value);
  void SetGradientEnabled(bool Value);
  void SetGradientNbOfColors(int Value);
  void SetGradientType(THalvaneGradientType Value);
  void SetGroupIndex(int Value);
  void SetLook(THalvaneLook Value);
  void SetState(THalvaneState Value);
  void SetStretch(bool Value);
  void SetSubChar(const AnsiString& Value);
  void SetSubCharDist(int Value);
  void SetSubFontSizeDiff(int Value);
  void SetSuperChar(const AnsiString& Value);
  void SetSuperCharDist(int Value);
  void SetSuperFontSizeDiff(int Value);

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // Paints once, reusing the background snapshot, even while AutoRefresh is false.
  void ForceRefresh();
  // What auto-size would choose: the height for a given width, the width for a given height.
  int SimulateNewWidth(int NewWidth);
  int SimulateNewHeight(int NewHeight);
  bool OverControl(int X, int Y);
  bool OverControl(const TPoint& P);

  // The layout of the last layout pass, read-only, for inspection.
  const TStringList& CaptionLines() const { return *FCaptionLines; }
  int CaptionWidth() const { return FCaptionWidth; }
  int CaptionHeight() const { return FCaptionHeight; }
  int BitmapWidth() const { return FBitmapWidth; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  friend class THalvaneTestAccess;

  void Initialize(bool ANoDefaultSize);

  // The refresh step: the coming paint is the control's own, and it runs now.
  void InternalRepaint();
  // What a paint shows depends on, in one value (core/PictureInputs.h): handlers and setters
  // compare it across a change and repaint when it differs.
  struct TPictureInputs;
  TPictureInputs PictureInputs() const;
  template <class T>
  void StoreShown(T& Field, const T& Value);
  // FDrawDown while a press is tracked, otherwise State.
  THalvaneState DisplayedState() const { return FTracking ? FDrawDown : FState; }

  void CMFontChanged(TMessage& Message);
  void CMTextChanged(TMessage& Message);
  void CMMouseEnter(TMessage& Message);
  void CMMouseLeave(TMessage& Message);
  void CMButtonPressed(TMessage& Message);

  void DisplayBackground(const TRect& Rect);
  void ComputeUnderCtrlBitmap();

  void GetWorkableRegion(TRect& Rect);
  void DisplayLook(TRect& Rect);
  void AdjustColors(TBevelCut Bevel, TColor& TopColor, TColor& BottomColor);
  void UpdateRectSize(TRect& Rect, int Delta);

  void ComputeGradientBitmap(int AWidth, int AHeight);
  void HorizGradientFill(int AWidth, int AHeight, const THalvaneChannels& Start1,
                         const THalvaneChannels& Delta1, const THalvaneChannels& Start2,
                         const THalvaneChannels& Delta2);
  void VertGradientFill(int AWidth, int AHeight, const THalvaneChannels& Start1,
                        const THalvaneChannels& Delta1, const THalvaneChannels& Start2,
                        const THalvaneChannels& Delta2);

  void DisplayBitmap(const TRect& Rect);
  void GetSubBitmap(TBitmap& Dest, const TRect& DestRect, TRect& SourceRect);
  // The rectangle within Bitmap of the cell the displayed state shows.
  TRect ChosenCell() const;
  void ComputeMonoBitmap();

  bool HasSubOrSuperChars(const AnsiString& Text, bool LookForSub, bool LookForSuper);
  bool HasSubChars(const AnsiString& Text);
  bool HasSuperChars(const AnsiString& Text);
  int CanvasTextWidth(const AnsiString& Text);
  int CanvasTextHeight(const AnsiString& Text);
  void CanvasTextOut(int X, int Y, const AnsiString& Text);

  void ComputeCaptionSize(bool LimitByHeight, bool Simulate);
  AnsiString GetACaptionLine(AnsiString& Text, int WidthLimit, bool LastLine);
  void DisplayCaption(const TRect& Rect);

  int GetBitmapWidth();
  void GetMaxima(int& MaxWidth, int& MaxHeight);
  void GetBitmapPos(const TRect& Rect, TPoint& Pos);
  void GetCaptionPos(const TRect& Rect, TPoint& Pos);
  void CheckSize(bool Simulate);
  void OptimalSize(int& OptimalWidth, int& OptimalHeight);

  void UpdateExclusive();

  // Published property fields.
  bool FHasFocus = THalvaneDefaults::HasFocus;
  TAlignment FAlignment = THalvaneDefaults::Alignment;
  bool FAllowAllUp = THalvaneDefaults::AllowAllUp;
  bool FAllowDown = THalvaneDefaults::AllowDown;
  bool FAllowFocus = THalvaneDefaults::AllowFocus;
  bool FAllowFullTransparency = THalvaneDefaults::AllowFullTransparency;
  bool FAutoRefresh = THalvaneDefaults::AutoRefresh;
  bool FAllowSubAndSuperChars = THalvaneDefaults::AllowSubAndSuperChars;
  bool FAutoSize = THalvaneDefaults::AutoSize;
  THalvaneAutoSize FAutoSizeParams = THalvaneDefaults::AutoSizeParams;
  TColor FBackgroundColor = THalvaneDefaults::BackgroundColor;
  std::unique_ptr<TBitmap> FBitmap = std::make_unique<TBitmap>();
  THalvaneBitmapDisplay FBitmapDisplay = THalvaneDefaults::BitmapDisplay;
  THalvaneBitmapNumber FBitmapNumber = THalvaneDefaults::BitmapNumber;
  TBevelCut FBevelInner = THalvaneDefaults::BevelInner;
  TBevelCut FBevelOuter = THalvaneDefaults::BevelOuter;
  int FBevelWidth = THalvaneDefaults::BevelWidth;
  int FBorderWidth = THalvaneDefaults::BorderWidth;
  THalvaneCaptionDisplay FCaptionDisplay = THalvaneDefaults::CaptionDisplay;
  int FCaptionNbLines = THalvaneDefaults::CaptionNbLines;
  int FCaptionToBitmapDist = THalvaneDefaults::CaptionToBitmapDist;
  AnsiString FEscapeChar = THalvaneDefaults::EscapeChar;
  TColor FFocusColor = THalvaneDefaults::FocusColor;
  int FFocusWidth = THalvaneDefaults::FocusWidth;
  TColor FGradientColor = THalvaneDefaults::GradientColor;
  bool FGradientEnabled = THalvaneDefaults::GradientEnabled;
  int FGradientNbOfColors = THalvaneDefaults::GradientNbOfColors;
  THalvaneGradientType FGradientType = THalvaneDefaults::GradientType;
  int FGroupIndex = THalvaneDefaults::GroupIndex;
  THalvaneLook FLook = THalvaneDefaults::Look;
  THalvaneState FState = THalvaneDefaults::State;
  bool FStretch = THalvaneDefaults::Stretch;
  AnsiString FSubChar = THalvaneDefaults::SubChar;
  int FSubCharDist = THalvaneDefaults::SubCharDist;
  int FSubFontSizeDiff = THalvaneDefaults::SubFontSizeDiff;
  AnsiString FSuperChar = THalvaneDefaults::SuperChar;
  int FSuperCharDist = THalvaneDefaults::SuperCharDist;
  int FSuperFontSizeDiff = THalvaneDefaults::SuperFontSizeDiff;

  // Private state shared by the subsystems.
  // True from creation until the first background capture.
  bool FFirstDisplay = true;
  bool FInternalRefresh = false;
  bool FCapturing = false;
  std::unique_ptr<TBitmap> FBufferBitmap = std::make_unique<TBitmap>();
  std::unique_ptr<TBitmap> FUnderCtrlBitmap = std::make_unique<TBitmap>();
  std::unique_ptr<TBitmap> FGradientBitmap = std::make_unique<TBitmap>();
  std::unique_ptr<TBitmap> FMonoBitmap = std::make_unique<TBitmap>();
  bool FMonoBitmapDirty = true;
  // The visible part of the glyph cell, its mask and their composite over the background, kept
  // from paint to paint so that painting a glyph of unchanged size allocates nothing.
  TBitmap FGlyphWork;
  TBitmap FMaskWork;
  TBitmap FCompositeWork;
  std::unique_ptr<TStringList> FCaptionLines = std::make_unique<TStringList>();
  int FCaptionWidth = 0;
  int FCaptionHeight = 0;
  int FBitmapWidth = 0;
  int FTextHeight = 0;
  int FSubTextHeight = 0;
  int FSuperTextHeight = 0;
  // The character widths of the caption layout pass under way, shared by all its measurements;
  // null outside a pass.
  TCharWidths* FCaptionWidths = nullptr;
  // What the last caption layout pass read and gave; shared_ptr because its type is complete only
  // where the layout lives.
  std::shared_ptr<TCaptionLayout> FLastCaptionLayout;
  int FSimulatedWidth = 0;
  int FSimulatedHeight = 0;
  bool FTracking = false;
  THalvaneState FDrawDown = stUp;
  // The optimal size last asked of the class library, so that a size it keeps refusing (an
  // aligned control) is not asked for again at every paint.
  int FRequestedWidth = -1;
  int FRequestedHeight = -1;
};
