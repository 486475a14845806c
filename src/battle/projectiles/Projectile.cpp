/*
 * Carries a pooled effect from a start to an end point and strikes when it gets there. After Reset
 * has bound an effect, the firing code loads the shot and then starts the flight; both ways of
 * starting end in TakeOff, which fixes the path that Update advances. Once progress passes 1,
 * Update strikes and hands the effect back. m_path doubles as the flag for being in flight: while
 * it is empty, Update does nothing. Victims are sought and wounded through levelService, so it
 * must be set before a hit needs it.
 */
#include "battle/projectiles/Projectile.h"

#include "battle/spatial/KDQuery.h"
#include "battle/units/SoldierUnit.h"
#include "battle/vfx/VFXObjectPool.h"
#include "core/services/ILevelService.h"
#include "engine/Engine.h"
#include "engine/scene/Camera.h"

namespace fc {
namespace {

constexpr float kShortestPath = 0.1f;
constexpr float kShortestFlightTime = 0.1f;
constexpr float kLongestHeadStart = 0.9f;
constexpr float kFixedHeadStart = 0.1f;
/// How high an arc's control point is, for each unit of its length.
constexpr float kArcHeight = 0.4f;
constexpr float kImpactTime = 1.0f;

} // namespace

void Projectile::Reset(EffectHandle effect)
{
    m_effect = effect;
    m_path.reset();
}

void Projectile::Launch(SoldierUnit&, SoldierUnit*, Vec3) {}

void Projectile::Load(SoldierUnit& fireUnit, SoldierUnit* targetUnit, float radius, int damage)
{
    m_fireUnit = fireUnit;
    m_targetUnit = targetUnit;
    m_element = fireUnit.elementAttr;
    m_local = fireUnit.local;
    m_radius = radius;
    m_damage = damage;
}

void Projectile::FlyAtTarget(Path path)
{
    if (!m_targetUnit)
        return GiveBack();
    const Vec3 start = m_fireUnit->soldierPos + kUp * m_authored.yStartOffset;
    const Vec3 end = m_targetUnit->soldierPos + kUp * m_authored.yEndOffset;
    const float length = std::max(kShortestPath, glm::distance(start, end));
    // An offset of 1 on a path of 4 starts at 0.25. The upper limit leaves a last tenth to fly
    // when the target is nearer than the offset.
    const float headStart = std::clamp(m_authored.fireOffset / length, 0.0f, kLongestHeadStart);
    TakeOff(start, end, path, m_authored.speed / length, headStart);
}

void Projectile::FlyBetween(Vec3 start, Vec3 end, Path path)
{
    // A path of 10 at speed 20 takes 0.5 seconds, so progress grows by 2 a second. The lower limit
    // keeps the division below finite when both points coincide.
    const float flightTime = std::max(kShortestFlightTime, glm::distance(start, end) / m_authored.speed);
    TakeOff(start, end, path, 1.0f / flightTime, kFixedHeadStart);
}

void Projectile::TakeOff(Vec3 start, Vec3 end, Path path, float timeScale, float progress)
{
    m_path = path;
    m_projectileStart = start;
    // The curve rises only half as high as its control point: a level path of 10 lifts this point
    // by 4 and the missile by 2 at mid-flight.
    m_projectileMiddle = (start + end) * 0.5f + kUp * (kArcHeight * glm::distance(start, end));
    m_projectileEnd = end;
    m_timeScale = timeScale;
    m_progress = progress;

    Effect& effect = GetEffect();
    // The effect must stand at the start before MoveAlongPath runs, because the first facing comes
    // from the movement since this position.
    effect.origin = effect.position = start;
    MoveAlongPath();
}

void Projectile::FollowTarget()
{
    // Only the end moves. The time scale stays as fired, so a target that runs away is still
    // reached on time, by a faster missile.
    if (m_targetUnit)
        m_projectileEnd = m_targetUnit->soldierPos + kUp * m_authored.yEndOffset;
}

void Projectile::Update(float deltaTime)
{
    if (!m_path)
        return;
    m_progress += deltaTime * m_timeScale;
    if (m_progress <= 1.0f)
        return MoveAlongPath();

    // Given back last: the pool may hand this object's place to the impact effect.
    Hit();
    GiveBack();
}

void Projectile::MoveAlongPath()
{
    const Vec3 position =
        m_path == Path::Arc ? glm::mix(glm::mix(m_projectileStart, m_projectileMiddle, m_progress),
                                       glm::mix(m_projectileMiddle, m_projectileEnd, m_progress), m_progress)
                            : glm::mix(m_projectileStart, m_projectileEnd, m_progress);
    Effect& effect = GetEffect();
    // Without movement there is no direction to face, so the old rotation stays. A drop keeps its
    // rotation throughout.
    if (m_path != Path::Drop && position != effect.position)
        effect.rotation = FacingAlong(position - effect.position);
    effect.position = position;
}

Quat Projectile::FacingAlong(Vec3 movement) const
{
    const Camera* camera = m_authored.alignView ? m_pool.GetEngine().scene.mainCamera.Get() : nullptr;
    if (!camera)
        return LookRotation(movement);

    const Vec3 forward = glm::normalize(movement);
    const Vec3 view = camera->GetNode().WorldRotation() * kForward;
    // The cross product's length is the sine of the angle between the two; near zero, the view
    // cannot serve as an up axis.
    const bool fliesAlongView = glm::length(glm::cross(view, forward)) < 1e-3f;
    return fliesAlongView ? LookRotation(movement) : glm::quatLookAtLH(forward, view);
}

bool Projectile::IsShooterFighting() const
{
    // A new set-up may have started another fight meanwhile, which is no business of this missile's.
    return m_fireUnit && !m_fireUnit->IsShutdown() && !levelService->IsBattleOver();
}

std::span<const int> Projectile::Capped(std::span<const int> victims) const
{
    // A negative limit counts as 0. With 5 victims and a limit of 3, the first 3 in the query's
    // order are kept.
    return victims.first(std::min<std::size_t>(victims.size(), std::max(m_authored.maxDamageNum, 0)));
}

std::span<const int> Projectile::VictimsAroundEnd() const
{
    if (!IsShooterFighting() || m_radius <= 0.0f)
        return {};
    return Capped(levelService->GetFindQuery().Radius(!m_local, m_projectileEnd, m_radius));
}

std::span<const int> Projectile::VictimsAlongPath() const
{
    if (!IsShooterFighting())
        return {};
    return Capped(
        levelService->GetFindQuery().LineCheck(!m_local, m_projectileStart, m_projectileEnd, m_radius));
}

SoldierUnit* Projectile::Wound(int index) const
{
    levelService->Damage(index, m_damage, m_element);
    SoldierUnit* victim = levelService->GetSoliderUnit(index);
    return victim && victim->hp > 0 ? victim : nullptr;
}

void Projectile::WoundTarget() const
{
    if (m_targetUnit)
        m_targetUnit->TakeElementDamage(m_damage, m_element);
}

void Projectile::PlayImpact() const
{
    m_pool.Play(m_authored.boomVFX, m_projectileEnd, kImpactTime, 0.0f, m_local);
}

Effect& Projectile::GetEffect() const
{
    return *m_pool.Find(m_effect);
}

void Projectile::GiveBack()
{
    m_path.reset();
    m_pool.Release(m_effect);
}

} // namespace fc
