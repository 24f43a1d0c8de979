/*
 * Holds the program's tables of classes, palette pages and resources behind one function-local
 * static, which is built on first use, so registration may run from static initialisers in any
 * order. Classes and resources are keyed by their name in upper case, and a lookup that fails
 * gives null. Registering components also registers their classes by name.
 */
#include <halvane/controls/Registry.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "platform/controls/ClassTables.h"

namespace {

AnsiString Upper(AnsiString s) {
  // toupper is undefined for negative values, which a plain char above 127 may be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

struct TPalettePage {
  AnsiString Name;
  std::vector<const TClassInfo*> Classes;
};

// Class names, like resource names, are looked up without regard to case, as form files and
// resource tables treat them.
// A class registered on demand has its description made the first time it is looked up.
struct TClassEntry {
  const TClassInfo* Info = nullptr;
  const TClassInfo& (*Make)() = nullptr;
};

struct TRegistry {
  std::map<AnsiString, TClassEntry> Classes;
  std::vector<TPalettePage> Pages;
  std::map<AnsiString, std::vector<uint8_t>> Resources;
};

TRegistry& Registry() {
  static TRegistry registry;
  return registry;
}

}  // namespace

// Only the address is kept, so info must outlive its use here. A later registration of the same
// name replaces the earlier one.
void RegisterClass(const TClassInfo& info) { Registry().Classes[Upper(info.ClassName)] = {&info, nullptr}; }

void RegisterClassOnDemand(const AnsiString& className, const TClassInfo& (*make)()) {
  Registry().Classes[Upper(className)] = {nullptr, make};
}

const TClassInfo* FindClass(const AnsiString& className) {
  auto& classes = Registry().Classes;
  const auto found = classes.find(Upper(className));
  if (found == classes.end()) return nullptr;
  TClassEntry& entry = found->second;
  // Make runs once per registration, and its result is kept by address, so it must refer to a
  // lasting object. The entry stays valid even if Make registers more classes, because inserting
  // into a map moves no elements.
  if (!entry.Info) entry.Info = &entry.Make();
  return entry.Info;
}

void RegisterComponents(const AnsiString& page, const std::vector<const TClassInfo*>& classes) {
  auto& pages = Registry().Pages;
  // Page names are compared as written, without Upper.
  auto found = std::find_if(pages.begin(), pages.end(),
                            [&page](const TPalettePage& p) { return p.Name == page; });
  if (found == pages.end()) found = pages.insert(pages.end(), TPalettePage{page, {}});
  for (const TClassInfo* info : classes) {
    if (!info) continue;
    RegisterClass(*info);
    // A class registered again on the same page is listed once.
    if (std::find(found->Classes.begin(), found->Classes.end(), info) == found->Classes.end())
      found->Classes.push_back(info);
  }
}

std::vector<AnsiString> PalettePages() {
  std::vector<AnsiString> names;
  for (const TPalettePage& page : Registry().Pages) names.push_back(page.Name);
  return names;
}

std::vector<const TClassInfo*> PaletteClasses(const AnsiString& page) {
  for (const TPalettePage& p : Registry().Pages)
    if (p.Name == page) return p.Classes;
  return {};
}

void RegisterResource(const AnsiString& name, std::vector<uint8_t> bytes) {
  Registry().Resources[Upper(name)] = std::move(bytes);
}

const std::vector<uint8_t>* FindResource(const AnsiString& name) {
  const auto& resources = Registry().Resources;
  const auto found = resources.find(Upper(name));
  return found == resources.end() ? nullptr : &found->second;
}
