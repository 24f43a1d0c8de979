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

// The side of its parent's client area a control is laid against (alClient: the rest of it).
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
// How text is placed across the width it is given.
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
// A bevel's look: none, pressed in (shadow above and left), raised (highlight above and left);
// bvSpace, kept from the class library, is drawn as raised.
enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
// A side of the parent that a control keeps its distance to.
enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
// The anchored sides; akLeft and akTop by default.
using TAnchors = TSet<TAnchorKind>;

// A control's traits, named as in the class library. The layer reads csCaptureMouse (a press
// captures the mouse until the release), csClickEvents (a left press and release click),
// csDoubleClicks (the second press of a double click comes with ssDouble), csOpaque (the
// control paints its whole area) and csSetCaption (the caption follows the name); the others
// are kept for the classes that name them.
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
// The traits a control has.
using TControlStyle = TSet<TControlStyleFlag>;

// A mouse button.
enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
// The keys and buttons held during an input event; ssDouble marks the second press of a
// double click.
enum TShiftFlag : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
// The keys and buttons held.
using TShiftState = TSet<TShiftFlag>;

// dmAutomatic starts a drag on a left press over the control; dmManual leaves it to BeginDrag.
enum TDragMode : uint8_t { dmManual, dmAutomatic };
// Where the pointer is in a drag over a control: entering it, leaving it, or moving over it.
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
// A mouse cursor's number, as the class library numbers them; kept for form files.
using TCursor = int16_t;
// The screen's default cursor.
constexpr TCursor crDefault = 0;
// The cursor of a drag.
constexpr TCursor crDrag = -12;

// What a drag carries besides its source; handlers of OnStartDrag may supply one.
class TDragObject : public TObject {};

// A context menu reference; the layer shows no menus, it keeps the reference for the form.
class TPopupMenu;

// The handler types of the events; Sender is the control the event happened to, X and Y its
// client coordinates. A handler may destroy Sender.
// Something happened to Sender (a click).
using TNotifyEvent = std::function<void(TObject* Sender)>;
// A button went down or up.
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
// The pointer moved.
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Source, the control dragged, was dropped on Sender.
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
// Source is dragged over Sender; the handler sets Accept to take a drop there.
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
// Sender's drag ended, dropped on Target (nullptr: on no control that accepted it).
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
// Sender starts being dragged; the handler may supply what the drag carries.
using TStartDragEvent = std::function<void(TObject* Sender, TDragObject*& DragObject)>;

// A control: bounds in its parent's client coordinates, caption text, font, style, visibility,
// input handlers and events, and its part in painting. All painting goes through the paint host
// of the control (the form that holds it); a control on no shown form draws nothing.
class TControl : public TComponent {
 public:
  // A control of no size at (0, 0), visible, enabled, without a parent, owned (and freed) by
  // owner when that is not nullptr.
  explicit TControl(TComponent* owner);
  // Leaves the parent first.
  ~TControl() override;

  // "TControl".
  const char* ClassName() const override { return "TControl"; }
  // With csSetCaption a caption that still equals the old name follows the new one, unless the
  // control or its owner is being loaded (a form file sets the caption it wants).
  void SetName(const AnsiString& value) override;

  //@{
  // The position in the parent's client coordinates and the size, in pixels; each setter goes
  // through SetBounds.
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
  void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
  void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
  void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
  //@}
  // A negative width or height counts as 0. A change invalidates the old and the new area (painted when the message loop next runs) and
  // lets the parent align its controls again.
  virtual void SetBounds(int left, int top, int width, int height);
  // Scales every length on the screen by multiplier/divider, rounded as MulDiv rounds: each
  // property the class's published table marks as a length (bounds, constraints, frame widths,
  // the height of a font not taken from the parent: a taken one follows the parent's). A class
  // the registry does not know scales its bounds and font. A form is scaled so when it is shown
  // at another resolution than it was designed at.
  virtual void ChangeScale(int multiplier, int divider);
  // The bounds in the parent's client coordinates.
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  // Where the client area lies in the control: the whole control unless a class keeps a border
  // outside it (a sunken window edge), in the control's own coordinates. The children's (0, 0)
  // is its top left corner.
  virtual TRect ClientBounds() const { return {0, 0, FWidth, FHeight}; }
  //@{
  // The client area in client coordinates: (0, 0) and the size of ClientBounds.
  virtual TRect GetClientRect() const {
    const TRect client = ClientBounds();
    return {0, 0, client.Width(), client.Height()};
  }
  TRect ClientRect() const { return GetClientRect(); }
  //@}

  //@{
  // The container the control lies in and is painted by; nullptr for none. Setting it puts the
  // control on top of the new parent's z-order; a parent that is the control itself or one of
  // its children is refused.
  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  //@}
  // The form at the top of the chain of parents (the control itself when it is a form);
  // nullptr when the top is no form.
  TForm* ParentForm() const;
  // What the top of the control's chain of parents gives it to paint on (the form that holds
  // it); nullptr when that gives none.
  TPaintHost* PaintHost() const;

  //@{
  // Whether the control shows (when its parents do too); default true. A change sends
  // CM_VISIBLECHANGED, which invalidates, and lets an aligned control's parent align again.
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  //@}
  //@{
  // Whether the control takes input; default true. A disabled control is passed over by the
  // input routing. A change sends CM_ENABLEDCHANGED, which invalidates.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  //@}
  //@{
  // The side of the parent the control is laid against; default alNone. A change lets the
  // parent align its controls again (see TWinControl::AlignControls) and repaints the control.
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign value);
  //@}
  //@{
  // The parent's sides the control keeps its distance to when the parent changes size: both of
  // a pair stretch the control, one moves it with that side, neither keeps its centre where it
  // was in proportion. The distances are those of the control's last placement from outside.
  // Default akLeft and akTop: the control stays where it is.
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors value);
  //@}
  // Places the control by its anchors in its parent's current size (the parent calls it when
  // it changes size).
  void ApplyAnchors();

  //@{
  // The caption text, UTF-8, empty by default; a change notifies the control with
  // CM_TEXTCHANGED. Caption and SetCaption are the same property.
  AnsiString GetText() const { return FText; }
  void SetText(const AnsiString& value);
  AnsiString Caption() const { return GetText(); }
  void SetCaption(const AnsiString& value) { SetText(value); }
  //@}
  // Changes with every change of the text, so that work done for one text can be known to
  // still hold without comparing the text itself.
  uint64_t TextRevision() const { return FTextRevision; }

  //@{
  // Any change of the font notifies the control with CM_FONTCHANGED. Changing it (or assigning
  // a font through SetFont) clears ParentFont; with ParentFont the parent's font is copied in.
  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& value);
  //@}
  //@{
  // The control takes its parent's font, now and whenever the parent's changes; default true.
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);
  //@}

  //@{
  // The control's traits; each class sets its own in its constructor (TControl: csCaptureMouse,
  // csClickEvents, csSetCaption, csDoubleClicks). Setting changes nothing else at once.
  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle value) { FControlStyle = value; }
  //@}

  //@{
  // How a drag of the control starts; default dmManual.
  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode value) { FDragMode = value; }
  //@}
  //@{
  // The cursor a drag of the control would show; kept for form files. Default crDrag.
  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor value) { FDragCursor = value; }
  //@}
  //@{
  // The context menu the control refers to, nullptr by default; never shown.
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* value) { FPopupMenu = value; }
  //@}
  //@{
  // Whether the hint would show; default false. Setting it clears ParentShowHint and passes
  // the value on to the children that have ParentShowHint. No hints are shown here.
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  //@}
  //@{
  // ShowHint follows the parent's; default true. Setting it takes the parent's ShowHint now.
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool value);
  //@}
  //@{
  // The hint text, kept for form files; empty by default.
  const AnsiString& Hint() const { return FHint; }
  void SetHint(const AnsiString& value) { FHint = value; }
  //@}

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
  // True from BeginDrag until the drag ends.
  bool Dragging() const;

  // The message map: every message of the control arrives here; what a class does not handle it
  // passes to the inherited Dispatch, and the base ends in DefaultHandler.
  virtual void Dispatch(void* message);
  // Sends a TMessage of these fields to Dispatch at once and returns its Result.
  intptr_t Perform(uint32_t msg, intptr_t wParam = 0, intptr_t lParam = 0);

  // Fires on a click: with csClickEvents, a left press and release over the control.
  TNotifyEvent OnClick;
  // Fires when a button goes down over the control (or while it holds the mouse capture).
  TMouseEvent OnMouseDown;
  // Fires when the pointer moves over the control (or while it holds the mouse capture).
  TMouseMoveEvent OnMouseMove;
  // Fires when a button goes up, over the control or while it holds the mouse capture.
  TMouseEvent OnMouseUp;
  // Fires when a drag is dropped on the control.
  TDragDropEvent OnDragDrop;
  // Fires while a drag passes over the control; without a handler the control takes no drop.
  TDragOverEvent OnDragOver;
  // Fires on the dragged control when its drag ends.
  TEndDragEvent OnEndDrag;
  // Fires on the dragged control when its drag starts.
  TStartDragEvent OnStartDrag;

  // Windowed controls (containers) hold children; graphic controls draw on their parent.
  virtual bool IsWindowed() const { return false; }
  // Visible, and every parent up to a form visible too.
  bool Showing() const;

  // The layer's own entry points, used by the form's input routing and painting; applications
  // use the events instead.
  //@{
  // With csClickEvents a left press arms a click that the left release fires when it lands on
  // the control, before OnMouseUp; the second press of a double click arms none.
  void HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void HandleMouseMove(TShiftState shift, int x, int y) { MouseMove(shift, x, y); }
  void HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  //@}
  // Draws the control onto the form's surface within the form's current clip.
  virtual void PaintControl() {}
  // True when PaintControl draws every pixel of the control's area, whatever lies beneath, so
  // that nothing drawn under it there can show.
  virtual bool PaintsWholeArea() const { return false; }

  //@{
  // Drag and drop, as the form's routing calls it: each fires its event (DragOver, DragDrop
  // on the control under the pointer; DoStartDrag, DoEndDrag on the dragged one).
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y);
  virtual void DoEndDrag(TObject* target, int x, int y);
  virtual void DoStartDrag(TDragObject*& dragObject);
  //@}

 protected:
  //@{
  // Fire OnMouseDown, OnMouseMove and OnMouseUp.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  //@}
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
  uint64_t FTextRevision = 0;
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
  // A windowless control of no size, owned (and freed) by owner when that is not nullptr.
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;
  // "TGraphicControl".
  const char* ClassName() const override { return "TGraphicControl"; }

  // Draws onto the form's surface at the control's place; reading it gives what the surface
  // shows there.
  TCanvas& Canvas() { return *FCanvas; }
  // Calls Paint.
  void PaintControl() override { Paint(); }

 protected:
  // Draws the control through Canvas; the base draws nothing.
  virtual void Paint() {}

 private:
  std::unique_ptr<TCanvas> FCanvas;
};

// A context menu, kept by the controls that refer to it through PopupMenu; never shown.
class TPopupMenu : public TComponent {
 public:
  //@{
  // A menu owned (and freed) by owner when that is not nullptr; "TPopupMenu".
  using TComponent::TComponent;
  const char* ClassName() const override { return "TPopupMenu"; }
  //@}
};
