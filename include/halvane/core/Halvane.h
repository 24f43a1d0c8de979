#pragma once

// THalvane, the component: a see-through bitmap button and panel, its enumerations and the
// defaults of its published properties.
#include <cstdint>
#include <memory>

#include <halvane/controls/Control.h>
#include <halvane/controls/Messages.h>
#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Color.h>
#include <halvane/graphics/Types.h>

// What the control is: its look and how it answers the mouse.
enum THalvaneLook : uint8_t {
  loButton,          // a button: see-through, with a raised or lowered frame by State
  loPanel,           // a panel: filled, with bevels and border; it never goes down
  loClickablePanel,  // a panel drawn as loPanel that goes down and clicks as a button does
};
// The state a button shows and keeps.
enum THalvaneState : uint8_t {
  stUp,        // up: the normal state
  stDown,      // down: pressed, or a toggle or group member that stays down
  stDisabled,  // disabled: takes no clicks and shows glyph cell 2
};
// Which dimensions auto-size may change.
enum THalvaneAutoSize : uint8_t {
  asWidthOnly,   // the width only, for the height the control has
  asHeightOnly,  // the height only, for the width the control has
  asBoth,        // both
};
// Where the glyph goes in the control, or the glyph and caption together when the caption is
// beside or stacked with it: a column and a row.
enum THalvaneBitmapDisplay : uint8_t {
  bdTopLeft,       // left column, top row
  bdTopCenter,     // centre column, top row
  bdTopRight,      // right column, top row
  bdMiddleLeft,    // left column, middle row
  bdMiddleCenter,  // centre column, middle row
  bdMiddleRight,   // right column, middle row
  bdBottomLeft,    // left column, bottom row
  bdBottomCenter,  // centre column, bottom row
  bdBottomRight,   // right column, bottom row
};
// How many glyph cells the bitmap holds side by side: up, disabled, down, hover.
enum THalvaneBitmapNumber : uint8_t {
  bn1,  // one cell, shown in every state
  bn2,  // up and disabled
  bn3,  // up, disabled and down
  bn4,  // up, disabled, down and hover
};
// Where the caption goes: beside or stacked with the glyph (the pair placed by BitmapDisplay),
// or at a place of its own in the control while the glyph keeps BitmapDisplay's place.
enum THalvaneCaptionDisplay : uint8_t {
  cdBitmapLeft,    // beside: the glyph on the left, the caption to its right
  cdBitmapRight,   // beside: the caption on the left, the glyph to its right
  cdBitmapTop,     // stacked: the glyph on top, the caption below it
  cdBitmapBottom,  // stacked: the caption on top, the glyph below it
  cdTopLeft,       // on its own: left column, top row
  cdTopCenter,     // on its own: centre column, top row
  cdTopRight,      // on its own: right column, top row
  cdMiddleLeft,    // on its own: left column, middle row
  cdMiddleCenter,  // on its own: centre column, middle row
  cdMiddleRight,   // on its own: right column, middle row
  cdBottomLeft,    // on its own: left column, bottom row
  cdBottomCenter,  // on its own: centre column, bottom row
  cdBottomRight,   // on its own: right column, bottom row
};
// The direction of a panel's gradient, from GradientColor to BackgroundColor.
enum THalvaneGradientType : uint8_t {
  grLeftToRight,          // GradientColor at the left edge, BackgroundColor at the right
  grRightToLeft,          // GradientColor at the right edge
  grTopToBottom,          // GradientColor at the top
  grBottomToTop,          // GradientColor at the bottom
  grHorizCenterToBorder,  // GradientColor in the middle column, BackgroundColor at both sides
  grHorizBorderToCenter,  // GradientColor at both sides, BackgroundColor in the middle column
  grVertCenterToBorder,   // GradientColor in the middle row, BackgroundColor at top and bottom
  grVertBorderToCenter,   // GradientColor at top and bottom, BackgroundColor in the middle row
};

class TCharWidths;
struct TCaptionLayout;
struct TCaptionImages;
struct TKeptFace;

// One colour split into channels, each 0 to 255 (or a signed change between two colours).
struct THalvaneChannels {
  int R = 0;  // red
  int G = 0;  // green
  int B = 0;  // blue
};

// The value each published property of THalvane starts with, which is also its stream default
// in the property table (a value equal to it is not written). The three markup strings have no
// stream default: they are always written.
struct THalvaneDefaults {
  //@{
  // Each is named after its property; THalvane's getter of that name says what it does.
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
  //@}
};

// A see-through bitmap button and panel: glyph, multi-line caption with sub- and superscript
// markup, bevels, hover frame, gradient, push, toggle and radio-group behaviour. Every paint is
// composed in an off-screen buffer over a snapshot of what the parent shows beneath the control.
//
// Which properties make which control (every other property may keep its default):
// - a push button: Look loButton, AllowDown false, GroupIndex 0 (the defaults). It goes down
//   while pressed, comes up on release, and OnClick fires when released over it.
// - a toggle: AllowDown true, GroupIndex 0. Each click flips State between stDown and stUp.
// - a radio group: the same GroupIndex (not 0) on buttons of one parent. A click puts the
//   clicked one down and the one that was down up; with AllowAllUp true (shared by the group)
//   the down one may be clicked up, so that a group of one is a check box.
// - a panel: Look loPanel, with BevelOuter, BevelInner, BevelWidth, BorderWidth and
//   BackgroundColor (or GradientEnabled) for its frame and fill. It never goes down;
//   loClickablePanel looks the same and clicks as a button does.
//
// The getters of the published properties come in published order (base-class ones keep the
// base's accessors), each saying what the property does, its default and the values its setter
// takes. Every setter ignores a value outside that range: the property keeps its value and
// nothing is repainted. A setter that changes what is shown repaints at once.
class THalvane : public TGraphicControl {
 public:
  // A control of 123 x 123 pixels, owned (and freed) by owner when that is not nullptr.
  explicit THalvane(TComponent* owner);
  // As above, but 0 x 0 when noDefaultSize is true.
  THalvane(TComponent* owner, bool noDefaultSize);

  // "THalvane", the name form files give the class.
  const char* ClassName() const override { return "THalvane"; }
  // Handles the font, text, pointer enter and leave and group messages; passes on the rest.
  void Dispatch(void* message) override;
  // A down member of a group that joins a parent announces itself as a press does, so that the
  // group keeps one member down.
  void SetParent(TWinControl* parent) override;

  // True while the pointer is over the control. Read-only, never written to a form file.
  // Default false.
  bool HasFocus() const { return FHasFocus; }
  // How each caption line is aligned: taLeftJustify, taRightJustify or taCenter. Default
  // taCenter.
  TAlignment Alignment() const { return FAlignment; }
  // In a group (GroupIndex not 0), the down member may be clicked up so that none is down. One
  // setting for the whole group: setting it on a member sets it on all. Default false.
  bool AllowAllUp() const { return FAllowAllUp; }
  // Outside a group, each click toggles the button between stDown and stUp: a toggle. Default
  // false.
  bool AllowDown() const { return FAllowDown; }
  // Keeps FocusWidth pixels free on every side for the hover frame, drawn in FocusColor while
  // HasFocus. Default false.
  bool AllowFocus() const { return FAllowFocus; }
  // Nothing is filled over the background seen through the control; only frame, glyph and
  // caption are drawn. Default false.
  bool AllowFullTransparency() const { return FAllowFullTransparency; }
  // The control paints only while this is true; switching it on repaints once. Clear it, change
  // many properties, then set it again or call ForceRefresh: one paint. Default true.
  bool AutoRefresh() const { return FAutoRefresh; }
  // The caption markup is read: SubChar and SuperChar switch subscript and superscript on and
  // off, EscapeChar takes the next character literally. Default false.
  bool AllowSubAndSuperChars() const { return FAllowSubAndSuperChars; }
  // The control sizes itself to its glyph and caption, in the dimensions AutoSizeParams allows.
  // Default false.
  bool AutoSize() const { return FAutoSize; }
  // Which dimensions auto-size may change. Default asBoth.
  THalvaneAutoSize AutoSizeParams() const { return FAutoSizeParams; }
  // Fill and border colour of panels (loPanel, loClickablePanel) and the end colour of their
  // gradient; buttons do not use it. Any colour. Default clBtnFace.
  TColor BackgroundColor() const { return FBackgroundColor; }
  // The glyph: BitmapNumber cells side by side, each the bitmap's width / BitmapNumber wide and
  // as high as the bitmap. Cell 1 is up (and every state without a cell of its own), 2
  // disabled, 3 down, 4 hover. The bitmap's transparent colour (its bottom-left pixel unless
  // fixed) is not drawn. Owned by the control: SetBitmap copies, and changing it in place
  // neither repaints nor takes the new transparency. Default empty.
  TBitmap* Bitmap() const { return FBitmap.get(); }
  // Where the glyph goes, or the glyph with the caption when the caption is beside or stacked
  // with it. Default bdMiddleCenter.
  THalvaneBitmapDisplay BitmapDisplay() const { return FBitmapDisplay; }
  // How many cells Bitmap holds: bn1 to bn4. Default bn1.
  THalvaneBitmapNumber BitmapNumber() const { return FBitmapNumber; }
  // Inner bevel of panels: bvNone, bvLowered, bvRaised or bvSpace. Default bvNone.
  TBevelCut BevelInner() const { return FBevelInner; }
  // Outer bevel of panels: bvNone, bvLowered, bvRaised or bvSpace. Default bvRaised.
  TBevelCut BevelOuter() const { return FBevelOuter; }
  // Width of each bevel in pixels: 1 or more. Default 1.
  int BevelWidth() const { return FBevelWidth; }
  // Width in pixels of the border between the outer and inner bevel of panels, in
  // BackgroundColor: 0 or more. Default 0.
  int BorderWidth() const { return FBorderWidth; }
  // Where the caption goes: beside or stacked with the glyph, or at a place of its own. Default
  // cdBitmapTop (the glyph above the caption).
  THalvaneCaptionDisplay CaptionDisplay() const { return FCaptionDisplay; }
  // Most lines the caption is broken into at spaces to fit the width; a caption that still does
  // not fit is cut with an ellipsis. 1 or more. Default 3.
  int CaptionNbLines() const { return FCaptionNbLines; }
  // Gap in pixels between glyph and caption when they are beside or stacked: 0 or more. Default
  // 7.
  int CaptionToBitmapDist() const { return FCaptionToBitmapDist; }
  // The markup's escape: the character after it is drawn as it is, a marker included. Any
  // string (one that is not one character long never matches). Default "\\".
  const AnsiString& EscapeChar() const { return FEscapeChar; }
  // Colour of the hover frame. Any colour. Default clHighlight.
  TColor FocusColor() const { return FFocusColor; }
  // Width of the hover frame in pixels: 0 or more. Default 2.
  int FocusWidth() const { return FFocusWidth; }
  // Start colour of a panel's gradient. Any colour. Default clBlack.
  TColor GradientColor() const { return FGradientColor; }
  // Panels are filled with a gradient from GradientColor to BackgroundColor instead of a flat
  // BackgroundColor. Default false.
  bool GradientEnabled() const { return FGradientEnabled; }
  // Number of colour bands in the gradient: 2 to 256, or 0 to let the gradient choose. Default
  // 0.
  int GradientNbOfColors() const { return FGradientNbOfColors; }
  // Direction of the gradient. Default grLeftToRight.
  THalvaneGradientType GradientType() const { return FGradientType; }
  // Group of mutually exclusive buttons among the controls of one parent: at most one member is
  // down. 0 is no group. Any int. Default 0.
  int GroupIndex() const { return FGroupIndex; }
  // Button, panel or clickable panel. Default loButton.
  THalvaneLook Look() const { return FLook; }
  // Up, down or disabled. A member set down puts the down member of its group up; a push button
  // (no group, AllowDown false) does not stay down, and the down member of a group without
  // AllowAllUp comes up only when another member goes down. Default stUp.
  THalvaneState State() const { return FState; }
  // The glyph cell is stretched over the control's free area instead of drawn at its own size.
  // Default false.
  bool Stretch() const { return FStretch; }
  // The markup character that switches subscript on and off: exactly one character. Default
  // "_".
  const AnsiString& SubChar() const { return FSubChar; }
  // Extra downward shift of subscript in pixels: 0 or more. Default 0.
  int SubCharDist() const { return FSubCharDist; }
  // Points taken off the font size for subscript: 1 or more and below the font size. Default 3.
  int SubFontSizeDiff() const { return FSubFontSizeDiff; }
  // The markup character that switches superscript on and off: exactly one character. Default
  // "^".
  const AnsiString& SuperChar() const { return FSuperChar; }
  // Extra upward shift of superscript in pixels: 0 or more. Default 0.
  int SuperCharDist() const { return FSuperCharDist; }
  // Points taken off the font size for superscript: 1 or more and below the font size. Default
  // 3.
  int SuperFontSizeDiff() const { return FSuperFontSizeDiff; }

  //@{
  // The setters of the properties above, one each. A value equal to the current one, or
  // outside the range the property's getter names, is ignored; SetBitmap always copies.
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
  //@}

  // Called when the pointer enters the control.
  TNotifyEvent OnMouseEnter;
  // Called when the pointer leaves the control.
  TNotifyEvent OnMouseLeave;

  // Paints once, reusing the background snapshot, even while AutoRefresh is false.
  void ForceRefresh();
  // What auto-size would choose: the height for a given width, the width for a given height.
  int SimulateNewWidth(int newWidth);
  // The width auto-size would choose for the height given.
  int SimulateNewHeight(int newHeight);
  // Whether a point in client coordinates counts as over the control: inside the client area,
  // less FocusWidth on every side with AllowFocus, the right and bottom edges included.
  bool OverControl(int x, int y);
  // As above, for a point.
  bool OverControl(const TPoint& p);

  // The layout of the last layout pass, read-only, for inspection: the caption as broken into
  // lines (empty when it is not shown).
  const TStringList& CaptionLines() const { return *FCaptionLines; }
  // The width of the caption block, with CaptionToBitmapDist when beside the glyph.
  int CaptionWidth() const { return FCaptionWidth; }
  // The height of the caption block, with CaptionToBitmapDist when stacked with the glyph.
  int CaptionHeight() const { return FCaptionHeight; }
  // The width of one glyph cell.
  int BitmapWidth() const { return FBitmapWidth; }

 protected:
  // Composes the control over the background beneath it: fill or gradient, frame, glyph and
  // caption, in the off-screen buffer, then copies it to the parent's surface.
  void Paint() override;
  //@{
  // The mouse as a button takes it: a left press over the control tracks it (a Ctrl press
  // starts dragging instead), moves show it down while the pointer is over it, and the release
  // sets State by the button's kind and fires OnClick when over the control.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  //@}

 private:
  friend class THalvaneTestAccess;

  void Initialize(bool noDefaultSize);

  // The refresh step: the coming paint is the control's own, and it runs now.
  void InternalRepaint();
  // What a paint shows depends on, in one value (core/PictureInputs.h): handlers and setters
  // compare it across a change and repaint when it differs.
  struct TPictureInputs;
  TPictureInputs PictureInputs() const;
  // HasFocus where the hover frame or the glyph's hover cell shows it: the part of the picture
  // inputs that HasFocus enters.
  bool HoverShown() const { return FHasFocus && (FAllowFocus || FBitmapNumber == bn4); }
  template <class T>
  void StoreShown(T& field, const T& value);
  template <class T>
  void StoreRead(T& field, const T& value);
  // FDrawDown while a press is tracked, otherwise State.
  THalvaneState DisplayedState() const { return FTracking ? FDrawDown : FState; }

  void CMFontChanged(TMessage& message);
  void CMTextChanged(TMessage& message);
  void CMMouseEnter(TMessage& message);
  void CMMouseLeave(TMessage& message);
  void CMButtonPressed(TMessage& message);

  void DisplayBackground(const TRect& rect);
  // As above; with ringCovered the snapshot is not copied around rect, where the look will
  // paint every pixel over it.
  // True when it drew the look too, a button's frame row by row with the fill
  // (FillButtonWithFrame): DisplayLook is then not called, and the glyph and caption are drawn
  // within rect only, since the frame covers the rest.
  bool DisplayBackground(const TRect& rect, bool ringCovered);
  bool FillButtonWithFrame(const TRect& workableRegion, TColor fill);
  bool LookCoversRing(const TRect& clientRect, const TRect& workableRegion) const;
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
  // line: the caption line drawn, whose kept text image serves when the text has no markup;
  // -1 for none.
  void CanvasTextOut(int x, int y, const AnsiString& text, int line = -1);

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
  // False until the first paint has given up the buffer's pixels (see Paint).
  bool FBufferKept = false;
  std::unique_ptr<TBitmap> FBufferBitmap = std::make_unique<TBitmap>();
  std::unique_ptr<TBitmap> FUnderCtrlBitmap = std::make_unique<TBitmap>();
  std::unique_ptr<TBitmap> FGradientBitmap = std::make_unique<TBitmap>();
  std::unique_ptr<TBitmap> FMonoBitmap = std::make_unique<TBitmap>();
  bool FMonoBitmapDirty = true;
  // The visible part of a stretched glyph cell (or of one its mask does not cover), its mask and
  // their composite over the background, kept from paint to paint so that painting a glyph of
  // unchanged size allocates nothing.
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
  // The caption lines as drawn at the last paint (caption/CaptionImages.h).
  std::shared_ptr<TCaptionImages> FCaptionImages;
  // The face and frame rows the last paint left in the buffer (render/KeptFace.h).
  std::shared_ptr<TKeptFace> FKeptFace;
  int FSimulatedWidth = 0;
  int FSimulatedHeight = 0;
  bool FTracking = false;
  THalvaneState FDrawDown = stUp;
  // The optimal size last asked of the class library, so that a size it keeps refusing (an
  // aligned control) is not asked for again at every paint; with the bounds, alignment and parent
  // the refusal left, any change of which may make the size grantable and asks again.
  int FRequestedWidth = -1;
  int FRequestedHeight = -1;
  TRect FRefusedBounds;
  TAlign FRefusedAlign = alNone;
  const TWinControl* FRefusedParent = nullptr;
};
