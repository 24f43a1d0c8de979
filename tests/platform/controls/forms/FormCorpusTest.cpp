/*
 * Takes each form text in the data folder through load, headless display and save, and compares
 * what comes back with what went in. The helpers reduce a text to its trimmed lines and object
 * names, so that indentation and line ends do not count. The file list is read from the folder at
 * run time, so a form added there is tested without a change here. Two further tests look into
 * named files for exact captions and picture sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <halvane/controls/Form.h>
#include <halvane/controls/Image.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/screen/headless/HeadlessScreen.h>

// Real form files from public projects (tests/data/forms, sources in SOURCES.md): each loads
// with unknown classes allowed, shows, and saves to a text that loads to the same tree, with
// every object and every line of the original.
namespace {

const std::filesystem::path& CorpusFolder() {
  static const std::filesystem::path folder = std::filesystem::path(HALVANE_SOURCE_DIR) / "tests/data/forms";
  return folder;
}

// Sorted because a directory is listed in no particular order, which would otherwise change the
// order of the tests between machines. Subfolders are not searched, and the extension must be in
// lower case.
std::vector<std::string> CorpusFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder())) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".dfm" || extension == ".lfm") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadWhole(const std::filesystem::path& path) {
  // Binary mode keeps line ends and bytes beyond ASCII as they are in the file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a text without their layout: leading and trailing blanks (line ends included).
std::multiset<std::string> ContentLines(const std::string& text) {
  // A multiset keeps count of repeated lines, which are common in forms: three controls with "Left
  // = 8" must give three such lines again after saving.
  std::multiset<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The three last characters are the bytes of a UTF-8 byte order mark, which would otherwise
    // make the first line differ from its saved form. As an example, "  Left = 8\r" becomes "Left
    // = 8".
    const size_t first = line.find_first_not_of(" \t\r\xEF\xBB\xBF");
    if (first == std::string::npos) continue;
    const size_t last = line.find_last_not_of(" \t\r");
    lines.insert(line.substr(first, last - first + 1));
  }
  return lines;
}

// The names of "object Name: TClass" lines (and inherited/inline), read line by line; std::regex
// is avoided because GCC 12 warns inside its own headers in the sanitizer build.
std::set<std::string> ObjectNames(const std::string& text) {
  std::set<std::string> names;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string keyword, name;
    if (!(words >> keyword >> name)) continue;
    for (char& c : keyword) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (keyword != "object" && keyword != "inherited" && keyword != "inline") continue;
    // Both "Label1: TLabel" and "Label1 : TLabel" are accepted: the colon is either cut off the
    // name or must be the next character after blanks. A line with a class and no name has no
    // colon and is passed over.
    const size_t colon = name.find(':');
    if (colon != std::string::npos) name.resize(colon);
    else if (!(words >> std::ws) || words.peek() != ':') continue;
    // Keeps out lines of running text that happen to begin with one of the keywords.
    const bool identifier = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') &&
                            std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (identifier) names.insert(name);
  }
  return names;
}

// Walks the whole tree below the component. One without a name adds nothing, but its children are
// still visited.
void CollectNames(TComponent& component, TComponent& root, std::set<std::string>& names) {
  if (!component.Name().empty()) names.insert(component.Name());
  for (TComponent* child : FormChildren(component, root)) CollectNames(*child, root, names);
}

// Looks at direct children only, and at their own Visible setting.
bool ShowsAnyControl(const TWinControl& container) {
  for (int i = 0; i < container.ControlCount(); ++i)
    if (container.Controls(i)->Visible()) return true;
  return false;
}

class FormCorpus : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    RegisterStandardClasses();
    Options.SkipUnknown = true;
    // The tests cast the loaded root to TForm without a check, and rest on this choice of class
    // for it.
    Options.RootClass = &FormClassInfo();
  }
  TFormLoadOptions Options;
};

TEST_P(FormCorpus, LoadsShowsAndSavesWithoutLosingALine) {
  const std::string original = ReadWhole(CorpusFolder() / GetParam());
  std::unique_ptr<TComponent> root = LoadFormText(original, GetParam(), Options);
  auto& form = static_cast<TForm&>(*root);

  THeadlessScreen screen;
  screen.Show(form);
  screen.ProcessMessages();
  // A form with nothing visible on it may rightly be a single colour, so it is left out of the
  // pixel check.
  if (ShowsAnyControl(form)) {
    const TBitmap& pixels = screen.Pixels(form);
    std::set<TPixel> colours;
    // Both loops stop at the second colour, so only a blank form is scanned to its last pixel.
    for (int y = 0; y < pixels.Height() && colours.size() < 2; ++y)
      for (int x = 0; x < pixels.Width() && colours.size() < 2; ++x) colours.insert(pixels.ScanLine(y)[x]);
    EXPECT_GT(colours.size(), 1u) << "a form with visible controls shows a single colour";
  }

  const AnsiString saved = SaveFormText(form);
  std::unique_ptr<TComponent> again = LoadFormText(saved, GetParam() + " saved", Options);
  // Saving must be stable: a second load and save gives the same text, character for character.
  EXPECT_EQ(SaveFormText(*again), saved);

  std::set<std::string> names;
  // Names come from the second load, so an object dropped by either load or by the save shows up
  // here.
  CollectNames(*again, *again, names);
  for (const std::string& name : ObjectNames(original)) EXPECT_TRUE(names.count(name)) << "object " << name << " lost";

  const std::multiset<std::string> before = ContentLines(original), after = ContentLines(saved);
  // The saved text may hold more lines than the original but not fewer of one kind. Lines of
  // unknown classes are compared as well, so what was skipped on loading must still be written
  // back.
  for (const std::string& line : before)
    EXPECT_LE(before.count(line), after.count(line)) << "line lost: " << line << "\nsaved:\n" << saved;
}

// Shown at another resolution and written back unchanged, each form gives the text it gives at the
// resolution it was designed at.
TEST_P(FormCorpus, ShownAtAnotherResolutionSavesAsDesigned) {
  const std::string original = ReadWhole(CorpusFolder() / GetParam());
  // Saved without being shown and with no resolution set, as the measure for the three loads
  // below.
  const AnsiString asDesigned = SaveFormText(*LoadFormText(original, GetParam(), Options));
  for (int shown : {120, 144, 192}) {
    SCOPED_TRACE(shown);
    // A copy, so that the resolution does not stay in the fixture's options.
    TFormLoadOptions options = Options;
    options.PixelsPerInch = shown;
    std::unique_ptr<TComponent> root = LoadFormText(original, GetParam(), options);
    THeadlessScreen screen;
    screen.Show(static_cast<TForm&>(*root));
    screen.ProcessMessages();
    EXPECT_EQ(SaveFormText(*root), asDesigned);
  }
}

// Test names may hold only letters, digits and underscores, so "clearas-about.dfm" becomes
// "clearas_about_dfm". Names must also differ, so two files that differ only in punctuation would
// clash.
INSTANTIATE_TEST_SUITE_P(RealForms, FormCorpus, testing::ValuesIn(CorpusFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

struct TCorpusText {
  const char* File;
  const char* Component;  // empty for the form itself
  const char* Caption;
};

// Text beyond ASCII, as Lazarus writes it (UTF-8) and as Delphi does (#nnn character codes),
// reaches the controls as the characters it stands for.
TEST(FormCorpusContent, ReadsTextBeyondAsciiInEitherSpelling) {
  RegisterStandardClasses();
  TFormLoadOptions options;
  options.SkipUnknown = true;
  options.RootClass = &FormClassInfo();
  // The trailing blank in the last caption belongs to the expected text.
  for (const TCorpusText& c : {TCorpusText{"tarifikaciya-foxpro-dialog.lfm", "Label2", "Путь до тарификации FoxPro"},
                               TCorpusText{"tarifikaciya-foxpro-dialog.lfm", "", "Выбор базы данных FoxPro"},
                               TCorpusText{"clearas-about.dfm", "", "\u00DCber "}}) {
    std::unique_ptr<TComponent> root = LoadFormText(ReadWhole(CorpusFolder() / c.File), c.File, options);
    TComponent* component = *c.Component ? root->FindComponent(c.Component) : root.get();
    ASSERT_NE(component, nullptr) << c.File << " " << c.Component;
    // The cast is unchecked, so a component named in the table has to be a control.
    EXPECT_EQ(static_cast<TControl*>(component)->Caption(), c.Caption) << c.File;
  }
}

struct TCorpusPicture {
  const char* File;
  const char* Image;
  TPictureClass Class;
  int Width;
  int Height;
};

// Pictures that real forms carry decode to their images, whatever class wrote them.
TEST(FormCorpusContent, DecodesThePicturesOfImages) {
  RegisterStandardClasses();
  TFormLoadOptions options;
  options.SkipUnknown = true;
  options.RootClass = &FormClassInfo();
  for (const TCorpusPicture& c : {TCorpusPicture{"bible-calc-about.lfm", "ProgramIcon", TPictureClass::Bitmap, 16, 16},
                                  TCorpusPicture{"pconverter-about.lfm", "Image1", TPictureClass::Png, 96, 96}}) {
    std::unique_ptr<TComponent> root = LoadFormText(ReadWhole(CorpusFolder() / c.File), c.File, options);
    // Null both when no component has the name and when it is something other than a TImage; the
    // assertion covers the two together.
    auto* image = dynamic_cast<TImage*>(root->FindComponent(c.Image));
    ASSERT_NE(image, nullptr) << c.File;
    EXPECT_EQ(image->Picture().Class(), c.Class) << c.File;
    EXPECT_EQ(image->Picture().Graphic().Width(), c.Width) << c.File;
    EXPECT_EQ(image->Picture().Graphic().Height(), c.Height) << c.File;
  }
}

}  // namespace
