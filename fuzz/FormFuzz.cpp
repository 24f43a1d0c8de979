#include <cstdint>

#include <halvane/controls/forms/FormFiles.h>
#include <halvane/graphics/ImageCodec.h>

#include "EventLog.h"
#include "FuzzSupport.h"

namespace {

std::unique_ptr<TComponent> Load(const AnsiString& text, const AnsiString& file, TEventLog& log) {
  TFormLoadOptions options;
  options.SkipUnknown = true;
  options.Handlers = &log.Handlers();
  options.RootClass = &FormClassInfo();
  return LoadFormText(text, file, options);
}

}  // namespace

// A form file: refused with a form or image error, or loaded; a loaded form saves to text that
// loads again and saves to the same text, and both forms show the same pixels.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::RegisterClassesOnce();
  TEventLog log(nullptr);
  std::unique_ptr<TComponent> first;
  try {
    first = Load(AnsiString(reinterpret_cast<const char*>(data), size), "fuzz.dfm", log);
  } catch (const EFormError&) {
    return 0;
  } catch (const EImageError&) {
    return 0;
  }
  const AnsiString saved = SaveFormText(*first);
  std::unique_ptr<TComponent> second;
  try {
    second = Load(saved, "saved.dfm", log);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\nsaved text:\n%s\n", error.what(), saved.c_str());
    FuzzSupport::Finding("the saved form does not load");
  }
  if (SaveFormText(*second) != saved) FuzzSupport::Finding("the reloaded form saves other text");
  auto& firstForm = static_cast<TForm&>(*first);
  auto& secondForm = static_cast<TForm&>(*second);
  if (firstForm.ClientWidth() <= 0 || firstForm.ClientHeight() <= 0 || !FuzzSupport::CheapToRender(firstForm))
    return 0;
  if (FuzzSupport::Render(firstForm) != FuzzSupport::Render(secondForm))
    FuzzSupport::Finding("the saved form shows other pixels");
  return 0;
}
