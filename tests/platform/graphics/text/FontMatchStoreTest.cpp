/*
 * Tests the store that keeps font matches on disk between runs. SectionOver builds a section from
 * stamps of files, a description of the environment and two made-up matches; Serialize and
 * WriteFile store it, and ReadFile with Parse or FindSection brings it back. Holds then decides
 * whether the section still fits the files and environment as they are now. Other tests feed the
 * readers damaged bytes, scan configuration text for the files it names, and check where the store
 * is placed. Some tests change environment variables of the whole process, and put them back
 * before they end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/graphics/text/FontMatchStore.h"

namespace {

namespace fs = std::filesystem;
using namespace FontMatchStore;

// The process id keeps test processes running side by side apart. Each call empties the folder, so
// a test that calls this once per case starts every case clean, and the files of the previous case
// are gone.
fs::path Folder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const fs::path folder =
      fs::path(testing::TempDir()) / "halvane_font_store" / (std::string(test->name()) + "." + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the next line stamps or reads it.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A path that does not exist may be passed: its stamp then records it as missing. The second match
// has a path with a byte above 127 and a line break, which must survive storage unchanged, and its
// last two flags are the reverse of the first one's, so that mixing them up shows.
TSection SectionOver(const std::vector<fs::path>& paths, const std::string& environment) {
  TSection section;
  section.Environment = environment;
  for (const fs::path& path : paths) section.Files.push_back({path.string(), StampOf(path.string())});
  section.Matches.push_back({"Made Up", true, false, {"/fonts/a.ttf", 2, true, false}});
  section.Matches.push_back({"", false, true, {"/fonts/b \xE9\n.ttc", 0, false, true}});
  return section;
}

// A stored section is used while its files and environment are as they were, and not after any
// change that could alter what the matcher read; each case goes through the file and back.
TEST(FontMatchStore, ASectionHoldsUntilARecordedFileFolderOrVariableChanges) {
  struct TCase {
    const char* Name;
    std::function<void(const fs::path&)> Change;
    bool Holds;
  };
  const std::vector<TCase> cases = {
      {"nothing changed", [](const fs::path&) {}, true},
      {"a file rewritten with the same size",
       [](const fs::path& folder) {
         // As long as the text it replaces, 14 bytes, so the size cannot give the change away.
         Write(folder / "main.conf", "<fontconfig/>!");
         // Moves the time on explicitly, as the rewrite may come too soon after the first write
         // for the clock to show a difference.
         fs::last_write_time(folder / "main.conf", fs::last_write_time(folder / "main.conf") + std::chrono::seconds(5));
       },
       false},
      {"a file recorded as missing appears", [](const fs::path& folder) { Write(folder / "user.conf", ""); }, false},
      {"a file added to a recorded folder", [](const fs::path& folder) { Write(folder / "conf.d" / "99-new.conf", ""); },
       false},
      {"a file renamed in a recorded folder",
       [](const fs::path& folder) { fs::rename(folder / "conf.d" / "10-a.conf", folder / "conf.d" / "11-a.conf"); },
       false},
      {"a recorded file made unreadable", [](const fs::path& folder) { chmod((folder / "main.conf").c_str(), 0); },
       false},
      {"a variable changed", [](const fs::path&) { setenv("FC_LANG", "xx-test", 1); }, false},
  };
  // The value is copied because setenv may invalidate the pointer getenv returned; afterwards
  // savedLang only tells whether the variable was set.
  const char* savedLang = std::getenv("FC_LANG");
  const std::string lang = savedLang ? savedLang : "";
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const fs::path folder = Folder();
    Write(folder / "main.conf", "<fontconfig/>\n");
    fs::create_directories(folder / "conf.d");
    Write(folder / "conf.d" / "10-a.conf", "");
    // The folders cache and halvane do not exist yet, so WriteFile has to create them. They lie
    // outside conf.d, so that storing does not itself change a recorded folder.
    const std::string store = (folder / "cache" / "halvane" / "font-matches").string();
    // Stamps and environment are taken before the change, with user.conf still missing; Holds
    // compares them with the state after it.
    const TSection written =
        SectionOver({folder / "main.conf", folder / "user.conf", folder / "conf.d"}, DescribeEnvironment("1", "/lib"));
    ASSERT_TRUE(WriteFile(store, Serialize({written})));

    test.Change(folder);
    const std::vector<TSection> read = Parse(ReadFile(store));
    // An outdated section still parses in full: Parse judges only the bytes, and Holds judges
    // whether they still apply.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(Holds(read[0], DescribeEnvironment("1", "/lib")), test.Holds);
    EXPECT_EQ(read[0].Files, written.Files);
    ASSERT_EQ(read[0].Matches.size(), 2u);
    EXPECT_EQ(read[0].Matches[1].File.Path, written.Matches[1].File.Path);
    EXPECT_TRUE(read[0].Matches[1].File.Oblique);
    EXPECT_EQ(read[0].Matches[0].File.Index, 2);

    if (savedLang) setenv("FC_LANG", lang.c_str(), 1);
    else unsetenv("FC_LANG");
  }
}

TEST(FontMatchStore, TheFileIsPrivateAndReplacedWhole) {
  const fs::path folder = Folder();
  const std::string store = (folder / "cache" / "halvane" / "font-matches").string();
  ASSERT_TRUE(WriteFile(store, Serialize({SectionOver({}, "a")})));
  ASSERT_TRUE(WriteFile(store, Serialize({SectionOver({}, "b")})));
  struct stat info {};
  ASSERT_EQ(stat((folder / "cache" / "halvane").c_str(), &info), 0);
  // st_mode also carries the file type, so the mask leaves just the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(store.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // A single entry means that neither write left a temporary file beside the store.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "cache" / "halvane"), fs::directory_iterator()), 1);
  EXPECT_EQ(Parse(ReadFile(store)).at(0).Environment, "b");
}

// A process reads only its own section of a store that holds several.
TEST(FontMatchStore, FindsTheOneSectionOfItsEnvironment) {
  // The sections record one, two and no files, so comparing Files below proves that the middle one
  // was found and not a neighbour.
  const std::string bytes = Serialize({SectionOver({"/etc"}, "a"), SectionOver({"/etc", "/usr"}, "b"), SectionOver({}, "c")});
  const std::optional<TSection> found = FindSection(bytes, "b");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Environment, "b");
  EXPECT_EQ(found->Files, Parse(bytes).at(1).Files);
  EXPECT_EQ(found->Matches.size(), 2u);
  EXPECT_FALSE(FindSection(bytes, "d"));
  EXPECT_FALSE(FindSection(bytes, ""));
}

// Bytes changed on purpose sealed with the store's checksum, so that each bound is met by itself.
std::string Sealed(std::string bytes) {
  // The last 8 bytes are the checksum of all before them, lowest byte first. The input must have
  // at least 8 bytes, or the subtraction wraps round; callers with cut data append 8 zeros for
  // this.
  bytes.resize(bytes.size() - 8);
  const uint64_t hash = Checksum(bytes);
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>(hash >> (8 * i)));
  return bytes;
}

// Overwrites four bytes at the given offset, lowest first, so 2 becomes 02 00 00 00. Sealing again
// makes the checksum fit, and the changed number itself has to be refused.
std::string WithInt(std::string bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  return Sealed(bytes);
}

// Whatever the file holds, a read that is not exactly a store gives nothing, without a crash or an
// allocation beyond the file's size.
TEST(FontMatchStore, AnythingButAWholeStoreReadsAsEmpty) {
  const std::string valid = Serialize({SectionOver({"/etc"}, "environment")});
  ASSERT_EQ(Parse(valid).size(), 1u);
  // Offsets: magic 0, version 4, section count 8, environment length 12, its body's length after
  // the environment's 11 bytes, then the body's count of files.
  const size_t envLength = 12, bodyLength = 16 + 11, filesCount = bodyLength + 4;
  uint32_t version = 0;
  // Without the cast to unsigned char, a byte above 127 would be sign-extended and set all the
  // higher bits.
  for (int i = 0; i < 4; ++i) version |= static_cast<uint32_t>(static_cast<unsigned char>(valid[4 + i])) << (8 * i);
  struct TCase {
    std::string Name;
    std::string Bytes;
  };
  // Cases made by WithInt or Sealed carry a correct checksum and must fail on their content. The
  // flipped bit is left unsealed: byte 20 lies within the environment's text, bytes 16 to 26,
  // where only the checksum can reveal it. The byte beyond the end is put before the checksum, so
  // it is sealed too and remains after the last section.
  std::vector<TCase> cases = {
      {"empty", ""},
      {"garbage", std::string(200, '\xA5')},
      {"another magic", "XVFM" + valid.substr(4)},
      {"another version", WithInt(valid, 4, version + 1)},
      {"an earlier version", WithInt(valid, 4, version - 1)},
      {"huge section count", WithInt(valid, 8, 0xFFFFFFFF)},
      {"more sections than there are", WithInt(valid, 8, 2)},
      {"more sections than allowed", WithInt(valid, 8, MaxSections + 1)},
      {"huge string length", WithInt(valid, envLength, 0xFFFFFFF0)},
      {"huge file count", WithInt(valid, filesCount, 0x7FFFFFFF)},
      {"huge body length", WithInt(valid, bodyLength, 0xFFFFFFF0)},
      {"body length one short", WithInt(valid, bodyLength, static_cast<uint32_t>(valid.size() - 8 - filesCount - 1))},
      {"a byte beyond the end", Sealed(valid.substr(0, valid.size() - 8) + "x" + valid.substr(valid.size() - 8))},
      {"a bit flipped", [&] { std::string b = valid; b[20] ^= 4; return b; }()},
      {"too large", std::string(MaxFileBytes + 1, '\0')},
  };
  for (size_t cut = 0; cut < valid.size(); cut += 3) cases.push_back({"cut at " + std::to_string(cut), valid.substr(0, cut)});
  // The zeros only make room for the checksum that Sealed writes. The bound keeps at least one
  // byte of content cut off; at cut = size - 8 the result would be the valid store again.
  for (size_t cut = 0; cut + 8 < valid.size(); cut += 5)
    cases.push_back({"sealed cut at " + std::to_string(cut), Sealed(valid.substr(0, cut) + std::string(8, '\0'))});
  for (const TCase& test : cases) {
    EXPECT_TRUE(Parse(test.Bytes).empty()) << test.Name;
    EXPECT_FALSE(FindSection(test.Bytes, "environment")) << test.Name;
  }

  // What is not a regular file is not read, and a pipe is not waited on.
  const fs::path folder = Folder();
  // Nothing writes to this pipe, so a plain blocking open for reading would hang the test here.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadFile((folder / "pipe").string()), "");
  EXPECT_EQ(ReadFile(folder.string()), "");
  // One byte over the limit gives an empty result, not the first MaxFileBytes bytes.
  Write(folder / "large", std::string(MaxFileBytes + 1, 'x'));
  EXPECT_EQ(ReadFile((folder / "large").string()), "");
}

// Each element that names a file or folder is found as the parser would read it, and text that
// could hide one from a plain scan is refused rather than half read.
TEST(FontMatchStore, ConfigurationScanFindsEveryNamedFileOrRefuses) {
  struct TCase {
    const char* Text;
    bool Scanned;
    std::vector<std::string> Found;  // name|prefix|text
  };
  // An element within a comment is still reported, but a comment within an element's text is
  // refused. Names must match whole, so includes and dirx are passed over, and an absent prefix or
  // text is reported as empty. Entities, CDATA and \r\n are refused because an XML parser would
  // read a different text from the one that stands there.
  const std::vector<TCase> cases = {
      {"<fontconfig>\n\t<include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/conf.d</include>\n"
       "  <include ignore_missing='yes'>~/.fonts.conf</include><dir>/usr/share/fonts</dir>\n"
       "  <remap-dir as-path=\"/f\" prefix='relative'>fonts</remap-dir><cachedir>c</cachedir></fontconfig>",
       true,
       {"include|xdg|fontconfig/conf.d", "include||~/.fonts.conf", "dir||/usr/share/fonts", "remap-dir|relative|fonts"}},
      {"<!-- <include>commented.conf</include> --><include\n  prefix = \"xdg\" >a b</include >", true,
       {"include||commented.conf", "include|xdg|a b"}},
      {"<include/><dir prefix=\"xdg\"/><includes>x</includes><dirx>y</dirx>", true, {"include||", "dir|xdg|"}},
      {"<description>no files</description>", true, {}},
      {"<include>&entity;</include>", false, {}},
      {"<include>a&#47;b</include>", false, {}},
      {"<!DOCTYPE fontconfig [<!ENTITY x \"y\">]><include>z</include>", false, {}},
      {"<include><![CDATA[hidden.conf]]></include>", false, {}},
      {"<include>a<!-- x -->b</include>", false, {}},
      {"<include>a</dir>", false, {}},
      {"<include>unterminated", false, {}},
      {"<include prefix=xdg>a</include>", false, {}},
      {"<include prefix=\"x&amp;\">a</include>", false, {}},
      {"<include>a\r\nb</include>", false, {}},
      {"<include", false, {}},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Text);
    std::vector<TConfigElement> found;
    ASSERT_EQ(ScanConfiguration(test.Text, found), test.Scanned);
    // After a refusal the contents of found are not checked; only the return value counts.
    if (!test.Scanned) continue;
    std::vector<std::string> named;
    for (const TConfigElement& element : found) named.push_back(element.Name + "|" + element.Prefix + "|" + element.Text);
    EXPECT_EQ(named, test.Found);
  }
  std::vector<TConfigElement> found;
  // The length is given because the literal would otherwise end at its byte 0: 9 for the opening
  // tag, 3 for the text and 10 for the closing tag make 22.
  EXPECT_FALSE(ScanConfiguration(std::string_view("<include>a\0b</include>", 22), found)) << "a byte 0";
}

TEST(FontMatchStore, LivesInTheCacheFolderOnlyWhenOneIsNamedAbsolutely) {
  const char* savedCache = std::getenv("XDG_CACHE_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string cache = savedCache ? savedCache : "", home = savedHome ? savedHome : "";
  struct TCase {
    const char* Cache;
    const char* Home;
    std::optional<std::string> File;
  };
  // A relative or unset cache folder falls back to .cache under the home folder, and a home that
  // is relative or unset gives no file at all.
  for (const TCase& test : {TCase{"/c", "/h", "/c/halvane/font-matches"}, TCase{"c", "/h", "/h/.cache/halvane/font-matches"},
                            TCase{nullptr, "/h", "/h/.cache/halvane/font-matches"}, TCase{"", "h", std::nullopt},
                            TCase{nullptr, nullptr, std::nullopt}}) {
    // nullptr removes the variable, while "" sets it to an empty value; the two are separate
    // cases.
    test.Cache ? setenv("XDG_CACHE_HOME", test.Cache, 1) : unsetenv("XDG_CACHE_HOME");
    test.Home ? setenv("HOME", test.Home, 1) : unsetenv("HOME");
    EXPECT_EQ(DefaultFile(), test.File) << (test.Cache ? test.Cache : "(unset)") << " " << (test.Home ? test.Home : "(unset)");
  }
  // Puts back the copied values, or removes a variable that was not set before, so that later
  // tests in this process see the original environment.
  savedCache ? setenv("XDG_CACHE_HOME", cache.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
  savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
