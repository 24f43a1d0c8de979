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
  explicit TImage(TComponent* owner);
  const char* ClassName() const override { return "TImage"; }

  TPicture& Picture() { return FPicture; }
  bool Stretch() const { return FStretch; }
  void SetStretch(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool Center() const { return FCenter; }
  void SetCenter(bool value);

 protected:
  void Paint() override;

 private:
  TPicture FPicture;
  bool FStretch = false;
  bool FTransparent = false;
  bool FCenter = false;
};
