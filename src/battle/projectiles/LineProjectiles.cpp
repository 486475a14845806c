/*
 * Launch chooses an end point, half width and damage for a straight shot, Fire loads them and
 * starts the flight, and Hit later wounds the victims found along the path.
 */
#include "battle/projectiles/LineProjectiles.h"

#include "battle/units/SoldierUnit.h"

namespace fc {
namespace {

constexpr float kRaidHalfWidth = 1.2f;

} // namespace

void LineProjectile::Fire(SoldierUnit& fireUnit, Vec3 endPos, float radius, int damage)
{
    Load(fireUnit, nullptr, radius, damage);
    FlyBetween(fireUnit.soldierPos + kUp * m_authored.yStartOffset, endPos + kUp * m_authored.yEndOffset,
               Path::Straight);
}

void ProjectileNuChe::Launch(SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3 endPos)
{
    // Only the direction to the target counts. With an attack range of 8, a target 3 away is
    // passed by 5; without a target the given endPos stands.
    if (targetUnit)
        endPos = fireUnit.soldierPos +
                 fireUnit.DirectionTo(*targetUnit) * static_cast<float>(fireUnit.prop.attackRange);
    Fire(fireUnit, endPos, fireUnit.prop.splashRadius, fireUnit.GetSplashDamage());
}

void ProjectileNuChe::Hit()
{
    for (const int index : VictimsAlongPath())
        Wound(index);
}

void ProjectileLeiDianTuXi::Launch(SoldierUnit& fireUnit, SoldierUnit*, Vec3 endPos)
{
    Fire(fireUnit, endPos, kRaidHalfWidth, fireUnit.prop.ultimateSkillDamage);
}

void ProjectileLeiDianTuXi::Hit()
{
    for (const int index : VictimsAlongPath()) {
        const SoldierProp& prop = m_fireUnit->prop;
        // Null means that the victim did not survive, so the buffer goes only to units still
        // alive.
        if (SoldierUnit* survivor = Wound(index)) {
            survivor->AddBuffer(SoldierBuffer::Paralysis, *m_fireUnit, prop.ultimateSkillBuffDamage,
                                prop.ultimateSkillBuffDuration);
        }
    }
}

} // namespace fc
