#pragma once

#include "battle/buffers/IBuffer.h"
#include "battle/vfx/HeldEffect.h"
#include "core/types/BattleTypes.h"

namespace fc {

class SoldierUnit;

/// A buffer that shows an effect on its unit for a time, and ends in the first update after that.
class TimedBuffer : public IBuffer {
public:
    void Init() final;
    void Update(KDQuery& findQuery, float disToTarget, float deltaTime) final;
    void Shutdown() final;
    bool IsActive() const final { return m_isActive; }
    void UpdateBufferData(int damage, float duration) override;

protected:
    TimedBuffer(SoldierBuffer kind, std::string_view bufferName, SoldierUnit& soldierUnit, float duration);

    virtual void OnStart() {}
    virtual void CountDown(float deltaTime) { m_duration -= deltaTime; }
    virtual void OnEnd() {}
    /// Whether another whole second has gone by; true once a frame at most.
    bool Tick(float deltaTime);

    SoldierUnit& m_soldierUnit;
    /// The time that is left.
    float m_duration;
    HeldEffect m_effect;
    /// Of the effect, above the unit's feet.
    float m_posY = 0.0f;

private:
    void FollowUnit();

    const SoldierBuffer m_kind;
    const std::string_view m_bufferName;
    float m_timer = 0.0f;
    bool m_isActive = false;
};

/// Invincibility.
class WuDi final : public TimedBuffer {
public:
    WuDi(SoldierUnit& soldierUnit, float duration);

private:
    void OnStart() override;
    void OnEnd() override;
};

/// Weakens the unit's attack by the percentage in the launcher's row.
class ReduceDamageBuffer final : public TimedBuffer {
public:
    ReduceDamageBuffer(SoldierUnit& soliderUnit, const SoldierUnit& launcherSoldierUnit, float duration);

    /// The share of its attack that the unit keeps.
    float GetReduceDamageValue() const { return m_remainingShare; }

private:
    const float m_remainingShare;
};

/// Stuns the unit.
class ParalysisBuffer final : public TimedBuffer {
public:
    ParalysisBuffer(SoldierUnit& soliderUnit, float duration);

private:
    void OnStart() override;
    void OnEnd() override;
};

/// Burns the unit once a second.
class CombustionBuffer final : public TimedBuffer {
public:
    CombustionBuffer(SoldierUnit& soliderUnit, int damage, float duration);

    void UpdateBufferData(int damage, float duration) override;

private:
    void CountDown(float deltaTime) override;

    int m_damage;
};

/// Holy light, which only shows. It runs out in whole seconds.
class ShengGuangBuffer final : public TimedBuffer {
public:
    ShengGuangBuffer(SoldierUnit& soliderUnit, float duration);

private:
    void OnStart() override;
    void CountDown(float deltaTime) override;
};

} // namespace fc
