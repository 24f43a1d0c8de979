#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <halvane/controls/Component.h>
#include <halvane/controls/Messages.h>
#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/Font.h>
#include <halvane/graphics/Types.h>

class TWinControl;
class TForm;
class TPaintHost;

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

enum TControlStyleFlag : uint8_t {
  csAcceptsControls,
  csCaptureMouse,
  csDesignInteractive,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoDesignVisible,
  csReplicatable,
  csNoStdEvents,
  csDisplayDragImage,
  csReflector,
  csActionClient,
  csMenuEvents,
};
using TControlStyle = TSet<TControlStyleFlag>;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftFlag : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftFlag>;

enum TDragMode : uint8_t { dmManual, dmAutomatic };
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crDrag = -12;

// What a drag carries besides its source; handlers of OnStartDrag may supply one.
class TDragObject : public TObject {};

// A context menu reference; the layer shows no menus, it keeps the reference for the form.
class TPopupMenu;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender, TDragObject*& DragObject)>;

// A control: bounds in its parent's client coordinates, caption text, font, style, visibility,
// input handlers and events, and its part in painting. All painting goes through the paint host
// of the control (the form that holds it); a control on no shown form draws nothing.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  const char* ClassName() const override { return "TControl"; }
  // With csSetCaption a caption that still equals the old name follows the new one, unless the
  // control or its owner is being loaded (a form file sets the caption it wants).
  void SetName(const AnsiString& value) override;

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
  void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
  void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
  void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
  // A change invalidates the old and the new area (painted when the message loop next runs) and
  // lets the parent align its controls again.
  virtual void SetBounds(int left, int top, int width, int height);
  // Scales every length on the screen by multiplier/divider, rounded as MulDiv rounds: the
  // bounds and the height of a font not taken from the parent (a taken one follows the parent's).
  // A form is scaled so when it is shown at another resolution than it was designed at.
  virtual void ChangeScale(int multiplier, int divider);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  virtual TRect GetClientRect() const { return {0, 0, FWidth, FHeight}; }
  TRect ClientRect() const { return GetClientRect(); }

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  TForm* ParentForm() const;
  // What the top of the control's chain of parents gives it to paint on (the form that holds
  // it); nullptr when that gives none.
  TPaintHost* PaintHost() const;

  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign value);
  // The parent's sides the control keeps its distance to when the parent changes size: both of
  // a pair stretch the control, one moves it with that side, neither keeps its centre where it
  // was in proportion. The distances are those of the control's last placement from outside.
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors value);
  // Places the control by its anchors in its parent's current size (the parent calls it when
  // it changes size).
  void ApplyAnchors();

  // The caption text; a change notifies the control with CM_TEXTCHANGED.
  AnsiString GetText() const { return FText; }
  void SetText(const AnsiString& value);
  AnsiString Caption() const { return GetText(); }
  void SetCaption(const AnsiString& value) { SetText(value); }

  // Any change of the font notifies the control with CM_FONTCHANGED. Changing it (or assigning
  // a font through SetFont) clears ParentFont; with ParentFont the parent's font is copied in.
  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& value);
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle value) { FControlStyle = value; }

  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode value) { FDragMode = value; }
  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor value) { FDragCursor = value; }
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* value) { FPopupMenu = value; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool value);
  const AnsiString& Hint() const { return FHint; }
  void SetHint(const AnsiString& value) { FHint = value; }

  // With csOpaque: paints the control at once onto its parent's surface, then the controls above
  // it that overlap it; the parent is not repainted. Without: the parent repaints the control's
  // area at once (its background and every control there, this one included).
  virtual void Repaint();
  // Marks the control's area for a paint when the message loop next runs (a paint from outside).
  void Invalidate();

  // Fires OnClick.
  virtual void Click();
  // Starts drag and drop: at once when immediate, else once the pointer has moved threshold
  // pixels (a negative threshold means 5) with the button held.
  void BeginDrag(bool immediate, int threshold = -1);
  bool Dragging() const;

  // The message map: every message of the control arrives here; what a class does not handle it
  // passes to the inherited Dispatch, and the base ends in DefaultHandler.
  virtual void Dispatch(void* message);
  intptr_t Perform(uint32_t msg, intptr_t wParam = 0, intptr_t lParam = 0);

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TDragDropEvent OnDragDrop;
  TDragOverEvent OnDragOver;
  TEndDragEvent OnEndDrag;
  TStartDragEvent OnStartDrag;

  // Windowed controls (containers) hold children; graphic controls draw on their parent.
  virtual bool IsWindowed() const { return false; }
  // Visible, and every parent up to a form visible too.
  bool Showing() const;

  // The layer's own entry points, used by the form's input routing and painting; applications
  // use the events instead.
  // With csClickEvents a left press arms a click that the left release fires when it lands on
  // the control, before OnMouseUp; the second press of a double click arms none.
  void HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void HandleMouseMove(TShiftState shift, int x, int y) { MouseMove(shift, x, y); }
  void HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // Draws the control onto the form's surface within the form's current clip.
  virtual void PaintControl() {}

  // Drag and drop, as the form's routing calls it.
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y);
  virtual void DoEndDrag(TObject* target, int x, int y);
  virtual void DoStartDrag(TDragObject*& dragObject);

 protected:
  // Fire OnMouseDown, OnMouseMove and OnMouseUp.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // What the base does with a message no class handled: CM_PARENTFONTCHANGED copies the
  // parent's font when ParentFont is set; CM_ENABLEDCHANGED and CM_VISIBLECHANGED invalidate.
  virtual void DefaultHandler(TMessage& message);

  // The control's place on the form's surface, for canvases onto it: origin in form
  // coordinates, clipped to the control, its parents and the form's current paint clip.
  TCanvasSurface FormSurface() const;

  // A setting's setter: a new value is stored and the control painted again.
  template <class T, class V>
  void SetAndInvalidate(T& field, V value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }
  // A top-level control with a surface of its own (a form) is the paint host of its children.
  void SetOwnPaintHost(TPaintHost* host) { FOwnPaintHost = host; }

 private:
  friend class TWinControl;
  void FontChanged();
  void TakeParentFont();

  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TWinControl* FParent = nullptr;
  TPaintHost* FOwnPaintHost = nullptr;
  bool FVisible = true;
  bool FEnabled = true;
  TAlign FAlign = alNone;
  TAnchors FAnchors{akLeft, akTop};
  // The bounds and the parent's size when the control was last placed from outside.
  TRect FAnchorBounds;
  int FAnchorParentWidth = 0;
  int FAnchorParentHeight = 0;
  bool FAnchoring = false;
  void NoteAnchorBase();
  AnsiString FText;
  TFont FFont;
  bool FParentFont = true;
  bool FTakingParentFont = false;
  bool FDragging = false;
  bool FClickArmed = false;
  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TDragMode FDragMode = dmManual;
  TCursor FDragCursor = crDrag;
  TPopupMenu* FPopupMenu = nullptr;
  bool FShowHint = false;
  bool FParentShowHint = true;
  AnsiString FHint;
};

// A windowless control that paints itself on its parent's surface through Canvas.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;
  const char* ClassName() const override { return "TGraphicControl"; }

  // Draws onto the form's surface at the control's place; reading it gives what the surface
  // shows there.
  TCanvas& Canvas() { return *FCanvas; }
  void PaintControl() override { Paint(); }

 protected:
  virtual void Paint() {}

 private:
  std::unique_ptr<TCanvas> FCanvas;
};

// A context menu, kept by the controls that refer to it through PopupMenu; never shown.
class TPopupMenu : public TComponent {
 public:
  using TComponent::TComponent;
  const char* ClassName() const override { return "TPopupMenu"; }
};
