#pragma once

#include "core/types/BattleTypes.h"

#include <string>
#include <string_view>

namespace fc {

struct SoldierProp;

/// The text keys of a hero's two skills.
struct RoleSkillContent {
    std::string_view skillName1;
    std::string_view skillName2;
    std::string_view skillExplainExplanation1;
    std::string_view skillExplainExplanation2; ///< a pattern, for `ElementLore::explainUltimate`
};

/// How the detail window speaks of an element and of its hero.
struct ElementLore {
    /// Null for a name that is no element's.
    static const ElementLore* Named(std::string_view atteributName);

    std::string_view atteributName;
    std::string_view nameKey;
    std::string_view color;

    /// The elements that take double damage from this one, and half.
    std::string_view strongAgainst;
    std::string_view weakAgainst;

    RoleSkillContent role;
    std::string (*explainUltimate)(std::string_view pattern, const SoldierProp& prop);
};

} // namespace fc
