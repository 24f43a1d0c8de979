#include "platform/graphics/text/FontMatch.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

namespace {

struct TPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using TPatternPtr = std::unique_ptr<FcPattern, TPatternDeleter>;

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
  TFontconfigSession() : FStarted(FcInit() == FcTrue) {}
  ~TFontconfigSession() {
    if (FStarted) FcFini();
  }
  bool FStarted;
};

}  // namespace

TFontFileMatch MatchFontFile(const AnsiString& family, bool bold, bool italic) {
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

  FcResult result = FcResultNoMatch;
  TPatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file ||
      !*file) {
    NoFontFound(family);
  }

  TFontFileMatch found;
  found.Path = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch && index >= 0) {
    found.Index = index;
  }
  // The usual configuration marks a synthetic style itself (embolden, a slanting matrix) and
  // then reports the asked-for weight and slant; without it they are the file's own.
  FcBool embolden = FcFalse;
  FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden);
  FcMatrix* matrix = nullptr;
  const bool slanted = FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &matrix) == FcResultMatch &&
                       matrix && matrix->xy != 0;
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
  found.Embolden = bold && (embolden || weight < FC_WEIGHT_DEMIBOLD);
  found.Oblique = italic && (slanted || slant == FC_SLANT_ROMAN);
  return found;
}
