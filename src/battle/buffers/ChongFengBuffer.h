#pragma once

#include "battle/buffers/IBuffer.h"
#include "battle/vfx/HeldEffect.h"
#include "engine/time/Scope.h"

#include <vector>

namespace fc {

class ILevelService;
class SoldierUnit;

/// The cavalry charge. The rider steers as ever; the charge lets it pass through foot soldiers, makes it pick
/// a far enemy while ready, and hurts each enemy it brushes once.
class ChongFengBuffer : public IBuffer {
public:
    ChongFengBuffer(SoldierUnit& soliderUnit, ILevelService& levelService,
                    std::string_view bufferName = "ChongFeng");

    void Init() override;
    void Update(KDQuery& findQuery, float disToTarget, float deltaTime) override;
    void Shutdown() override;
    /// True while the next charge is ready, so false during one.
    bool IsActive() const override { return m_timer >= m_butterCD; }
    /// A charge has no damage or duration to renew.
    void UpdateBufferData(int, float) override {}

private:
    void StartChongFeng();
    void StopChongFeng();
    Routine StopChongFengSoon();
    bool HasRunItsCourse(const SoldierUnit& target) const;
    void Trample(KDQuery& findQuery);

    SoldierUnit& m_soldierUnit;
    ILevelService& m_levelService;
    const std::string_view m_bufferName;
    const int m_attack;
    const float m_butterCD;
    /// Since the last charge ended.
    float m_timer;
    bool m_inChongFeng = false;
    /// From the rider to its target when the charge began.
    Vec3 m_chongFengRot{0.0f};
    /// The indices of the units that this charge has hit.
    std::vector<int> m_currCollosionList;
    HeldEffect m_chongFengEffect;
    Scope m_delayedStops;
};

/// The knight's charge, which differs only in its looks.
class JingYingChongFengBuffer final : public ChongFengBuffer {
public:
    JingYingChongFengBuffer(SoldierUnit& soliderUnit, ILevelService& levelService)
        : ChongFengBuffer(soliderUnit, levelService, "JingYingChongFeng")
    {
    }
};

} // namespace fc
