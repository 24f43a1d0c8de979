#include "platform/graphics/text/FontMatch.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include "platform/graphics/text/FontMatchStore.h"

namespace {

struct TPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using TPatternPtr = std::unique_ptr<FcPattern, TPatternDeleter>;

struct TFontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using TFontSetPtr = std::unique_ptr<FcFontSet, TFontSetDeleter>;

[[noreturn]] void NoFontFound(const AnsiString& family) {
  throw std::runtime_error("no font found for \"" + family +
                           "\": fontconfig knows no font file; install fonts-dejavu-core");
}

// fontconfig's global state, released when the program ends so that a leak checker sees nothing
// left behind. Armed by the first match, whether or not it starts fontconfig: when the answers
// come from the store, another library of the process may still have started it (a window's
// decorations draw their title through it), and nothing else releases it then. FcFini does
// nothing where nothing was started.
class TFontconfigRelease {
 public:
  static void Arm() { static TFontconfigRelease release; }

 private:
  ~TFontconfigRelease() { FcFini(); }
};

// fontconfig's configuration, loaded on the first match that the store cannot answer.
class TFontconfigSession {
 public:
  static bool Start() { return Instance().FStarted; }
  // When fontconfig began reading its configuration: a file changed after that may have been read
  // before or after the change.
  static int64_t ParseStartNs() { return Instance().FParseStartNs; }

 private:
  static TFontconfigSession& Instance() {
    static TFontconfigSession session;
    return session;
  }
  TFontconfigSession() : FParseStartNs(NowNs()), FStarted(LoadConfiguration() || FcInit() == FcTrue) {}

  static int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  }

  // What FcInit loads, without the templates of the configuration folder that it also reads for
  // their descriptions (shown only by fontconfig's listing tool): a third of its start-up, and no
  // match differs. A configuration that needs FcInit's own repairs (none found, no cache folder)
  // is left to it.
  static bool LoadConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    const bool loaded = FcConfigParseAndLoad(config, nullptr, FcTrue) && HasCacheFolder(config) &&
                        FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    // The current configuration holds a reference of its own.
    FcConfigDestroy(config);
    return loaded;
  }

  static bool HasCacheFolder(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (!folders) return false;
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
  }

  int64_t FParseStartNs;
  bool FStarted;
};

// The pattern asked for, with the configuration's substitutions applied.
TPatternPtr RequestPattern(const AnsiString& family, bool bold, bool italic) {
  if (!TFontconfigSession::Start()) throw std::runtime_error("fontconfig could not load its configuration");
  TPatternPtr pattern(FcPatternCreate());
  if (!pattern) throw std::bad_alloc();
  // The family goes in as a value, never parsed as a fontconfig name, so ':' or '-' in it
  // cannot add properties.
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// The file of a matched (render-prepared) pattern; false when it names none.
bool FileOf(FcPattern* match, bool bold, bool italic, TFontFileMatch& found) {
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file || !*file) return false;
  found.Path = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch && index >= 0) found.Index = index;
  // The usual configuration marks a synthetic style itself (embolden, a slanting matrix) and
  // then reports the asked-for weight and slant; without it they are the file's own.
  FcBool embolden = FcFalse;
  FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
  FcMatrix* matrix = nullptr;
  const bool slanted =
      FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix && matrix->xy != 0;
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(match, FC_SLANT, 0, &slant);
  found.Embolden = bold && (embolden || weight < FC_WEIGHT_DEMIBOLD);
  found.Oblique = italic && (slanted || slant == FC_SLANT_ROMAN);
  return true;
}

// ---- The answers of earlier processes ----
//
// fontconfig's answer for a family and style depends on the environment it reads, on the files
// of its configuration (and on those it looked for and did not find) and on the font folders. A
// stored answer is used while all of those are as they were when fontconfig gave it; then the
// program never starts fontconfig, whose start-up (reading some thirty configuration files) is
// most of the cost of a short process that draws text.

namespace Store = FontMatchStore;

const char* Variable(const char* name) { return std::getenv(name); }

// Everything outside the files that fontconfig's configuration and match read: its variables, the
// program name its rules can test, its version and library. None when the state cannot be
// described soundly (a system root moves every path) or the store is turned off.
std::optional<std::string> DescribeEnvironment(std::string& library) {
  const char* setting = Variable("HALVANE_FONT_CACHE");
  if (setting && std::strcmp(setting, "off") == 0) return std::nullopt;
  if (Variable("FONTCONFIG_SYSROOT")) return std::nullopt;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&FcGetVersion), &info) && info.dli_fname && info.dli_fname[0] == '/')
    library = info.dli_fname;
  return Store::DescribeEnvironment(std::to_string(FcGetVersion()), library);
}

bool Absolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// A folder and a name in it, with one separator between them, as fontconfig joins them.
std::string Join(const std::string& folder, const std::string& name) {
  const bool separate = (folder.empty() || folder.back() != '/') && (name.empty() || name[0] != '/');
  return folder + (separate ? "/" : "") + name;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

// The folders where fontconfig looks for a configuration file named without a folder: those of
// FONTCONFIG_PATH, then the one it was built with (not given by its interface, so every usual one).
std::vector<std::string> SearchFolders() {
  std::vector<std::string> folders;
  if (const char* path = Variable("FONTCONFIG_PATH")) {
    const std::string list = path;
    for (size_t from = 0;;) {
      const size_t colon = list.find(':', from);
      folders.push_back(list.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
      if (colon == std::string::npos) break;
      from = colon + 1;
    }
  }
  for (const char* built : {"/etc/fonts", "/usr/local/etc/fonts", "/usr/etc/fonts"}) folders.emplace_back(built);
  return folders;
}

// Every file fontconfig may have taken `name` for: an absolute name is itself, `~` is the home
// folder, any other name is looked for in each search folder. The folders of the including file
// and of the main configuration are added though fontconfig does not look there: a stat too many
// costs little.
void AddCandidates(std::string name, const std::vector<std::string>& folders, std::vector<std::string>& paths) {
  if (name.empty()) {
    const char* main = Variable("FONTCONFIG_FILE");
    name = main ? main : "fonts.conf";
    if (name.empty()) return;
  }
  if (name[0] == '/') {
    paths.push_back(name);
  } else if (name[0] == '~') {
    if (const char* home = Variable("HOME")) paths.push_back(Join(home, name.substr(1)));
  } else {
    for (const std::string& folder : folders) paths.push_back(Join(folder, name));
  }
}

// The files and folders fontconfig's answers depend on, from its live state once it has loaded its
// configuration and font list: every configuration file and folder it read, every one it looked
// for and did not find, every font folder. None when some of them cannot be named soundly.
std::optional<std::vector<std::string>> DependedOnPaths(const std::string& library) {
  std::vector<std::string> paths;
  if (!library.empty()) paths.push_back(library);
  const auto take = [&paths](FcStrList* list) {
    std::vector<std::string> taken;
    if (!list) return taken;
    while (FcChar8* item = FcStrListNext(list)) taken.emplace_back(reinterpret_cast<const char*>(item));
    FcStrListDone(list);
    paths.insert(paths.end(), taken.begin(), taken.end());
    return taken;
  };
  const std::vector<std::string> configFiles = take(FcConfigGetConfigFiles(nullptr));
  take(FcConfigGetConfigDirs(nullptr));
  take(FcConfigGetFontDirs(nullptr));

  std::vector<std::string> folders = SearchFolders();
  // Without FONTCONFIG_FILE the main file was found in the folder fontconfig was built with.
  if (!Variable("FONTCONFIG_FILE") && !configFiles.empty()) folders.push_back(FolderOf(configFiles.front()));
  AddCandidates("", folders, paths);

  const char* home = Variable("HOME");
  const char* configHome = Variable("XDG_CONFIG_HOME");
  std::vector<std::string> xdgConfig;
  // Set but empty is read either as unset or as the root folder, depending on the version.
  if (configHome) xdgConfig.emplace_back(configHome);
  xdgConfig.push_back(std::string(home ? home : "") + "/.config");

  for (const std::string& file : configFiles) {
    const Store::TFileStamp stamp = Store::StampOf(file);
    // Gone since fontconfig read it: what it read can no longer be vouched for.
    if (!stamp.Present) return std::nullopt;
    if (!S_ISREG(stamp.Mode)) continue;
    // Read whole or not at all (beyond the store's own bound is unusual enough to give up on).
    const std::string text = Store::ReadFile(file);
    std::vector<Store::TConfigElement> elements;
    if (text.size() != stamp.Size || !Store::ScanConfiguration(text, elements)) return std::nullopt;
    std::vector<std::string> includeFolders = folders;
    includeFolders.push_back(FolderOf(file));
    for (const Store::TConfigElement& element : elements) {
      if (element.Name == "include") {
        if (element.Prefix == "xdg") {
          for (const std::string& base : xdgConfig) AddCandidates(Join(base, element.Text), includeFolders, paths);
        } else {
          AddCandidates(element.Text, includeFolders, paths);
        }
      } else if (element.Prefix != "xdg" && element.Prefix != "relative" && !Absolute(element.Text) &&
                 (element.Text.empty() || element.Text[0] != '~')) {
        // A font folder named from the working folder: it differs from process to process.
        return std::nullopt;
      }
    }
  }
  for (const std::string& path : paths)
    if (!Absolute(path)) return std::nullopt;
  // Each path once, in a fixed order, so that two processes record the same list.
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

// A file changed this close before fontconfig began reading (or at any time after) may have been
// read as it was before the change: its stamp cannot vouch for what was read. Two seconds cover
// file systems that keep times to the second.
constexpr int64_t RacyWindowNs = 2'000'000'000;

class TStoredMatches {
 public:
  static TStoredMatches& Instance() {
    static TStoredMatches store;
    return store;
  }

  std::optional<TFontFileMatch> Find(const AnsiString& family, bool bold, bool italic) {
    std::lock_guard lock(FLock);
    LoadOnce();
    if (!FHeld) return std::nullopt;
    for (const Store::TStoredMatch& match : FLoaded.Matches) {
      if (match.Bold == bold && match.Italic == italic && match.Family == family) {
        FAnswered = true;
        return match.File;
      }
    }
    return std::nullopt;
  }

  // fontconfig's answer, kept for later processes with the state it depended on.
  void Record(const AnsiString& family, bool bold, bool italic, const TFontFileMatch& file) {
    std::lock_guard lock(FLock);
    LoadOnce();
    if (FOff) return;
    if (!FLive) {
      std::optional<std::vector<std::string>> paths = DependedOnPaths(FLibrary);
      if (!paths) {
        FOff = true;
        return;
      }
      FLive.emplace();
      FLive->Environment = FEnvironment;
      const int64_t racy = TFontconfigSession::ParseStartNs() - RacyWindowNs;
      for (std::string& path : *paths) {
        const Store::TFileStamp stamp = Store::StampOf(path);
        if (stamp.Present && (stamp.ModifiedNs >= racy || stamp.ChangedNs >= racy)) FRacy = true;
        FLive->Files.push_back({std::move(path), stamp});
      }
      // The answers read from the file stand only if nothing changed since they were checked.
      if (FHeld && FLoaded.Files == FLive->Files) FLive->Matches = FLoaded.Matches;
    }
    if (FRacy) return;
    if (FLive->Matches.size() >= Store::MaxMatchesPerSection) FLive->Matches.clear();
    FLive->Matches.push_back({family, bold, italic, file});
    FUnsaved = true;
  }

  // After a stored answer named a file that cannot be opened: no stored answer is given again, and
  // this environment's answers leave the file (the file goes once none are left) so that no later
  // process trusts them. False when none was given.
  bool Forget() {
    std::lock_guard lock(FLock);
    if (!FAnswered) return false;
    FOff = true;
    FHeld = false;
    FAnswered = false;
    std::vector<Store::TSection> sections = Store::Parse(Store::ReadFile(*FFile));
    std::erase_if(sections, [this](const Store::TSection& section) { return section.Environment == FEnvironment; });
    if (sections.empty()) {
      unlink(FFile->c_str());
    } else {
      Store::WriteFile(*FFile, Store::Serialize(sections));
    }
    return true;
  }

 private:
  // Written once, when the program ends, however many answers it added.
  ~TStoredMatches() {
    if (!FUnsaved || FOff) return;
    try {
      Save();
    } catch (const std::exception&) {
      // Out of memory at the end: the answers are simply not kept.
    }
  }

  void LoadOnce() {
    if (FLoadTried) return;
    FLoadTried = true;
    FFile = Store::DefaultFile();
    std::optional<std::string> environment = DescribeEnvironment(FLibrary);
    if (!FFile || !environment) {
      FOff = true;
      return;
    }
    FEnvironment = std::move(*environment);
    std::optional<Store::TSection> section = Store::FindSection(Store::ReadFile(*FFile), FEnvironment);
    FHeld = section && Store::Holds(*section, FEnvironment);
    if (FHeld) FLoaded = std::move(*section);
  }

  // Writes this process's section with the others of the file as it is now (another process may
  // have written since it was read): the oldest go first when there are too many.
  void Save() {
    std::vector<Store::TSection> sections = Store::Parse(Store::ReadFile(*FFile));
    std::erase_if(sections, [this](const Store::TSection& section) { return section.Environment == FEnvironment; });
    while (sections.size() >= Store::MaxSections) sections.erase(sections.begin());
    sections.push_back(*FLive);
    std::string bytes = Store::Serialize(sections);
    if (bytes.size() > Store::MaxFileBytes) bytes = Store::Serialize({*FLive});
    if (bytes.size() > Store::MaxFileBytes) {
      FLive->Matches.erase(FLive->Matches.begin(), FLive->Matches.end() - 1);
      bytes = Store::Serialize({*FLive});
      if (bytes.size() > Store::MaxFileBytes) return;
    }
    Store::WriteFile(*FFile, bytes);
  }

  std::mutex FLock;
  bool FLoadTried = false;
  bool FOff = false;        // no store: turned off, no file to keep it in, or state not describable
  bool FHeld = false;       // FLoaded's answers hold
  bool FAnswered = false;   // one of them was given
  bool FRacy = false;
  bool FUnsaved = false;
  std::optional<std::string> FFile;
  std::string FEnvironment;
  std::string FLibrary;
  Store::TSection FLoaded;
  std::optional<Store::TSection> FLive;  // what fontconfig's state is now, once it has started
};

TCharCoverage CoverageOf(FcPattern* font) {
  TCharCoverage coverage;
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) return coverage;
  std::array<uint32_t, 8> bits{};
  FcChar32 next = 0;
  for (FcChar32 base = FcCharSetFirstPage(charset, bits.data(), &next); base != FC_CHARSET_DONE;
       base = FcCharSetNextPage(charset, bits.data(), &next)) {
    coverage.AddPage(base >> 8, bits);
  }
  return coverage;
}

}  // namespace

bool TCharCoverage::Has(char32_t code) const {
  const uint32_t page = static_cast<uint32_t>(code) >> 8;
  const auto found = std::lower_bound(FPages.begin(), FPages.end(), page);
  if (found == FPages.end() || *found != page) return false;
  const uint32_t offset = code & 0xFF;
  return (FBits[static_cast<size_t>(found - FPages.begin())][offset >> 5] >> (offset & 31)) & 1;
}

void TCharCoverage::AddPage(uint32_t page, const std::array<uint32_t, 8>& bits) {
  FPages.push_back(page);
  FBits.push_back(bits);
}

TFontFileMatch MatchFontFile(const AnsiString& family, bool bold, bool italic) {
  TFontconfigRelease::Arm();
  TStoredMatches& store = TStoredMatches::Instance();
  if (std::optional<TFontFileMatch> stored = store.Find(family, bold, italic)) return *stored;
  const TPatternPtr pattern = RequestPattern(family, bold, italic);
  FcResult result = FcResultNoMatch;
  TPatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  TFontFileMatch found;
  if (!FileOf(match.get(), bold, italic, found)) NoFontFound(family);
  store.Record(family, bold, italic, found);
  return found;
}

bool ForgetStoredFontMatches() { return TStoredMatches::Instance().Forget(); }

std::vector<TFallbackFont> MatchFallbackFonts(const AnsiString& family, bool bold, bool italic) {
  TFontconfigRelease::Arm();
  const TPatternPtr pattern = RequestPattern(family, bold, italic);
  FcResult result = FcResultNoMatch;
  // Trimmed: a font that adds no character to those before it is left out.
  const TFontSetPtr sorted(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
  std::vector<TFallbackFont> fonts;
  if (!sorted) return fonts;
  for (int i = 0; i < sorted->nfont; ++i) {
    TPatternPtr prepared(FcFontRenderPrepare(nullptr, pattern.get(), sorted->fonts[i]));
    TFallbackFont font;
    if (!FileOf(prepared.get(), bold, italic, font.File)) continue;
    font.Coverage = CoverageOf(sorted->fonts[i]);
    fonts.push_back(std::move(font));
  }
  return fonts;
}
