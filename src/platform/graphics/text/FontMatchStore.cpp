/*
 * Keeps groups of font answers as one checksummed byte string and tells whether a group still
 * applies. Serialize lays the bytes out; Parse and FindSection both enter through OpenSections,
 * which settles size, magic, checksum and version before a section is read, then go on through
 * NextSection and ParseBody. Reading reports trouble by an empty result, so a damaged store looks
 * the same as none. Field order and widths are spelled out once for writing and once for reading:
 * the two must change together, and FormatVersion with them.
 */
#include "platform/graphics/text/FontMatchStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace FontMatchStore {

namespace {

// Raised whenever what is stored or how it is matched changes meaning, so that no file written
// by another build is read as this one's.
constexpr char Magic[4] = {'H', 'V', 'F', 'M'};
constexpr uint32_t FormatVersion = 2;

// Lowest byte first, whatever the machine's own order: 258 in four bytes is 02 01 00 00. Bits
// above the width are dropped silently, so the value has to fit it.
void PutInt(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutString(std::string& out, std::string_view text) {
  PutInt(out, text.size(), 4);
  out.append(text);
}


// Reads fields off the front of the bytes; once anything is missing every later read fails too.
class TReader {
 public:
  explicit TReader(std::string_view bytes) : FBytes(bytes) {}

  bool Int(uint64_t& value, int bytes) {
    // FAt never passes the end, so the subtraction cannot wrap, as adding a garbled length to FAt
    // could. The assignment in the return is what makes the failure last.
    if (!FGood || FBytes.size() - FAt < static_cast<size_t>(bytes)) return FGood = false;
    value = 0;
    // Through unsigned char first: where plain char is signed, a byte of 0xFF would otherwise
    // widen to all ones and spoil the higher bytes.
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(static_cast<unsigned char>(FBytes[FAt + i])) << (8 * i);
    FAt += static_cast<size_t>(bytes);
    return true;
  }
  bool String(std::string& text) {
    uint64_t size = 0;
    // The length is held against the bytes left before anything is allocated, so a garbled one
    // costs no memory.
    if (!Int(size, 4) || size > FBytes.size() - FAt) return FGood = false;
    text.assign(FBytes.substr(FAt, static_cast<size_t>(size)));
    FAt += static_cast<size_t>(size);
    return true;
  }
  // A count of items that each take at least `itemBytes`: never more than the bytes left hold.
  bool Count(uint64_t& count, size_t itemBytes, size_t limit) {
    // Dividing avoids the overflow that count * itemBytes could have. With 40 bytes left and items
    // of 12, a count of 3 passes and 4 fails; itemBytes must not be zero.
    if (Int(count, 4) && count <= limit && count <= (FBytes.size() - FAt) / itemBytes) return true;
    return FGood = false;
  }
  // The next `size` bytes, as a reader of their own.
  bool Part(TReader& part, uint64_t size) {
    if (!FGood || size > FBytes.size() - FAt) return FGood = false;
    // The part starts good and at its own beginning. Its reads cannot run into the section after
    // it, and a failure in it does not mark this reader.
    part = TReader(FBytes.substr(FAt, static_cast<size_t>(size)));
    FAt += static_cast<size_t>(size);
    return true;
  }
  bool AtEnd() const { return FGood && FAt == FBytes.size(); }

 private:
  // A view only: the bytes must outlive the reader and each part taken from it.
  std::string_view FBytes;
  size_t FAt = 0;
  bool FGood = true;
};

// Takes 1 byte for an absent path and 45 for a present one (1 + 4 + 5 * 8). An absent stamp keeps
// its default fields, which is also what StampOf gives for a missing path, so the two compare
// equal.
bool ParseStamp(TReader& in, TFileStamp& stamp) {
  uint64_t present = 0;
  if (!in.Int(present, 1) || present > 1) return false;
  stamp.Present = present == 1;
  if (!stamp.Present) return true;
  uint64_t mode = 0, modified = 0, changed = 0;
  if (!in.Int(mode, 4) || !in.Int(stamp.Device, 8) || !in.Int(stamp.Inode, 8) || !in.Int(stamp.Size, 8) ||
      !in.Int(modified, 8) || !in.Int(changed, 8))
    return false;
  stamp.Mode = static_cast<uint32_t>(mode);
  stamp.ModifiedNs = static_cast<int64_t>(modified);
  stamp.ChangedNs = static_cast<int64_t>(changed);
  return true;
}

// A section's body: what follows its environment and length.
bool ParseBody(TReader& in, TSection& section) {
  uint64_t files = 0;
  // The smallest entry is 5 bytes: a path's length and the presence flag. No fixed limit applies
  // here, only what the bytes left can hold.
  if (!in.Count(files, 5, SIZE_MAX)) return false;
  for (uint64_t i = 0; i < files; ++i) {
    TStampedPath file;
    if (!in.String(file.Path) || file.Path.empty() || !ParseStamp(in, file.Stamp)) return false;
    section.Files.push_back(std::move(file));
  }
  uint64_t matches = 0;
  // 14 is a match with both strings empty: 4 + 1 + 4 for family, style and path, then 4 + 1 for
  // index and synthesis.
  if (!in.Count(matches, 14, MaxMatchesPerSection)) return false;
  for (uint64_t i = 0; i < matches; ++i) {
    TStoredMatch match;
    uint64_t style = 0, index = 0, synthesis = 0;
    // Style and synthesis are two flags in a byte, so 3 means both and anything above is refused.
    // The index is bounded because it is narrowed to int below.
    if (!in.String(match.Family) || !in.Int(style, 1) || style > 3 || !in.String(match.File.Path) ||
        match.File.Path.empty() || !in.Int(index, 4) || index > INT_MAX || !in.Int(synthesis, 1) || synthesis > 3)
      return false;
    match.Bold = style & 1;
    match.Italic = style & 2;
    match.File.Index = static_cast<int>(index);
    match.File.Embolden = synthesis & 1;
    match.File.Oblique = synthesis & 2;
    section.Matches.push_back(std::move(match));
  }
  // Bytes left over mean that the section's length and its contents disagree, which refuses the
  // section.
  return in.AtEnd();
}

// The header and checksum checked, a reader of the sections and their count; false for bytes that
// are not a whole store of this version.
bool OpenSections(std::string_view bytes, TReader& in, uint64_t& count) {
  // The 16 bytes are version, section count and checksum. This test has to come first, as taking 8
  // from the size below relies on it.
  if (bytes.size() < sizeof Magic + 16 || bytes.size() > MaxFileBytes || bytes.compare(0, sizeof Magic, Magic, sizeof Magic) != 0)
    return false;
  const std::string_view body = bytes.substr(0, bytes.size() - 8);
  TReader sum(bytes.substr(body.size()));
  uint64_t stored = 0;
  if (!sum.Int(stored, 8) || stored != Checksum(body)) return false;
  in = TReader(body.substr(sizeof Magic));
  uint64_t version = 0;
  // The version is compared before the count is read, since another version may lay out what
  // follows differently.
  return in.Int(version, 4) && version == FormatVersion && in.Count(count, 12, MaxSections);
}

// A section's environment and the reader of its body, which is skipped unless it is parsed.
bool NextSection(TReader& in, std::string& environment, TReader& body) {
  uint64_t size = 0;
  return in.String(environment) && in.Int(size, 4) && in.Part(body, size);
}

// Widened before the multiply, so that the product is made in 64 bits even where time_t is
// narrower.
int64_t Nanoseconds(const timespec& time) { return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec; }

// Makes each missing folder of the path, private to the user as a cache's folders are.
bool MakeFolders(const std::string& folder) {
  // Starts past the leading slash: "/home/u/.cache" makes "/home", "/home/u" and, once no slash is
  // found, the whole path. Folders already there pass through EEXIST.
  for (size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
    const std::string part = folder.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  struct stat info {};
  // EEXIST is also given for a plain file of that name, so the end result is looked at. A link to
  // a folder counts as one.
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

// A check against a file cut short or garbled, not against a forger: four lanes of eight bytes
// a step, each mixed by a multiply, so that checking a file of many sections stays a small part
// of reading one.
uint64_t Checksum(std::string_view bytes) {
  // Multiplying by an odd number can be undone modulo 2^64, so two different values never become
  // one in that step.
  constexpr uint64_t Odd = 0x9E3779B97F4A7C15ull;
  uint64_t lanes[4] = {1, 2, 3, 4};
  size_t at = 0;
  const auto word = [&bytes](size_t from) {
    uint64_t value = 0;
    // Copied because the bytes may start at any alignment. Words are in the machine's own order,
    // unlike the stored fields, so a machine of the other byte order computes another sum.
    std::memcpy(&value, bytes.data() + from, 8);
    return value;
  };
  const auto mix = [](uint64_t lane, uint64_t value) {
    lane = (lane ^ value) * Odd;
    // A multiply carries changes only upwards; the shift brings the high bits back down for the
    // next step.
    return lane ^ (lane >> 29);
  };
  // For 100 bytes, three steps cover 96 and the last loop takes the other 4 singly. The length
  // seeds the final hash.
  for (; at + 32 <= bytes.size(); at += 32)
    for (int i = 0; i < 4; ++i) lanes[i] = mix(lanes[i], word(at + 8 * static_cast<size_t>(i)));
  uint64_t hash = bytes.size();
  for (uint64_t lane : lanes) hash = mix(hash, lane);
  for (; at < bytes.size(); ++at) hash = mix(hash, static_cast<unsigned char>(bytes[at]));
  return hash;
}

// Any failure of stat, not just a missing file, gives the absent stamp. Links are followed, so the
// stamp is that of the target.
TFileStamp StampOf(const std::string& path) {
  TFileStamp stamp;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return stamp;
  stamp.Present = true;
  stamp.Mode = info.st_mode;
  stamp.Device = info.st_dev;
  stamp.Inode = info.st_ino;
  stamp.Size = static_cast<uint64_t>(info.st_size);
  stamp.ModifiedNs = Nanoseconds(info.st_mtim);
  stamp.ChangedNs = Nanoseconds(info.st_ctim);
  return stamp;
}

// The bounds are not applied here. The caller keeps to them, because a store beyond them reads
// back as nothing.
std::string Serialize(const std::vector<TSection>& sections) {
  std::string out(Magic, sizeof Magic);
  PutInt(out, FormatVersion, 4);
  PutInt(out, sections.size(), 4);
  for (const TSection& section : sections) {
    PutString(out, section.Environment);
    // The body's length comes first, so that a reader looking for one section skips the others.
    const size_t lengthAt = out.size();
    // Holds the place of the length, filled in once the body is written. The replacement is also
    // four bytes, so nothing after it moves, and the length does not count itself.
    PutInt(out, 0, 4);
    PutInt(out, section.Files.size(), 4);
    for (const TStampedPath& file : section.Files) {
      PutString(out, file.Path);
      PutInt(out, file.Stamp.Present, 1);
      if (!file.Stamp.Present) continue;
      PutInt(out, file.Stamp.Mode, 4);
      PutInt(out, file.Stamp.Device, 8);
      PutInt(out, file.Stamp.Inode, 8);
      PutInt(out, file.Stamp.Size, 8);
      PutInt(out, static_cast<uint64_t>(file.Stamp.ModifiedNs), 8);
      PutInt(out, static_cast<uint64_t>(file.Stamp.ChangedNs), 8);
    }
    PutInt(out, section.Matches.size(), 4);
    for (const TStoredMatch& match : section.Matches) {
      PutString(out, match.Family);
      PutInt(out, (match.Bold ? 1 : 0) | (match.Italic ? 2 : 0), 1);
      PutString(out, match.File.Path);
      PutInt(out, static_cast<uint64_t>(match.File.Index), 4);
      PutInt(out, (match.File.Embolden ? 1 : 0) | (match.File.Oblique ? 2 : 0), 1);
    }
    std::string length;
    PutInt(length, out.size() - lengthAt - 4, 4);
    out.replace(lengthAt, 4, length);
  }
  // The sum is computed before PutInt appends, so it covers everything up to but not including
  // itself.
  PutInt(out, Checksum(out), 8);
  return out;
}

// All or nothing: one bad section drops the others too. OpenSections has capped the count before
// the vector is sized by it.
std::vector<TSection> Parse(std::string_view bytes) {
  TReader in({});
  uint64_t count = 0;
  if (!OpenSections(bytes, in, count)) return {};
  std::vector<TSection> sections(static_cast<size_t>(count));
  for (TSection& section : sections) {
    TReader body({});
    if (!NextSection(in, section.Environment, body) || !ParseBody(body, section)) return {};
  }
  if (!in.AtEnd()) return {};
  return sections;
}

std::optional<TSection> FindSection(std::string_view bytes, std::string_view environment) {
  TReader in({});
  uint64_t count = 0;
  if (!OpenSections(bytes, in, count)) return std::nullopt;
  std::optional<TSection> found;
  for (uint64_t i = 0; i < count; ++i) {
    std::string name;
    TReader body({});
    if (!NextSection(in, name, body)) return std::nullopt;
    // The first section of that name wins. The walk still goes on to the end, stepping over bodies
    // by their length, so that the AtEnd test below covers the whole file.
    if (found || name != environment) continue;
    found.emplace();
    found->Environment = std::move(name);
    if (!ParseBody(body, *found)) return std::nullopt;
  }
  if (!in.AtEnd()) return std::nullopt;
  return found;
}

// Stops at the first difference. A path recorded as absent must still be absent, and an empty list
// holds.
bool StampsHold(const std::vector<TStampedPath>& files) {
  for (const TStampedPath& file : files)
    if (!(StampOf(file.Path) == file.Stamp)) return false;
  return true;
}

std::optional<std::string> DefaultFile() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && cache[0] == '/') return std::string(cache) + "/halvane/font-matches";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.cache/halvane/font-matches";
  return std::nullopt;
}

std::string ReadFile(const std::string& file) {
  // Not blocking: a pipe or device put in the file's place is refused, never waited on.
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return {};
  std::string bytes;
  struct stat info {};
  // Asked of the open descriptor rather than the path, so the file examined is the one read even
  // if another is renamed over it meanwhile.
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
      static_cast<uint64_t>(info.st_size) <= MaxFileBytes) {
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    bytes.resize(got);  // a file cut short while read parses as nothing
  }
  close(fd);
  return bytes;
}

bool WriteFile(const std::string& file, const std::string& bytes) {
  const size_t slash = file.rfind('/');
  if (slash == std::string::npos || slash == 0 || !MakeFolders(file.substr(0, slash))) return false;
  // mkostemp overwrites the X's in place. The temporary sits beside its target because rename
  // cannot cross filesystems.
  std::string temporary = file + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);  // mode 0600
  if (fd < 0) return false;
  size_t put = 0;
  while (put < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + put, bytes.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    put += static_cast<size_t>(n);
  }
  // close comes first in the test so that it runs after a short write too; it can also report a
  // write error that was held back.
  const bool written = close(fd) == 0 && put == bytes.size();
  if (written && rename(temporary.c_str(), file.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

// On false, found may already hold elements from earlier in the text, so the caller must not take
// it as complete.
bool ScanConfiguration(std::string_view text, std::vector<TConfigElement>& found) {
  if (text.find('\0') != std::string_view::npos || text.find("<!ENTITY") != std::string_view::npos ||
      text.find("<![CDATA[") != std::string_view::npos)
    return false;
  const auto nameChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.';
  };
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    size_t end = at + 1;
    while (end < text.size() && nameChar(text[end])) ++end;
    const std::string_view name = text.substr(at + 1, end - at - 1);
    // A closing tag or comment gives an empty name here, as neither '/' nor '!' is a name
    // character, and is passed over.
    if (name != "include" && name != "dir" && name != "remap-dir") continue;
    if (end < text.size() && !space(text[end]) && text[end] != '>' && text[end] != '/') continue;
    TConfigElement element{std::string(name), {}, {}};
    bool empty = false;
    for (;;) {
      while (end < text.size() && space(text[end])) ++end;
      if (end >= text.size()) return false;
      if (text[end] == '>') break;
      if (text.compare(end, 2, "/>") == 0) {
        empty = true;
        // Moves onto the '>', so both ways out of the loop leave end on the tag's last character.
        ++end;
        break;
      }
      const size_t attribute = end;
      while (end < text.size() && nameChar(text[end])) ++end;
      const std::string_view key = text.substr(attribute, end - attribute);
      while (end < text.size() && space(text[end])) ++end;
      if (key.empty() || end >= text.size() || text[end] != '=') return false;
      ++end;
      while (end < text.size() && space(text[end])) ++end;
      if (end >= text.size() || (text[end] != '"' && text[end] != '\'')) return false;
      const size_t close = text.find(text[end], end + 1);
      if (close == std::string_view::npos) return false;
      const std::string_view value = text.substr(end + 1, close - end - 1);
      // An '&' would need expanding before the value means anything, and XML does not allow '<' in
      // one.
      if (value.find('&') != std::string_view::npos || value.find('<') != std::string_view::npos) return false;
      if (key == "prefix") element.Prefix = value;
      end = close + 1;
    }
    // The text must run straight to its own closing tag: <dir prefix="xdg">fonts</dir> gives
    // "dir", "xdg" and "fonts", while a comment or element inside gives false.
    if (!empty) {
      const size_t close = text.find('<', end + 1);
      if (close == std::string_view::npos) return false;
      element.Text = text.substr(end + 1, close - end - 1);
      const std::string closing = "</" + element.Name;
      if (text.compare(close, closing.size(), closing) != 0) return false;
      size_t after = close + closing.size();
      while (after < text.size() && space(text[after])) ++after;
      if (after >= text.size() || text[after] != '>') return false;
      // An XML parser expands references and turns carriage returns into newlines, so the raw text
      // would differ from what it sees.
      if (element.Text.find_first_of("&\r") != std::string::npos) return false;
    }
    found.push_back(std::move(element));
    at = end;
  }
  return true;
}

// The string comparison goes first, so sections of another environment cost no stat calls.
bool Holds(const TSection& section, const std::string& environment) {
  return section.Environment == environment && StampsHold(section.Files);
}

std::string DescribeEnvironment(const std::string& matcherVersion, const std::string& library) {
  std::string environment;
  // Each field as name, whether set, value: unambiguous for any bytes.
  const auto field = [&environment](std::string_view name, const char* value) {
    PutString(environment, name);
    PutInt(environment, value != nullptr, 1);
    if (value) PutString(environment, value);
  };
  field("version", matcherVersion.c_str());
  field("library", library.c_str());
  // fontconfig names the program after the file it runs from, or after glibc's short name.
  char self[4096];
  // readlink adds no terminator, hence the byte held back. A failure leaves an empty name.
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  self[length > 0 ? length : 0] = '\0';
  field("program", self);
  field("invocation", program_invocation_short_name);
  for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FC_LANG", "LC_ALL", "LC_CTYPE", "LANG",
                           "LANGUAGE", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                           "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP"})
    field(name, std::getenv(name));
  return environment;
}

}  // namespace FontMatchStore
