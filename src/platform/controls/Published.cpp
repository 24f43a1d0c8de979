#include "platform/controls/Published.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameName(const AnsiString& a, const AnsiString& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
  std::vector<const TPropInfo*> all = Parent ? Parent->AllProperties() : std::vector<const TPropInfo*>{};
  // A property this class redeclares leaves its parent's place and takes this class's.
  std::erase_if(all, [this](const TPropInfo* inherited) {
    return std::any_of(Properties.begin(), Properties.end(),
                       [inherited](const TPropInfo& own) { return SameName(own.Name, inherited->Name); });
  });
  for (const TPropInfo& own : Properties) all.push_back(&own);
  return all;
}

const TPropInfo* TClassInfo::FindProperty(const AnsiString& name) const {
  for (const TClassInfo* info = this; info; info = info->Parent)
    for (const TPropInfo& property : info->Properties)
      if (SameName(property.Name, name)) return &property;
  return nullptr;
}
