/*
 * Builds the object for a buffer kind; one overload takes the level service and a damage figure,
 * the other the launching unit. The caller owns the result, has to test it for null and must call
 * `Init`, since nothing starts here.
 */
#include "battle/buffers/BufferFactory.h"

#include "battle/buffers/ChongFengBuffer.h"
#include "battle/buffers/TimedBuffers.h"

namespace fc {

std::unique_ptr<IBuffer> CreateBuffer(SoldierBuffer buffer, SoldierUnit& soliderUnit,
                                      ILevelService& levelService, float duration, int damager)
{
    // The two charges ignore `duration` and `damager`: their cooldown comes from the unit's own
    // row, and they end by the target's position or loss.
    switch (buffer) {
    case SoldierBuffer::ChongFeng: return std::make_unique<ChongFengBuffer>(soliderUnit, levelService);
    case SoldierBuffer::JingYingChongFeng:
        return std::make_unique<JingYingChongFengBuffer>(soliderUnit, levelService);
    case SoldierBuffer::WuDi: return std::make_unique<WuDi>(soliderUnit, duration);
    case SoldierBuffer::RanShao: return std::make_unique<CombustionBuffer>(soliderUnit, damager, duration);
    case SoldierBuffer::ShengGuang: return std::make_unique<ShengGuangBuffer>(soliderUnit, duration);
    default: return nullptr;
    }
}

std::unique_ptr<IBuffer> CreateBuffer(SoldierBuffer buffer, SoldierUnit& soliderUnit,
                                      const SoldierUnit& launcherSoldierUnit, float duration)
{
    switch (buffer) {
    case SoldierBuffer::Paralysis: return std::make_unique<ParalysisBuffer>(soliderUnit, duration);
    case SoldierBuffer::GongJiLiJiangDi:
        return std::make_unique<ReduceDamageBuffer>(soliderUnit, launcherSoldierUnit, duration);
    default: return nullptr;
    }
}

} // namespace fc
