#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <halvane/controls/Form.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/screen/headless/HeadlessScreen.h>
#include "ProgramRun.h"
#include "tools/halvane/Dump.h"

namespace {

struct TShownForm {
  std::string Dump;
  std::vector<TPixel> Pixels;
};

// As `halvane render --skip-unknown` loads, the warnings left unsaid.
const TFormLoadOptions& SkipUnknown() {
  static const TFormLoadOptions options = [] {
    TFormLoadOptions o;
    o.SkipUnknown = true;
    o.RootClass = &FormClassInfo();
    o.Warning = [](const AnsiString&) {};
    return o;
  }();
  return options;
}

// The form as `halvane render --skip-unknown --dump` gives it: its tree once shown, and its pixels.
TShownForm Show(const std::string& text, const std::string& file) {
  std::unique_ptr<TComponent> root = LoadFormText(text, file, SkipUnknown());
  auto& form = static_cast<TForm&>(*root);
  THeadlessScreen screen;
  screen.Show(form);
  screen.ProcessMessages();
  std::ostringstream dump;
  DumpComponentTree(form, dump);
  const TBitmap& surface = form.Surface();
  return {dump.str(), {surface.Pixels(), surface.Pixels() + static_cast<size_t>(surface.Width()) * surface.Height()}};
}

// Each real form of the corpus (tests/data/forms), saved and loaded again, dumps the same tree
// and shows the same pixels as the form first loaded.
TEST(CorpusDump, EachSavedFormLoadsToTheSameDumpAndPixels) {
  RegisterStandardClasses();
  const std::filesystem::path folder = std::filesystem::path(HALVANE_SOURCE_DIR) / "tests/data/forms";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".dfm" || entry.path().extension() == ".lfm") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    const std::string original = ReadWhole(file);
    const AnsiString saved = SaveFormText(*LoadFormText(original, name, SkipUnknown()));
    const TShownForm before = Show(original, name), after = Show(saved, name + " saved");
    EXPECT_EQ(after.Dump, before.Dump) << name;
    EXPECT_TRUE(after.Pixels == before.Pixels) << name << ": the saved form shows other pixels";
  }
}

}  // namespace
