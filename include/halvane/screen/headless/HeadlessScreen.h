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

  void Show(TForm& form);
  void Hide(TForm& form);
  // Runs every pending paint of every shown form.
  void ProcessMessages();
  const TBitmap& Pixels(const TForm& form) const { return form.Surface(); }
  void SaveToPng(const TForm& form, const AnsiString& path) const;

  void FormDestroyed(TForm& form) override;
  void FormHidden(TForm& form) override;

 private:
  void Forget(TForm& form);

  std::vector<TForm*> FForms;
};
