#pragma once

#include <vector>

#include <halvane/controls/Form.h>
#include <halvane/graphics/Bitmap.h>

// A screen in memory: forms shown on it get a surface of their size, pending paints run when
// ProcessMessages is called, and the pixels can be read or written as PNG. Deterministic, for
// tests, rendering and CI.
class THeadlessScreen : public TFormHost {
 public:
  THeadlessScreen() = default;
  ~THeadlessScreen() override;

  // Gives the form a surface of its client size; its paint runs at the next ProcessMessages.
  void Show(TForm& form);
  // Hides the form and forgets it.
  void Hide(TForm& form);
  // Runs every pending paint of every shown form.
  void ProcessMessages();
  // The form's pixels as painted so far.
  const TBitmap& Pixels(const TForm& form) const { return form.Surface(); }
  // Writes the form's pixels as a PNG file; a failure (a form not shown, a file that cannot be
  // written) is an EImageError naming the file.
  void SaveToPng(const TForm& form, const AnsiString& path) const;
  //@{
  // The resolution the screen stands for, in pixels per inch (96 unless set): forms are loaded
  // at it. A value below 1 leaves it unchanged.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value);
  //@}

  //@{
  // The form tells its screen it is gone or hidden: the screen forgets it.
  void FormDestroyed(TForm& form) override;
  void FormHidden(TForm& form) override;
  //@}

 private:
  void Forget(TForm& form);

  std::vector<TForm*> FForms;
  int FPixelsPerInch = 96;
};
