#include <cstdint>

#include <halvane/controls/forms/FormFiles.h>
#include <halvane/graphics/ImageCodec.h>

#include "EventLog.h"
#include "FuzzSupport.h"
#include "Script.h"

namespace {

const AnsiString& GalleryText() {
  static const AnsiString text = [] {
    const std::vector<uint8_t> bytes = ImageCodec::ReadFile(HALVANE_SOURCE_DIR "/examples/gallery/gallery.dfm");
    return AnsiString(bytes.begin(), bytes.end());
  }();
  return text;
}

}  // namespace

// A script of input steps run against the gallery, as `halvane render --script` runs it: refused
// with a located error, or run to its end. Snapshots are left out: they would write files.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::RegisterClassesOnce();
  std::vector<TScriptStep> steps;
  try {
    steps = ParseScript(AnsiString(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  } catch (const EFormError&) {
    return 0;
  }
  std::erase_if(steps, [](const TScriptStep& step) { return step.Kind == TScriptStep::TKind::Snapshot; });
  TEventLog log(nullptr);
  TFormLoadOptions options;
  options.Handlers = &log.Handlers();
  options.RootClass = &FormClassInfo();
  THeadlessScreen screen;
  std::unique_ptr<TComponent> root = LoadFormText(GalleryText(), "gallery.dfm", options);
  auto& form = static_cast<TForm&>(*root);
  screen.Show(form);
  screen.ProcessMessages();
  TFormLoadOptions scriptOptions;
  scriptOptions.Handlers = &log.Handlers();
  for (const TScriptStep& step : steps) {
    // A step that would make a control too costly to paint ends the run, as by a limit.
    try {
      RunScript({step}, form, screen, "fuzz.txt", scriptOptions);
    } catch (const EFormError&) {
      return 0;
    }
    if (!FuzzSupport::CheapToRender(form)) return 0;
  }
  return 0;
}
