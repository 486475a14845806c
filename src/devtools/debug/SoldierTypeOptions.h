#pragma once

#include "core/types/SoldierType.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Dropdown.h"

namespace fc {

/// Fills a drop-down list with the soldier types, under the names that their data files have.
inline void ListSoldierTypes(Dropdown& list)
{
    std::vector<std::string> names;
    for (const SoldierType type : kSoldierTypes)
        names.emplace_back(NameOf(type));
    list.SetOptions(std::move(names));
}

inline SoldierType ChosenSoldierType(const Dropdown& list)
{
    return static_cast<SoldierType>(list.Value() + 1);
}

} // namespace fc
