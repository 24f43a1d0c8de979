/*
 * Loads the gallery form inside the test process from its text in the source tree, with notify
 * events bound to a handler that does nothing. LoadGallery hands the file's text to
 * LoadGalleryText, which registers the classes before it loads. CentreOf then lets a test click a
 * control by name.
 */
#pragma once

#include <memory>
#include <string>

#include "ProgramRun.h"
#include <halvane/package/Register.h>
#include <halvane/controls/Form.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>

inline const std::string GalleryPath = HALVANE_SOURCE_DIR "/examples/gallery/gallery.dfm";

// Handlers that do nothing, for every handler the gallery names.
inline const TEventHandlers& QuietHandlers() {
  static const TEventHandlers handlers = [] {
    TEventHandlers h;
    h.SetFallback([](const AnsiString&, const std::type_info& type) -> std::any {
      if (type == typeid(TNotifyEvent)) return TNotifyEvent([](TObject*) {});
      return {};
    });
    return h;
  }();
  return handlers;
}

inline std::unique_ptr<TComponent> LoadGalleryText(const std::string& text) {
  RegisterStandardClasses();
  Register();
  TFormLoadOptions options;
  options.Handlers = &QuietHandlers();
  return LoadFormText(text, "gallery.dfm", options);
}

// The gallery as the program loads it, to find where its controls are.
inline std::unique_ptr<TComponent> LoadGallery() { return LoadGalleryText(ReadWhole(GalleryPath)); }

// Left 10 and Width 25 give X = 22. The point is in the parent's coordinates, so it suits controls
// placed directly on the form.
inline TPoint CentreOf(TComponent& form, const char* name) {
  auto* control = dynamic_cast<TControl*>(form.FindComponent(name));
  EXPECT_NE(control, nullptr) << name;
  if (!control) return {};
  return {control->Left() + control->Width() / 2, control->Top() + control->Height() / 2};
}
