/*
 * Exercises the codec's whole-file read and write against a real folder: replacing a file, writing
 * through a symbolic link, keeping permissions and reporting failures. The fixture makes a fresh
 * folder for each test and removes it afterwards, so a listing of it shows exactly what the calls
 * under test left there.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include <halvane/graphics/ImageCodec.h>

namespace {

namespace fs = std::filesystem;

class ImageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "halvane-image-XXXXXX";
    // mkdtemp overwrites the X characters in place, so the string must be writable, and it holds
    // the real folder name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    FDir = pattern;
  }
  void TearDown() override { fs::remove_all(FDir); }

  std::string PathOf(const char* name) const { return (FDir / name).string(); }
  // Names in the folder, to see that no temporary file is left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(FDir)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to make them comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path FDir;
};

const std::vector<uint8_t> First = {1, 2, 3};
const std::vector<uint8_t> Second = {9, 8, 7, 6};

TEST_F(ImageFile, WriteReplacesAndReadReturnsTheBytes) {
  const std::string path = PathOf("a.bmp");
  ImageCodec::WriteFile(path, First);
  ImageCodec::WriteFile(path, Second);
  EXPECT_EQ(ImageCodec::ReadFile(path), Second);
  EXPECT_EQ(Names(), std::vector<std::string>{"a.bmp"});
}

TEST_F(ImageFile, WriteThroughALinkReplacesItsTarget) {
  const std::string target = PathOf("target.png");
  const std::string link = PathOf("link.png");
  ImageCodec::WriteFile(target, First);
  fs::create_symlink(target, link);
  ImageCodec::WriteFile(link, Second);
  // Had the write replaced the link itself, the link would now be a regular file and the target
  // would still hold First.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ImageCodec::ReadFile(target), Second);
}

// The new file takes the permissions of the one it replaces, named directly or through a link.
TEST_F(ImageFile, AReplacedFileKeepsItsPermissions) {
  const std::string target = PathOf("kept.png");
  const std::string link = PathOf("kept-link.png");
  ImageCodec::WriteFile(target, First);
  fs::create_symlink(target, link);
  for (const auto& [path, perms] : {std::pair{target, fs::perms(0640)}, std::pair{link, fs::perms(0604)}}) {
    SCOPED_TRACE(path);
    // Set anew in each round, on the target. Neither 0640 nor 0604 is what a newly made file
    // usually gets (0644 or 0600), so a match shows the mode was carried over.
    fs::permissions(target, perms);
    ImageCodec::WriteFile(path, Second);
    EXPECT_EQ(fs::status(target).permissions(), perms);
    EXPECT_EQ(ImageCodec::ReadFile(target), Second);
  }
}

TEST_F(ImageFile, ErrorsNameThePathAndTheCause) {
  const std::string missing = PathOf("missing.png");
  try {
    ImageCodec::ReadFile(missing);
    ADD_FAILURE() << "read a missing file";
  } catch (const EImageError& e) {
    // The whole message is compared, including the system's error text, so this depends on that
    // text being in English.
    EXPECT_EQ(std::string(e.what()), missing + ": cannot open: No such file or directory");
  }
  const std::string inMissingFolder = PathOf("no/such.png");
  try {
    ImageCodec::WriteFile(inMissingFolder, First);
    ADD_FAILURE() << "wrote into a missing folder";
  } catch (const EImageError& e) {
    EXPECT_EQ(std::string(e.what()), inMissingFolder + ": cannot open: No such file or directory");
  }
}

TEST_F(ImageFile, FailedWriteLeavesTheOldEntryAndNoTemporary) {
  const std::string folder = PathOf("taken");
  fs::create_directory(folder);
  ImageCodec::WriteFile(PathOf("taken/keep.bmp"), First);
  try {
    ImageCodec::WriteFile(folder, Second);
    ADD_FAILURE() << "replaced a folder";
  } catch (const EImageError& e) {
    // Only the start is compared, which leaves the system's reason for the refusal open.
    EXPECT_EQ(std::string(e.what()).rfind(folder + ": cannot write: ", 0), 0u) << e.what();
  }
  EXPECT_EQ(ImageCodec::ReadFile(PathOf("taken/keep.bmp")), First);
  // Names does not descend into folders, so a temporary file left beside the folder would show up
  // here.
  EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
}

}  // namespace
