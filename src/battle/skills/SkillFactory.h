#pragma once

#include "battle/skills/ISkill.h"
#include "core/types/BattleTypes.h"

#include <memory>

namespace fc {

class ILevelService;
class SoldierUnit;

/// Null for `None` and for a number that names no skill.
std::unique_ptr<ISkill> CreateSkill(SoldierSkill skill, SoldierUnit& soliderUnit,
                                    ILevelService& levelService);

} // namespace fc
