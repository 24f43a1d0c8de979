/*
 * Keeps the list of shown forms, runs their paints when ProcessMessages is called and writes a
 * form's surface to a PNG file. Hiding or destroying a form takes it off the list, and forgetting
 * one that is not listed changes nothing.
 */
#include <halvane/screen/headless/HeadlessScreen.h>

#include <algorithm>

#include <halvane/graphics/ImageCodec.h>

THeadlessScreen::~THeadlessScreen() {
  // The loop walks a copy, because FormHidden erases from FForms and may be called while a form
  // hides.
  const std::vector<TForm*> forms = FForms;
  FForms.clear();
  for (TForm* form : forms)
    if (form->Host() == this) form->Hide();
}

void THeadlessScreen::Show(TForm& form) {
  if (std::find(FForms.begin(), FForms.end(), &form) == FForms.end()) FForms.push_back(&form);
  form.Show(this);
}

void THeadlessScreen::Hide(TForm& form) {
  if (form.Host() == this) form.Hide();
  Forget(form);
}

// A paint handler may close a form (or show one), so the list is read afresh for every form.
void THeadlessScreen::ProcessMessages() {
  // A form first shown during this pass is not in the copy and waits for the next call.
  const std::vector<TForm*> forms = FForms;
  for (TForm* form : forms)
    if (std::find(FForms.begin(), FForms.end(), form) != FForms.end()) form->ProcessPaints();
}

void THeadlessScreen::SaveToPng(const TForm& form, const AnsiString& path) const {
  const TBitmap& surface = form.Surface();
  if (surface.Empty()) throw EImageError(path + ": the form is not shown, there is nothing to save");
  ImageCodec::WriteFile(path, ImageCodec::EncodePng(surface.Pixels(), surface.Width(), surface.Height()));
}

void THeadlessScreen::SetPixelsPerInch(int value) {
  if (value >= 1) FPixelsPerInch = value;
}

void THeadlessScreen::FormDestroyed(TForm& form) { Forget(form); }
void THeadlessScreen::FormHidden(TForm& form) { Forget(form); }

void THeadlessScreen::Forget(TForm& form) { std::erase(FForms, &form); }
