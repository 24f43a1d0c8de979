/*
 * Gathers a class's published properties along its chain of parents, inherited ones first, or
 * finds one by name from the class upwards; either way a redeclared property hides its parent's.
 */
#include <halvane/controls/Published.h>

#include <algorithm>

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
  std::vector<const TPropInfo*> all = Parent ? Parent->AllProperties() : std::vector<const TPropInfo*>{};
  // A property this class redeclares leaves its parent's place and takes this class's.
  std::erase_if(all, [this](const TPropInfo* inherited) {
    return std::any_of(Properties.begin(), Properties.end(),
                       [inherited](const TPropInfo& own) { return SameText(own.Name, inherited->Name); });
  });
  // The list points into the class tables themselves, so it holds only while they stay unchanged.
  for (const TPropInfo& own : Properties) all.push_back(&own);
  return all;
}

const TPropInfo* TClassInfo::FindProperty(const AnsiString& name) const {
  for (const TClassInfo* info = this; info; info = info->Parent)
    for (const TPropInfo& property : info->Properties)
      if (SameText(property.Name, name)) return &property;
  return nullptr;
}
