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
  explicit THalvane(TComponent* owner);
  THalvane(TComponent* owner, bool noDefaultSize);

  const char* ClassName() const override { return "THalvane"; }
  void Dispatch(void* message) override;
  // A down member of a group that joins a parent announces itself as a press does, so that the
  // group keeps one member down.
  void SetParent(TWinControl* parent) override;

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

  void SetAlignment(TAlignment value);
  void SetAllowAllUp(bool value);
  void SetAllowDown(bool value);
  void SetAllowFocus(bool value);
  void SetAllowFullTransparency(bool value);
  void SetAutoRefresh(bool value);
  void SetAllowSubAndSuperChars(bool value);
  void SetAutoSize(bool value);
  void SetAutoSizeParams(THalvaneAutoSize value);
  void SetBackgroundColor(TColor value);
  void SetBitmap(const TBitmap* value);
  void SetBitmapDisplay(THalvaneBitmapDisplay value);
  void SetBitmapNumber(THalvaneBitmapNumber value);
  void SetBevelInner(TBevelCut value);
  void SetBevelOuter(TBevelCut value);
  void SetBevelWidth(int value);
  void SetBorderWidth(int value);
  void SetCaptionDisplay(THalvaneCaptionDisplay value);
  void SetCaptionNbLines(int value);
  void SetCaptionToBitmapDist(int value);
  void SetEscapeChar(const AnsiString& value);
  void SetFocusColor(TColor value);
  void SetFocusWidth(int value);
  void SetGradientColor(TColor value);
  void SetGradientEnabled(bool value);
  void SetGradientNbOfColors(int value);
  void SetGradientType(THalvaneGradientType value);
  void SetGroupIndex(int value);
  void SetLook(THalvaneLook value);
  void SetState(THalvaneState value);
  void SetStretch(bool value);
  void SetSubChar(const AnsiString& value);
  void SetSubCharDist(int value);
  void SetSubFontSizeDiff(int value);
  void SetSuperChar(const AnsiString& value);
  void SetSuperCharDist(int value);
  void SetSuperFontSizeDiff(int value);

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // Paints once, reusing the background snapshot, even while AutoRefresh is false.
  void ForceRefresh();
  // What auto-size would choose: the height for a given width, the width for a given height.
  int SimulateNewWidth(int newWidth);
  int SimulateNewHeight(int newHeight);
  bool OverControl(int x, int y);
  bool OverControl(const TPoint& p);

  // The layout of the last layout pass, read-only, for inspection.
  const TStringList& CaptionLines() const { return *FCaptionLines; }
  int CaptionWidth() const { return FCaptionWidth; }
  int CaptionHeight() const { return FCaptionHeight; }
  int BitmapWidth() const { return FBitmapWidth; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  friend class THalvaneTestAccess;

  void Initialize(bool noDefaultSize);

  // The refresh step: the coming paint is the control's own, and it runs now.
  void InternalRepaint();
  // What a paint shows depends on, in one value (core/PictureInputs.h): handlers and setters
  // compare it across a change and repaint when it differs.
  struct TPictureInputs;
  TPictureInputs PictureInputs() const;
  template <class T>
  void StoreShown(T& field, const T& value);
  // FDrawDown while a press is tracked, otherwise State.
  THalvaneState DisplayedState() const { return FTracking ? FDrawDown : FState; }

  void CMFontChanged(TMessage& message);
  void CMTextChanged(TMessage& message);
  void CMMouseEnter(TMessage& message);
  void CMMouseLeave(TMessage& message);
  void CMButtonPressed(TMessage& message);

  void DisplayBackground(const TRect& rect);
  void ComputeUnderCtrlBitmap();

  void GetWorkableRegion(TRect& rect);
  void DisplayLook(TRect& rect);
  void AdjustColors(TBevelCut bevel, TColor& topColor, TColor& bottomColor);
  void UpdateRectSize(TRect& rect, int delta);

  void ComputeGradientBitmap(int width, int height);
  void HorizGradientFill(int width, int height, const THalvaneChannels& start1,
                         const THalvaneChannels& delta1, const THalvaneChannels& start2,
                         const THalvaneChannels& delta2);
  void VertGradientFill(int width, int height, const THalvaneChannels& start1,
                        const THalvaneChannels& delta1, const THalvaneChannels& start2,
                        const THalvaneChannels& delta2);

  void DisplayBitmap(const TRect& rect);
  void GetSubBitmap(TBitmap& dest, const TRect& destRect, TRect& sourceRect);
  // The rectangle within Bitmap of the cell the displayed state shows.
  TRect ChosenCell() const;
  void ComputeMonoBitmap();

  bool HasSubOrSuperChars(const AnsiString& text, bool lookForSub, bool lookForSuper);
  bool HasSubChars(const AnsiString& text);
  bool HasSuperChars(const AnsiString& text);
  int CanvasTextWidth(const AnsiString& text);
  int CanvasTextHeight(const AnsiString& text);
  void CanvasTextOut(int x, int y, const AnsiString& text);

  void ComputeCaptionSize(bool limitByHeight, bool simulate);
  AnsiString GetACaptionLine(AnsiString& text, int widthLimit, bool lastLine);
  void DisplayCaption(const TRect& rect);

  int GetBitmapWidth();
  void GetMaxima(int& maxWidth, int& maxHeight);
  void GetBitmapPos(const TRect& rect, TPoint& pos);
  void GetCaptionPos(const TRect& rect, TPoint& pos);
  void CheckSize(bool simulate);
  void OptimalSize(int& optimalWidth, int& optimalHeight);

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
