#pragma once

#include "core/types/SoldierType.h"

#include <string>

namespace fc {

/// How a soldier type appears on cards.
struct SoldierNameAndIcon {
    SoldierType soldierType = SoldierType::None;
    std::string nameStr{}; ///< a key of the localisation table
    std::string icon{};    ///< a sprite
    int quality = 0;       ///< the card's frame: 0 common, 1 elite, 2 hero
};

/// The sprites of a hero's ordinary skill, ultimate skill and element.
struct SoldierHeroSkill {
    SoldierType soldierType = SoldierType::None;
    std::string HeroOneImage{};
    std::string HeroTwoImage{};
    std::string AttributeImage{};
    std::string AtteributName{}; ///< the element: "火", "水", "电", "光" or "暗"
};

} // namespace fc
