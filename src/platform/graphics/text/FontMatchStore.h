#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/text/FontMatch.h"

// Font match results kept in a file between processes, each group of them with what the answers
// depended on: the environment the matcher read, and the state of every file and folder it read
// or would have read had it existed. A group is used only while all of that still holds. The file
// is outside input: anything in it that is not exactly what this code writes makes it empty.
namespace FontMatchStore {

// What stat() says of a path, or that there is nothing there. Any change to a file or folder that
// can change what a reader of it sees changes one of these (a folder's times change when an entry
// is added, removed or renamed in it).
struct TFileStamp {
  bool Present = false;
  uint32_t Mode = 0;
  uint64_t Device = 0;
  uint64_t Inode = 0;
  uint64_t Size = 0;
  int64_t ModifiedNs = 0;
  int64_t ChangedNs = 0;

  bool operator==(const TFileStamp&) const = default;
};

TFileStamp StampOf(const std::string& path);

struct TStampedPath {
  std::string Path;
  TFileStamp Stamp;

  bool operator==(const TStampedPath&) const = default;
};

struct TStoredMatch {
  std::string Family;  // exactly as asked for
  bool Bold = false;
  bool Italic = false;
  TFontFileMatch File;
};

struct TSection {
  std::string Environment;  // opaque: compared byte for byte
  std::vector<TStampedPath> Files;
  std::vector<TStoredMatch> Matches;
};

// Bounds on what is written, and on what a read accepts.
constexpr size_t MaxFileBytes = 1 << 20;
constexpr size_t MaxSections = 16;
constexpr size_t MaxMatchesPerSection = 4096;

// The check that ends a store's bytes, taken over all the bytes before it.
uint64_t Checksum(std::string_view bytes);

// The bytes of a store holding the sections, and back; Parse gives no sections for bytes that are
// not exactly such a store (truncated, garbled, another format version, beyond the bounds).
std::string Serialize(const std::vector<TSection>& sections);
std::vector<TSection> Parse(std::string_view bytes);
// The one section written under the environment, parsed alone; none for bytes Parse refuses.
std::optional<TSection> FindSection(std::string_view bytes, std::string_view environment);

// True when every recorded path still has the stamp it had.
bool StampsHold(const std::vector<TStampedPath>& files);
// True when the section was written under this environment and its stamps hold.
bool Holds(const TSection& section, const std::string& environment);

// What the matcher reads outside its files: the variables fontconfig reads that can change an
// answer, the program it runs in (its rules can test the program's name), and its version and
// library as given.
std::string DescribeEnvironment(const std::string& matcherVersion, const std::string& library);

// An <include>, <dir> or <remap-dir> element of a configuration file: its prefix attribute and
// its text.
struct TConfigElement {
  std::string Name;
  std::string Prefix;
  std::string Text;
};

// The elements of a configuration file's text, comments not told apart (one counted too many only
// adds a stat). False when the text could hold one that a plain scan does not see as fontconfig's
// parser does: entities, character data sections, bytes other than text, a malformed tag.
bool ScanConfiguration(std::string_view text, std::vector<TConfigElement>& found);

// The store's file: $XDG_CACHE_HOME/halvane/font-matches, or ~/.cache/halvane/font-matches when
// XDG_CACHE_HOME is not an absolute path; none when neither gives one.
std::optional<std::string> DefaultFile();

// The file's bytes, or empty when it is missing, not a regular file or larger than MaxFileBytes.
std::string ReadFile(const std::string& file);
// Writes the whole file through a temporary in its folder renamed over it, so that a reader sees
// the old file or the new one and never part of one; the folder is made private when missing.
bool WriteFile(const std::string& file, const std::string& bytes);

}  // namespace FontMatchStore
