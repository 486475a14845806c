/*
 * Runs a charge as two alternating phases. While waiting, `Update` fills a cooldown timer and
 * starts a charge once the unit runs towards a target with the timer full. While charging, it
 * damages the enemies around the rider each frame until the target is within reach, no longer
 * ahead, or has been gone for a short time. Ending a charge only drops the flag and the effect, so
 * the same object goes on to the next one.
 */
#include "battle/buffers/ChongFengBuffer.h"

#include "battle/spatial/KDQuery.h"
#include "battle/units/SoldierUnit.h"
#include "core/services/ILevelService.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace fc {
namespace {

constexpr float kDefaultCooldown = 2.0f;
/// The target is no longer ahead once the product of the way to it and the charge's falls below this.
constexpr float kLeastAlignment = 0.85f;
/// How long a rider charges on after losing its target.
constexpr float kOverrunTime = 0.5f;
constexpr std::size_t kUsualVictims = 64;

} // namespace

// The timer starts full, so the first charge needs no wait. A `skillCD` of zero or less falls back
// to the default cooldown.
ChongFengBuffer::ChongFengBuffer(SoldierUnit& soliderUnit, ILevelService& levelService,
                                 std::string_view bufferName)
    : m_soldierUnit(soliderUnit), m_levelService(levelService), m_bufferName(bufferName),
      m_attack(soliderUnit.GetSplashDamage()),
      m_butterCD(soliderUnit.prop.skillCD > 0.0f ? soliderUnit.prop.skillCD : kDefaultCooldown),
      m_timer(m_butterCD), m_delayedStops(soliderUnit.GetScheduler())
{
    m_currCollosionList.reserve(kUsualVictims);
}

// The layers belong to the unit from here on, not to a single charge: nothing in this class puts
// them back.
void ChongFengBuffer::Init()
{
    m_soldierUnit.layer = AvoidanceLayer::QiBingAgent;
    m_soldierUnit.collidesWith = AvoidanceLayer::DefaultObstacle | AvoidanceLayer::QiBingAgent;
}

void ChongFengBuffer::Update(KDQuery& findQuery, float, float deltaTime)
{
    const SoldierUnit* target = m_soldierUnit.target.Get();
    if (!m_inChongFeng) {
        // Time counts only between charges. `StartChongFeng` zeroes the timer and it stays there
        // until the charge ends, which also keeps `IsActive` false meanwhile.
        m_timer += deltaTime;
        if (m_soldierUnit.currState != AIState::Run || !target || !IsActive())
            return;
        StartChongFeng();
    }

    // Without a living target the rider still tramples until the delayed stop comes. A charge that
    // has run its course returns at once and hurts nobody in that frame.
    if (!target || target->hp <= 0)
        m_delayedStops.Run(StopChongFengSoon());
    else if (HasRunItsCourse(*target))
        return StopChongFeng();

    Trample(findQuery);
    m_chongFengEffect.Place(m_soldierUnit.soldierPos, m_soldierUnit.soldierRot);
}

void ChongFengBuffer::StartChongFeng()
{
    Log::Debug("***StartChongFeng 开始冲锋！！！");
    m_timer = 0.0f;
    m_inChongFeng = true;
    m_currCollosionList.clear();
    m_chongFengRot = m_soldierUnit.target->soldierPos - m_soldierUnit.soldierPos;
    m_chongFengEffect.Take(m_bufferName, m_soldierUnit.local);
}

bool ChongFengBuffer::HasRunItsCourse(const SoldierUnit& target) const
{
    const SoldierProp& prop = m_soldierUnit.prop;
    const Vec3 way = target.soldierPos - m_soldierUnit.soldierPos;
    // With a splash radius of 1.5 and an attack range of 2, the charge ends at a distance of 3.5
    // or less.
    if (glm::length(way) <= prop.splashRadius + static_cast<float>(prop.attackRange))
        return true;
    // A zero direction would make the product 0 and end the charge at once, so it is left out of
    // the test.
    return m_chongFengRot != Vec3(0.0f) && glm::dot(way, m_chongFengRot) < kLeastAlignment;
}

void ChongFengBuffer::Trample(KDQuery& findQuery)
{
    const SoldierUnit& rider = m_soldierUnit;
    for (const int index : findQuery.Radius(!rider.local, rider.soldierPos, rider.prop.splashRadius)) {
        // The query finds the same enemy again in later frames; the list, emptied at each start,
        // limits it to one blow per charge.
        if (std::ranges::find(m_currCollosionList, index) != m_currCollosionList.end())
            continue;
        m_currCollosionList.push_back(index);
        m_levelService.Damage(index, m_attack, rider.elementAttr);
    }
}

Routine ChongFengBuffer::StopChongFengSoon()
{
    co_await RealSeconds(kOverrunTime);
    StopChongFeng();
}

void ChongFengBuffer::StopChongFeng()
{
    Log::Debug("***StopChongFeng 结束冲锋！！！");
    Shutdown();
}

void ChongFengBuffer::Shutdown()
{
    m_inChongFeng = false;
    m_chongFengEffect.Release();
}

} // namespace fc
