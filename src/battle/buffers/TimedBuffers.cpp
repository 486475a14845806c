/*
 * Gives the timed buffers one life cycle: `Init` shows the effect, `Update` counts down and keeps
 * the effect on the unit, and `Shutdown` undoes both. The kinds differ only in the hooks
 * `OnStart`, `CountDown` and `OnEnd` and in what a renewal replaces.
 */
#include "battle/buffers/TimedBuffers.h"

#include "battle/units/SoldierUnit.h"

namespace fc {

TimedBuffer::TimedBuffer(SoldierBuffer kind, std::string_view bufferName, SoldierUnit& soldierUnit,
                         float duration)
    : m_soldierUnit(soldierUnit), m_duration(duration), m_kind(kind), m_bufferName(bufferName)
{
}

void TimedBuffer::Init()
{
    m_isActive = true;
    m_effect.Take(m_bufferName, m_soldierUnit.local);
    // The order matters: `OnStart` may replace this scale or set `m_posY`, and `FollowUnit` then
    // places the effect with the final height.
    m_effect.SetScale(m_soldierUnit.maxSize);
    OnStart();
    FollowUnit();
}

void TimedBuffer::Update(KDQuery&, float, float deltaTime)
{
    // The check comes before the countdown, so a buffer that runs out in this frame ends in the
    // next, and a renewal in between keeps it going.
    if (m_duration <= 0.0f)
        return Shutdown();
    CountDown(deltaTime);
    FollowUnit();
}

void TimedBuffer::Shutdown()
{
    // The flag makes a second call do nothing, even one made from within `RemoveBuffer`. That call
    // has to leave this object alive, since the effect and `OnEnd` still follow.
    if (!m_isActive)
        return;
    m_isActive = false;
    m_duration = 0.0f;
    m_soldierUnit.RemoveBuffer(m_kind);
    m_effect.Release();
    OnEnd();
}

void TimedBuffer::UpdateBufferData(int, float duration)
{
    // The new time replaces what is left and is not added to it: with 5 seconds left, a renewal of
    // 3 leaves 3.
    m_duration = duration;
}

bool TimedBuffer::Tick(float deltaTime)
{
    m_timer += deltaTime;
    if (m_timer < 1.0f)
        return false;
    // Keeps the remainder, so no time is lost: 0.75 plus a frame of 0.5 gives true and leaves
    // 0.25.
    m_timer -= 1.0f;
    return true;
}

void TimedBuffer::FollowUnit()
{
    m_effect.Place(m_soldierUnit.soldierPos + kUp * m_posY, m_soldierUnit.soldierRot);
}

WuDi::WuDi(SoldierUnit& soldierUnit, float duration)
    : TimedBuffer(SoldierBuffer::WuDi, "WuDi", soldierUnit, duration)
{
}

void WuDi::OnStart()
{
    m_soldierUnit.isInvincible = true;
}

void WuDi::OnEnd()
{
    m_soldierUnit.isInvincible = false;
}

// A percentage of 30 leaves a share of 0.7, and 120 is held at 0. The launcher is read only here,
// so it need not outlive the buffer.
ReduceDamageBuffer::ReduceDamageBuffer(SoldierUnit& soliderUnit, const SoldierUnit& launcherSoldierUnit,
                                       float duration)
    : TimedBuffer(SoldierBuffer::GongJiLiJiangDi, "debuff", soliderUnit, duration),
      // Past a hundred percent the unit's blows would heal.
      m_remainingShare(
          std::max(100.0f - static_cast<float>(launcherSoldierUnit.prop.ultimateSkillBuffDamage), 0.0f) /
          100.0f)
{
}

ParalysisBuffer::ParalysisBuffer(SoldierUnit& soliderUnit, float duration)
    : TimedBuffer(SoldierBuffer::Paralysis, "xuanyun", soliderUnit, duration)
{
}

void ParalysisBuffer::OnStart()
{
    m_posY = m_soldierUnit.MarkHeight();
    m_soldierUnit.SetDizziness(true);
}

void ParalysisBuffer::OnEnd()
{
    m_soldierUnit.SetDizziness(false);
}

CombustionBuffer::CombustionBuffer(SoldierUnit& soliderUnit, int damage, float duration)
    : TimedBuffer(SoldierBuffer::RanShao, "dianran", soliderUnit, duration), m_damage(damage)
{
}

void CombustionBuffer::UpdateBufferData(int damage, float duration)
{
    m_damage = damage;
    m_duration = duration;
}

void CombustionBuffer::CountDown(float deltaTime)
{
    // The time shrinks every frame but the damage falls on whole seconds. In frames of 0.25, a
    // burn of 3 seconds hurts three times, the last time in the frame that brings it to 0.
    m_duration -= deltaTime;
    if (Tick(deltaTime))
        m_soldierUnit.Damage(m_damage, ElementAttr::None);
}

ShengGuangBuffer::ShengGuangBuffer(SoldierUnit& soliderUnit, float duration)
    : TimedBuffer(SoldierBuffer::ShengGuang, "ShengGuang", soliderUnit, duration)
{
}

void ShengGuangBuffer::OnStart()
{
    // The same beam on a boss as on a foot soldier.
    m_effect.SetScale(Vec3(1.0f));
}

void ShengGuangBuffer::CountDown(float deltaTime)
{
    // Only whole seconds are taken off, so 2.5 goes to 1.5, 0.5 and -0.5, and the light lasts
    // three seconds.
    if (Tick(deltaTime))
        m_duration -= 1.0f;
}

} // namespace fc
