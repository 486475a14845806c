/*
 * Drops a missile onto the place where the target stands at the moment of firing. `Hit` wounds
 * everyone around the end and hands each result of `Wound` to `AfterWound`, where the subclasses
 * add their buffers.
 */
#include "battle/projectiles/DroppingProjectiles.h"

#include "battle/units/SoldierUnit.h"

namespace fc {
namespace {

constexpr float kChillTime = 10.0f;

} // namespace

void DroppingProjectile::Fire(SoldierUnit& fireUnit, SoldierUnit* targetUnit, float radius, int damage)
{
    // No flight follows without a target, so the projectile returns itself here.
    if (!targetUnit)
        return GiveBack();
    Load(fireUnit, targetUnit, radius, damage);
    // Both ends are fixed now: with an offset of 8 it falls from 8 units above the target straight
    // down.
    FlyBetween(targetUnit->soldierPos + kUp * m_authored.yOffset, targetUnit->soldierPos, Path::Drop);
}

void DroppingProjectile::Hit()
{
    for (const int index : VictimsAroundEnd())
        AfterWound(Wound(index));
    PlayImpact();
}

void ProjectileShenHuo::AfterWound(SoldierUnit* survivor)
{
    const SoldierProp& prop = m_fireUnit->prop;
    if (survivor)
        survivor->AddBuffer(prop.ultimateSkillBuffer, prop.ultimateSkillBuffDamage,
                            prop.ultimateSkillBuffDuration);
}

void ProjectileHanBingJianYu::AfterWound(SoldierUnit*)
{
    if (m_targetUnit) {
        m_targetUnit->AddBuffer(SoldierBuffer::GongJiLiJiangDi, *m_fireUnit,
                                m_fireUnit->prop.ultimateSkillBuffDamage, kChillTime);
    }
}

} // namespace fc
