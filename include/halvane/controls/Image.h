#pragma once

#include <memory>

#include <halvane/controls/Control.h>
#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Picture.h>

// Shows a picture: at the top-left (or centred with Center), or stretched over the control
// with Stretch. A picture with opacity (a PNG, GIF or icon with clear pixels, a 32-bit bitmap
// whose alpha is in use) is blended by it over what lies beneath; with Transparent the pixels of
// a TBitmap's transparent colour are not drawn. An icon shows its image that best fits the
// control.
// A change of the picture or of these settings invalidates the control.
class TImage : public TGraphicControl {
 public:
  // An image control of 105 x 105 pixels with no picture, owned (and freed) by owner when
  // that is not nullptr.
  explicit TImage(TComponent* owner);
  // "TImage", the name form files give the class.
  const char* ClassName() const override { return "TImage"; }

  // What is shown; empty at first. Load or assign it in place.
  TPicture& Picture() { return FPicture; }
  //@{
  // The picture fills the client area, scaled by nearest neighbour without keeping its
  // proportions; Center is then without effect. Default false.
  bool Stretch() const { return FStretch; }
  void SetStretch(bool value);
  //@}
  //@{
  // A TBitmap's pixels of its transparent colour are left undrawn. Default false.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  //@}
  //@{
  // An unstretched picture is centred in the client area instead of at its top-left corner
  // (a picture larger than the control is cut on every side). Default false.
  bool Center() const { return FCenter; }
  void SetCenter(bool value);
  //@}

 protected:
  // Draws the picture over what lies beneath, as the settings say; fills nothing.
  void Paint() override;
  // An opaque picture that reaches every edge of the client area, as drawn.
  bool PaintsWholeArea() const override;

 private:
  TPicture FPicture;
  bool FStretch = false;
  bool FTransparent = false;
  bool FCenter = false;
};
