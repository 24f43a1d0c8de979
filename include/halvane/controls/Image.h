#pragma once

#include <memory>

#include <halvane/controls/Control.h>
#include <halvane/graphics/Bitmap.h>

// A picture: here always a bitmap.
class TPicture {
 public:
  TPicture();
  TBitmap& Bitmap() { return *FBitmap; }
  const TBitmap& Bitmap() const { return *FBitmap; }
  void Assign(const TBitmap* bitmap) { FBitmap->Assign(bitmap); }
  void LoadFromFile(const AnsiString& path) { FBitmap->LoadFromFile(path); }
  bool Empty() const { return FBitmap->Empty(); }
  std::function<void()> OnChange;

 private:
  std::unique_ptr<TBitmap> FBitmap;
};

// Shows a picture: at the top-left (or centred with Center), or stretched over the control
// with Stretch; with Transparent the pixels of the bitmap's transparent colour are not drawn.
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
