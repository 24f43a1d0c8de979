#include "platform/graphics/text/FontMatch.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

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

// fontconfig's configuration, loaded on the first match and released when the program ends, so
// that a leak checker sees nothing left behind.
class TFontconfigSession {
 public:
  static bool Start() {
    static TFontconfigSession session;
    return session.FStarted;
  }

 private:
  TFontconfigSession() : FStarted(LoadConfiguration() || FcInit() == FcTrue) {}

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

  ~TFontconfigSession() {
    if (FStarted) FcFini();
  }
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
  const TPatternPtr pattern = RequestPattern(family, bold, italic);
  FcResult result = FcResultNoMatch;
  TPatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  TFontFileMatch found;
  if (!FileOf(match.get(), bold, italic, found)) NoFontFound(family);
  return found;
}

std::vector<TFallbackFont> MatchFallbackFonts(const AnsiString& family, bool bold, bool italic) {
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
