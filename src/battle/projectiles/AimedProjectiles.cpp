/*
 * Fires the missiles of ordinary attacks. `Launch` takes the damage from the firing unit and
 * passes it to `Fire`, which loads the shot. Homing missiles and the stone then fly and do their
 * harm in `Hit`, the first to their target alone and the second to everyone around its end.
 * Lightning has no flight and wounds within `Fire`.
 */
#include "battle/projectiles/AimedProjectiles.h"

#include "battle/units/SoldierUnit.h"
#include "battle/vfx/VFXObjectPool.h"

namespace fc {

void HomingProjectile::Fire(SoldierUnit& fireUnit, SoldierUnit* targetUnit, int damage)
{
    Load(fireUnit, targetUnit, 0.0f, damage);
    FlyAtTarget(GetPath());
}

void HomingProjectile::Launch(SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3)
{
    Fire(fireUnit, targetUnit, fireUnit.GetAttack());
}

void HomingProjectile::Update(float deltaTime)
{
    // Comes before the base update, so that the flight uses this frame's aim.
    FollowTarget();
    Projectile::Update(deltaTime);
}

void HomingProjectile::Hit()
{
    WoundTarget();
    PlayImpact();
}

void ProjectileTouShiChe::Fire(SoldierUnit& fireUnit, SoldierUnit* targetUnit, float radius, int damage)
{
    Load(fireUnit, targetUnit, radius, damage);
    FlyAtTarget(Path::Arc);
}

void ProjectileTouShiChe::Launch(SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3)
{
    Fire(fireUnit, targetUnit, fireUnit.prop.splashRadius, fireUnit.GetSplashDamage());
}

void ProjectileTouShiChe::Hit()
{
    for (const int index : VictimsAroundEnd())
        Wound(index);
    PlayImpact();
}

void ProjectileShanDian::Fire(SoldierUnit& fireUnit, SoldierUnit* targetUnit, int damage)
{
    // Comes before the check for a target, so the effect goes back to the pool after its duration
    // even when there is nobody to strike.
    m_pool.ReleaseDelay(m_effect, m_authored.duration, 0.0f);
    if (!targetUnit)
        return;
    GetEffect().position = targetUnit->soldierPos;
    // `WoundTarget` takes no arguments and relies on the target and damage stored here.
    Load(fireUnit, targetUnit, 0.0f, damage);
    WoundTarget();
}

void ProjectileShanDian::Launch(SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3)
{
    Fire(fireUnit, targetUnit, fireUnit.GetAttack());
}

} // namespace fc
