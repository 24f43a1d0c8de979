// What real forms cost, per object, from the smallest of the corpus (tests/data/forms) to the
// largest: reading the file with unknown classes allowed, the first paint of the shown form,
// and writing it back. The cost per object should stay flat across sizes;
// bench/forms/corpus_flatness.sh compares the smallest form with the largest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <halvane/controls/Form.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/screen/headless/HeadlessScreen.h>

namespace {

struct TCorpusForm {
  std::string Name;
  AnsiString Text;
  int Objects = 0;
};

const TFormLoadOptions& Options() {
  static const TFormLoadOptions options = [] {
    TFormLoadOptions o;
    o.SkipUnknown = true;
    o.RootClass = &FormClassInfo();
    return o;
  }();
  return options;
}

int CountObjects(const AnsiString& text) {
  std::istringstream in(text);
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find_first_not_of(" \t\xEF\xBB\xBF");
    if (first == std::string::npos) continue;
    for (const char* keyword : {"object ", "inherited ", "inline "})
      if (line.compare(first, std::char_traits<char>::length(keyword), keyword) == 0) ++count;
  }
  return count;
}

std::vector<TCorpusForm> ReadCorpus() {
  std::vector<TCorpusForm> forms;
  const std::filesystem::path folder = std::filesystem::path(HALVANE_SOURCE_DIR) / "tests/data/forms";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".dfm" && extension != ".lfm") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    forms.push_back({entry.path().filename().string(), text.str(), CountObjects(text.str())});
  }
  // By objects, then by bytes, so that the first is the smallest form and the last the largest.
  std::sort(forms.begin(), forms.end(), [](const TCorpusForm& a, const TCorpusForm& b) {
    if (a.Objects != b.Objects) return a.Objects < b.Objects;
    return a.Text.size() != b.Text.size() ? a.Text.size() < b.Text.size() : a.Name < b.Name;
  });
  return forms;
}

void PerObject(benchmark::State& state, int objects) {
  state.counters["objects"] = objects;
  state.counters["per_object"] =
      benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Load(benchmark::State& state, const TCorpusForm& form) {
  RegisterStandardClasses();
  for (auto _ : state) benchmark::DoNotOptimize(LoadFormText(form.Text, form.Name, Options()));
  PerObject(state, form.Objects);
}

void FirstPaint(benchmark::State& state, const TCorpusForm& form) {
  RegisterStandardClasses();
  for (auto _ : state) {
    state.PauseTiming();
    THeadlessScreen screen;
    std::unique_ptr<TComponent> root = LoadFormText(form.Text, form.Name, Options());
    auto& shown = static_cast<TForm&>(*root);
    state.ResumeTiming();
    screen.Show(shown);
    screen.ProcessMessages();
    benchmark::DoNotOptimize(shown.Surface().Pixels());
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
  PerObject(state, form.Objects);
}

void Save(benchmark::State& state, const TCorpusForm& form) {
  RegisterStandardClasses();
  std::unique_ptr<TComponent> root = LoadFormText(form.Text, form.Name, Options());
  for (auto _ : state) benchmark::DoNotOptimize(SaveFormText(*root));
  PerObject(state, form.Objects);
}

// One benchmark of each kind per form, smallest first.
const bool Registered = [] {
  static const std::vector<TCorpusForm> corpus = ReadCorpus();
  for (const TCorpusForm& form : corpus) {
    const std::string suffix = "/" + std::to_string(form.Objects) + "/" + form.Name;
    benchmark::RegisterBenchmark(("BM_CorpusLoad" + suffix).c_str(), Load, form)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_CorpusFirstPaint" + suffix).c_str(), FirstPaint, form)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_CorpusSave" + suffix).c_str(), Save, form)->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
