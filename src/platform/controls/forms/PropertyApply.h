#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <halvane/controls/Published.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/controls/forms/FormSyntax.h>

// A reference to a component by name, set once every component of the file exists.
struct TReferenceFixup {
  TComponent* Component = nullptr;
  const TPropInfo* Property = nullptr;
  AnsiString Target;
  TFormPosition At;
};

// Applies form-file values to a component through its class's table, the one path for the
// loader and for scripts.
class TPropertyApplier {
 public:
  TPropertyApplier(const AnsiString& file, const TFormLoadOptions& options) : FFile(file), FOptions(options) {}

  // References are collected in Fixups instead of being set. Gives the property that took the
  // value, or nullptr when the value was passed over (an ignored or, when skipping, unknown name).
  const TPropInfo* Apply(TComponent& component, const TClassInfo& info, const TFormProperty& property);
  std::vector<TReferenceFixup>& Fixups() { return FFixups; }

  // Sets a collected reference once `target` is known (nullptr: no component has that name).
  void Resolve(const TReferenceFixup& fixup, TComponent* target) const;

  [[noreturn]] void Fail(TFormPosition at, const AnsiString& message) const;
  // What an unknown class or property gives: an error, or a warning when skipping unknowns.
  void Unknown(TFormPosition at, const AnsiString& message) const;
  void Warn(TFormPosition at, const AnsiString& message) const;
  // While quiet, unknown properties are kept without a warning (a placeholder's, whose class
  // was warned of).
  bool Quiet() const { return FQuiet; }
  void SetQuiet(bool value) { FQuiet = value; }
  // Reading a whole file: an error for an unknown name says that skipping them loads the rest.
  void SuggestSkipping() { FSuggestSkipping = true; }
  // Setting a property of a live form: an image is counted with the images the components of
  // root hold as they are then, besides those of the property it replaces, which it frees.
  // Without it the images of the load are added up as they are applied.
  void CountHeldImages(TComponent& root) { FHeldIn = &root; }

 private:
  const TPropInfo* ApplyValue(TComponent& component, const TClassInfo& info, const TFormProperty& property);
  // A property set by a single value (not Font, Bitmap, Picture or Icon).
  bool ApplyWhole(TComponent& component, const TPropInfo& property, const TFormValue& value);
  // A string kept although not valid in its file's encoding stops the load once it is used.
  void RejectInvalidStrings(const TFormValue& value) const;
  void ApplyOrdinal(TComponent& component, const TPropInfo& info, const TFormValue& value);
  // The first identifier of value that is no name of info's enumeration or set, if any.
  static std::optional<AnsiString> UnknownName(const TPropInfo& info, const TFormValue& value);
  bool ApplyFontPart(TComponent& component, const TPropInfo& info, const AnsiString& part,
                     const TFormProperty& property);
  bool ApplyEvent(TComponent& component, const TPropInfo& info, const TFormValue& value);
  bool ApplyPicture(TPicture& picture, const TPropInfo& info, const TFormProperty& property);
  // Starts the count for the images that are to replace those of property: the form's others
  // when counting held images, else the load's so far.
  void BeginImages(TComponent& component, const TPropInfo& property);
  // Adds the pixels of a decoded image to those counted; past the limit of one image the load
  // or the step stops before the image is applied, so that a few bytes of form text or script
  // cannot hold gigabytes in many images.
  void CountImage(TFormPosition at, const AnsiString& where, const TBitmap& image);
  int64_t ReadOrdinal(const TPropInfo& info, const TFormValue& value) const;

  const AnsiString& FFile;
  const TFormLoadOptions& FOptions;
  std::vector<TReferenceFixup> FFixups;
  bool FQuiet = false;
  bool FSuggestSkipping = false;
  uint64_t FImageBytes = 0;
  TComponent* FHeldIn = nullptr;
};

// Form-file spelling of ordinal values, shared with the writer.
TFormValue OrdinalToForm(const TPropInfo& info, int64_t value);
TFormValue ColorToForm(int64_t color);
