// What writing a picture costs: the built-in gallery's form (examples/gallery/gallery.dfm, as
// `halvane render` shows it before its script) encoded to PNG, and the encoded bytes written to a
// file the way a render writes its output.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <halvane/controls/Form.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/graphics/ImageCodec.h>
#include <halvane/package/Register.h>
#include <halvane/screen/headless/HeadlessScreen.h>

namespace {

// The gallery's surface, painted once for every benchmark.
const TBitmap& GallerySurface() {
  static THeadlessScreen screen;
  static const std::unique_ptr<TComponent> root = [] {
    RegisterStandardClasses();
    Register();
    std::ifstream in(std::filesystem::path(HALVANE_SOURCE_DIR) / "examples/gallery/gallery.dfm", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    TFormLoadOptions options;
    // Its events name handlers of the program's own.
    options.SkipUnknown = true;
    options.Warning = [](const AnsiString&) {};
    options.RootClass = &FormClassInfo();
    std::unique_ptr<TComponent> form = LoadFormText(text.str(), "gallery.dfm", options);
    screen.Show(static_cast<TForm&>(*form));
    screen.ProcessMessages();
    return form;
  }();
  return static_cast<const TForm&>(*root).Surface();
}

void BM_GalleryEncodePng(benchmark::State& state) {
  const TBitmap& surface = GallerySurface();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<uint8_t> png = ImageCodec::EncodePng(surface.Pixels(), surface.Width(), surface.Height());
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
  state.counters["width"] = surface.Width();
  state.counters["height"] = surface.Height();
}

// The file goes where the render script writes its own, a temporary folder on disk.
void BM_GalleryWriteFile(benchmark::State& state) {
  const TBitmap& surface = GallerySurface();
  const std::vector<uint8_t> png = ImageCodec::EncodePng(surface.Pixels(), surface.Width(), surface.Height());
  std::string folder = (std::filesystem::temp_directory_path() / "halvane_image_bench.XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  const AnsiString path = folder + "/gallery.png";
  for (auto _ : state) ImageCodec::WriteFile(path, png);
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_GalleryEncodePng)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GalleryWriteFile)->Unit(benchmark::kMicrosecond);

}  // namespace
