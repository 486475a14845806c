#pragma once

#include "battle/skills/ISkill.h"
#include "engine/base/Math.h"

#include <string_view>

namespace fc {

class ILevelService;
class SoldierUnit;

/// The caster, and the moves that several skills are made of.
class Skill : public ISkill {
public:
    Skill(SoldierUnit& caster, ILevelService& levelService);

protected:
    /// Drops the projectile of that name on a victim, if there is one.
    void Drop(std::string_view name, SoldierUnit* victim, float radius, int damage) const;
    /// Shoots three projectiles of that name: one towards the caster's target and one to either side.
    void FireFan(std::string_view name, float reach) const;
    void Show(std::string_view name, Vec3 pos, float delayTime, float stopTime) const;

    SoldierUnit& m_soldierUnit;
    ILevelService& m_levelService;
    /// The caster's area damage as it was created: a weakened attack does not reach its skills.
    const int m_splashDamage;
};

} // namespace fc
