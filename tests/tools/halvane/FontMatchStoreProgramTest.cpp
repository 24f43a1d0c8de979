#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "ProgramRun.h"
#include "platform/graphics/text/FontMatchStore.h"

namespace {

// Sets variables for the programs the test runs and puts the old values back at its end.
class TVariables {
 public:
  ~TVariables() {
    for (const auto& [name, value] : FSaved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
  void Set(const char* name, const std::optional<std::string>& value) {
    if (!FSaved.count(name)) {
      const char* old = std::getenv(name);
      FSaved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }

 private:
  std::map<std::string, std::optional<std::string>> FSaved;
};

const char* const CaptionForm =
    "object F: TForm\n  ClientWidth = 160\n  ClientHeight = 40\n"
    "  object P: TPanel\n    Left = 0\n    Top = 0\n    Width = 160\n    Height = 40\n"
    "    Caption = 'Rag Wimp 0123'\n    Font.Name = 'Halvane Made Up Family'\n    Font.Height = -18\n"
    "    ParentFont = False\n  end\nend\n";

const char* const AliasToSerif =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
    "  <alias><family>Halvane Made Up Family</family><prefer><family>DejaVu Serif</family></prefer></alias>\n"
    "</fontconfig>\n";

// A render whose matches were all answered before takes them from the store without starting
// fontconfig (with FC_DEBUG=1 fontconfig prints each match it makes), a stored answer naming a
// file that is gone is asked of fontconfig again, and a configuration file that did not exist when
// they were answered, once created, is read and changes the picture.
TEST(FontMatchStoreProgram, AnswersAgainUntilAMissingConfigurationFileAppears) {
  const std::filesystem::path folder = TestFolder();
  WriteWhole(folder / "form.dfm", CaptionForm);
  // The user's folders, kept short: fontconfig leaks a little for a user configuration path of
  // more than about 64 bytes, which the leak checker of the sanitized build reports.
  std::string shortName = "/tmp/hvfXXXXXX";
  ASSERT_NE(mkdtemp(shortName.data()), nullptr);
  const std::filesystem::path user = shortName;
  struct TRemove {
    std::filesystem::path Folder;
    ~TRemove() { std::filesystem::remove_all(Folder); }
  } remove{user};
  TVariables variables;
  for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"}) {
    std::filesystem::create_directories(user / name);
    variables.Set(name, (user / name).string());
  }
  variables.Set("HALVANE_FONT_CACHE", std::nullopt);
  variables.Set("FC_DEBUG", std::nullopt);
  // Pictures compared whole, and named rather than printed when they differ.
  const auto same = [&](const char* a, const char* b) { return ReadWhole(folder / a) == ReadWhole(folder / b); };
  const auto render = [&](const std::string& png) {
    const TProgramRun run = RunProgram(folder, {"render", "form.dfm", "--out", png});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    return run;
  };

  render("first.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(user / "XDG_CACHE_HOME" / "halvane" / "font-matches"));
  variables.Set("FC_DEBUG", "1");
  EXPECT_EQ(render("again.png").Out.find("Match Pattern"), std::string::npos);
  EXPECT_TRUE(same("again.png", "first.png"));
  variables.Set("HALVANE_FONT_CACHE", "off");
  EXPECT_NE(render("off.png").Out.find("Match Pattern"), std::string::npos);
  EXPECT_TRUE(same("off.png", "first.png"));

  // A kept answer naming a font file that no longer opens is dropped, and fontconfig answers again.
  const std::filesystem::path store = user / "XDG_CACHE_HOME" / "halvane" / "font-matches";
  std::vector<FontMatchStore::TSection> sections = FontMatchStore::Parse(ReadWhole(store));
  ASSERT_EQ(sections.size(), 1u);
  ASSERT_FALSE(sections[0].Matches.empty());
  for (FontMatchStore::TStoredMatch& match : sections[0].Matches) match.File.Path = (folder / "gone.ttf").string();
  WriteWhole(store, FontMatchStore::Serialize(sections));
  variables.Set("HALVANE_FONT_CACHE", std::nullopt);
  EXPECT_NE(render("stale.png").Out.find("Match Pattern"), std::string::npos);
  EXPECT_TRUE(same("stale.png", "first.png"));
  EXPECT_FALSE(std::filesystem::exists(store));
  variables.Set("FC_DEBUG", std::nullopt);

  // The system's configuration includes the user's, where it would be, whether or not it exists.
  std::filesystem::create_directories(user / "XDG_CONFIG_HOME" / "fontconfig");
  WriteWhole(user / "XDG_CONFIG_HOME" / "fontconfig" / "fonts.conf", AliasToSerif);
  variables.Set("HALVANE_FONT_CACHE", std::nullopt);
  render("aliased.png");
  variables.Set("HALVANE_FONT_CACHE", "off");
  render("aliased-off.png");
  EXPECT_FALSE(same("aliased.png", "first.png"));
  EXPECT_TRUE(same("aliased.png", "aliased-off.png"));
}

}  // namespace
