/*
 * Holds the moves that skills share, all of them played through the one VFXObjectPool instance.
 * Drop and FireFan launch projectiles and hand them the level service, while Show only plays an
 * effect.
 */
#include "battle/skills/Skill.h"

#include "battle/projectiles/DroppingProjectiles.h"
#include "battle/units/SoldierUnit.h"
#include "battle/vfx/VFXObjectPool.h"

namespace fc {
namespace {

constexpr float kFanDegrees = 25.0f;

} // namespace

Skill::Skill(SoldierUnit& caster, ILevelService& levelService)
    : m_soldierUnit(caster), m_levelService(levelService), m_splashDamage(caster.GetSplashDamage())
{
}

void Skill::Drop(std::string_view name, SoldierUnit* victim, float radius, int damage) const
{
    VFXObjectPool& effects = *VFXObjectPool::instance;
    const EffectHandle effect = effects.Create(name, m_soldierUnit.soldierPos, m_soldierUnit.local);
    // Null both when the effect has no projectile and when it has one of another kind. The effect
    // is then released, since nothing would fire it.
    auto* projectile = dynamic_cast<DroppingProjectile*>(effects.FindProjectile(effect));
    if (!projectile)
        return effects.Release(effect);
    projectile->levelService = &m_levelService;
    projectile->Fire(m_soldierUnit, victim, radius, damage);
}

void Skill::FireFan(std::string_view name, float reach) const
{
    if (!m_soldierUnit.target)
        return;
    const Vec3 ahead = m_soldierUnit.DirectionTo(*m_soldierUnit.target) * reach;
    // Turns about the vertical axis by 0, 12.5 and -12.5 degrees, so the outer two are 25 degrees
    // apart.
    for (const float degrees : {0.0f, kFanDegrees / 2, -kFanDegrees / 2}) {
        const Vec3 end = m_soldierUnit.soldierPos + FromEuler({0.0f, degrees, 0.0f}) * ahead;
        // No victim is passed, only an end point: the target does no more than set the direction.
        VFXObjectPool::instance->FireProjectile(name, m_soldierUnit, nullptr, end, m_levelService);
    }
}

void Skill::Show(std::string_view name, Vec3 pos, float delayTime, float stopTime) const
{
    VFXObjectPool::instance->Play(name, pos, delayTime, stopTime, m_soldierUnit.local);
}

} // namespace fc
