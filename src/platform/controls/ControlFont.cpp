#include <halvane/controls/Control.h>
#include <halvane/controls/WinControl.h>

// Every change of the font, made through it or by SetFont, ends here through TFont::OnChange.
void TControl::FontChanged() {
  if (!FTakingParentFont) FParentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::TakeParentFont() {
  struct TTaking {
    bool& Flag;
    explicit TTaking(bool& flag) : Flag(flag) { Flag = true; }
    ~TTaking() { Flag = false; }
  } taking(FTakingParentFont);
  FFont.Assign(FParent->Font());
  FParentFont = true;
}

void TControl::SetFont(const TFont& value) {
  FFont.Assign(value);
  // Assigning the font the control already has is still an assignment of its own font.
  FParentFont = false;
}

void TControl::SetParentFont(bool value) {
  if (value == FParentFont) return;
  FParentFont = value;
  if (FParent) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetShowHint(bool value) {
  FParentShowHint = false;
  if (value == FShowHint) return;
  FShowHint = value;
  if (!IsWindowed()) return;
  for (TControl* child : static_cast<TWinControl*>(this)->FControls)
    if (child->FParentShowHint) {
      child->SetShowHint(value);
      child->FParentShowHint = true;
    }
}

void TControl::SetParentShowHint(bool value) {
  if (value == FParentShowHint) return;
  if (value && FParent) SetShowHint(FParent->ShowHint());
  FParentShowHint = value;
}
