#pragma once

#include <memory>
#include <vector>

#include <halvane/controls/FormTypes.h>
#include <halvane/controls/PaintHost.h>
#include <halvane/controls/WinControl.h>
#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Picture.h>

class TForm;

// What a screen learns from a form it shows. Each call does nothing unless the screen
// overrides it.
class TFormHost {
 public:
  virtual ~TFormHost() = default;
  // An area waits for the form's ProcessPaints: the first since the pending ones last ran.
  virtual void PaintsPending(TForm&) {}
  // Its Caption, the window's title, changed.
  virtual void TitleChanged(TForm&) {}
  // Its Icon changed.
  virtual void IconChanged(TForm&) {}
  // Its client size, and with it the surface's, changed.
  virtual void SizeChanged(TForm&) {}
  // Its Position, BorderStyle, BorderIcons, WindowState, FormStyle or Constraints changed.
  virtual void WindowSettingsChanged(TForm&) {}
  // The form was hidden (or shown on another host): forget it.
  virtual void FormHidden(TForm&) {}
  // The form is being destroyed, after its OnDestroy: forget it.
  virtual void FormDestroyed(TForm&) {}
};

// A top-level form. Its client area is a surface of its own (a bitmap the size of the client
// area) on which every control of the form draws; a screen shows that surface. A form that is not
// shown has no surface to draw on, so its controls paint nothing. It is the paint host of every
// control on it.
class TForm : public TWinControl, public TPaintHost {
 public:
  // A form of no size, not shown, owned (and freed) by owner when that is not nullptr.
  explicit TForm(TComponent* owner = nullptr);
  // Fires OnDestroy, then tells the screen showing it.
  ~TForm() override;
  // "TForm"; a form file's own form class ("TForm1") is loaded as a TForm.
  const char* ClassName() const override { return "TForm"; }

  //@{
  // The size of the client area in pixels. The form has no frame here: its client area is its
  // whole size.
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientWidth(int value) { SetWidth(value); }
  void SetClientHeight(int value) { SetHeight(value); }
  //@}
  // A change of size fires OnResize, outside loading. A size whose pixels would pass
  // MaxImagePixelBytes is refused with std::length_error before anything changes.
  void SetBounds(int left, int top, int width, int height) override;
  // Scales as every control does (its constraints among its lengths), then tells the window its
  // new limits once.
  void ChangeScale(int multiplier, int divider) override;
  // A change of the caption is a change of the window title for the screen.
  void Dispatch(void* message) override;

  //@{
  // How the window is to be placed, framed and sized; a screen reads them when it shows the form,
  // and a change while it is shown goes to the screen. Constraints are the limits of the
  // window's outer size and leave the client size as it is until the form is shown; a shown
  // form takes a size within new constraints at once.
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition value);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons value);
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState value);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle value);
  const TSizeConstraints& Constraints() const { return FConstraints; }
  void SetConstraints(const TSizeConstraints& value);
  //@}
  //@{
  // The menu bar component (a placeholder here: menus are kept, not shown); nullptr by default.
  TComponent* Menu() const { return FMenu; }
  void SetMenu(TComponent* value) { FMenu = value; }
  //@}
  //@{
  // Whether the form would see key presses before its controls; kept for form files (no
  // keyboard input reaches forms here). Default false.
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool value) { FKeyPreview = value; }
  //@}
  //@{
  // Whether the form was designed to be scaled to the screen's resolution, and the resolution
  // it was designed at (PixelsPerInch in older files, DesignTimePPI in newer Lazarus ones).
  // Defaults: Scaled true, both resolutions 96 pixels per inch. The form loader scales a Scaled
  // form (TFormLoadOptions::PixelsPerInch); setting them in code scales nothing.
  bool Scaled() const { return FScaled; }
  void SetScaled(bool value) { FScaled = value; }
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
  int DesignTimePPI() const { return FDesignTimePPI; }
  void SetDesignTimePPI(int value) { FDesignTimePPI = value; }
  //@}
  //@{
  // Settings that only the class library's own code acts on, kept for the file: OldCreateOrder
  // and AutoScroll (default false), LCLVersion (the Lazarus version that wrote the file, empty
  // by default).
  bool OldCreateOrder() const { return FOldCreateOrder; }
  void SetOldCreateOrder(bool value) { FOldCreateOrder = value; }
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool value) { FAutoScroll = value; }
  const AnsiString& LCLVersion() const { return FLCLVersion; }
  void SetLCLVersion(const AnsiString& value) { FLCLVersion = value; }
  //@}

  // Fires OnCreate; the form reader calls it once the whole file is read.
  void DoCreate();
  // Asks OnCloseQuery, then OnClose, and hides the form unless OnClose says caNone. Whether
  // it closed.
  bool Close();

  //@{
  // The form's events, fired where the class library fires them: OnCreate once read from a
  // file, OnShow and then OnActivate when shown, OnDeactivate and then OnHide when hidden,
  // OnResize at a change of size, OnPaint after the form's background is painted and before
  // its controls, OnCloseQuery and OnClose from Close, OnDestroy as destruction begins.
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnResize;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  //@}

  // Fills with Color, then fires OnPaint.
  void PaintBackground(TCanvas& canvas, const TRect& area) override;
  bool BackgroundCallsOut() const override { return static_cast<bool>(OnPaint); }

  //@{
  // Shows the form on a screen: the surface takes the client size and everything is marked for
  // painting; OnShow and OnActivate fire. Showing on another host hides the form there first.
  // Hide fires OnDeactivate and OnHide, lets go of the mouse capture and drops the surface.
  void Show(TFormHost* host);
  void Hide();
  //@}
  // True between Show and Hide.
  bool Shown() const override { return FHost != nullptr; }
  // The screen showing the form, nullptr when it is not shown.
  TFormHost* Host() const { return FHost; }

  //@{
  // The window's icon, an icon picture (Icon.Data); a change tells the screen.
  TPicture& Icon() { return FIcon; }
  const TPicture& Icon() const { return FIcon; }
  //@}

  //@{
  // The client area's pixels, which every control of the form draws on; 0 x 0 while the form
  // is not shown.
  TBitmap& Surface() override { return FSurface; }
  const TBitmap& Surface() const { return FSurface; }
  //@}
  // Where control lies on the surface, clipped by the client areas of its parents.
  TSurfacePlace PlaceOf(const TControl& control) const override;

  // Paints from outside: an area (form coordinates) to paint when the message loop next runs.
  void InvalidateRect(const TRect& area) override;
  // True while an area waits for ProcessPaints.
  bool HasPendingPaints() const { return !FPending.empty(); }
  // Runs the pending paints until none is left (a paint may cause more, bounded).
  void ProcessPaints();
  // The area of the surface changed since the last call (form coordinates), for a screen.
  TRect TakeChangedArea();

  //@{
  // Immediate painting, used by Repaint: the area of a container (its client coordinates), or a
  // control painted whole followed by the controls above it.
  void PaintArea(TWinControl& container, const TRect& area) override;
  void PaintOpaque(TControl& control) override;
  //@}
  // The parent repaints the area of a control that has given up csOpaque, its own paint included.
  void PaintUnder(TControl& control) override;
  // The clip that drawing on the surface obeys while a paint runs (form coordinates); the whole
  // surface otherwise.
  TRect CurrentClip() const override;

  //@{
  // Pointer input in form client coordinates, routed as the class library does. shift carries
  // ssShift, ssCtrl, ssAlt and ssDouble (a press that is the second of a double click); the
  // button flags are added by the form from what it knows is held. Named apart from the mouse
  // handlers, which a form class overrides and calls as the inherited ones.
  void PointerMove(int x, int y, TShiftState shift = {});
  void PointerDown(TMouseButton button, int x, int y, TShiftState shift = {});
  void PointerUp(TMouseButton button, int x, int y, TShiftState shift = {});
  //@}
  // The pointer left the form: the control under it gets CM_MOUSELEAVE.
  void PointerLeave();

  // The control that holds the mouse capture (a csCaptureMouse control from a press until
  // the release), nullptr for none.
  TControl* MouseCapture() const;
  // The control the pointer is over, the last to get CM_MOUSEENTER; nullptr for none.
  TControl* HoverControl() const;

  //@{
  // Drag and drop state, started by TControl::BeginDrag: active from the start (or, when not
  // immediate, once the pointer has moved threshold pixels) until the drop.
  void StartDrag(TControl& source, bool immediate, int threshold) override;
  bool DragActive() const override;
  //@}

 private:
  class TInput;
  class TPainter;
  void WindowSettingsChanged();
  std::unique_ptr<TInput> FInput;
  std::unique_ptr<TPainter> FPainter;
  TFormHost* FHost = nullptr;
  TPosition FPosition = poDefaultPosOnly;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TWindowState FWindowState = wsNormal;
  TFormStyle FFormStyle = fsNormal;
  TSizeConstraints FConstraints;
  bool FScaling = false;  // within ChangeScale: the size and the limits change together
  TComponent* FMenu = nullptr;
  bool FKeyPreview = false;
  bool FScaled = true;
  int FPixelsPerInch = 96;
  int FDesignTimePPI = 96;
  bool FOldCreateOrder = false;
  bool FAutoScroll = false;
  AnsiString FLCLVersion;
  TBitmap FSurface;
  TPicture FIcon;
  std::vector<TRect> FPending;
  TRect FChanged;
};
