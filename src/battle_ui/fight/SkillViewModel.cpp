/*
 * Filters the level's units down to local heroes that are not ghosts, in their existing order,
 * without checking whether they are alive.
 */
#include "battle_ui/fight/SkillViewModel.h"

#include "battle/units/SoldierUnit.h"

namespace fc {

SoldierUnitList SkillViewModel::GetHeroes() const
{
    SoldierUnitList heroes;
    for (const auto& unit : m_levelService.GetSoldierUnits()) {
        if (unit->local && unit->IsHero() && !unit->ghost)
            heroes.push_back(unit);
    }
    return heroes;
}

} // namespace fc
