// What a unit does in one frame: deciding, steering and animating.

#include "battle/units/SoldierUnit.h"

#include "battle/buffers/IBuffer.h"
#include "battle/models/GPUAnimationAsset.h"
#include "battle/skills/ISkill.h"
#include "battle/spatial/KDQuery.h"
#include "battle/vfx/VFXObjectPool.h"
#include "core/services/ILevelService.h"
#include "engine/crowd/CrowdSimulator.h"

namespace fc {
namespace {

constexpr int kLastTrialStage = 2;
constexpr float kTurnRate = 3.0f;
/// A unit closes in to this share of its reach, so that a target has to move a good way to escape it.
constexpr float kApproachShare = 0.75f;
/// Nearer to its goal than this, a unit shuffles into place without running.
constexpr float kRunDistance = 1.0f;
constexpr float kSpeedWhileStriking = 0.2f;
/// Those who shoot from farther than this make themselves thin, to let the ranks behind them through.
constexpr int kLongRange = 10;
constexpr float kThinRadius = 0.1f;
constexpr float kAttackDelayAfterSkill = 0.2f;
constexpr float kShrinkRate = 7.0f;
constexpr float kReliveTime = 1.0f;
/// So long may the crowd keep a boss from its target while another enemy stands within its reach.
constexpr float kMostHeldOffSeconds = 2.0f;

constexpr float kWalkSpeed = 6.0f;
constexpr float kWalkArrivalDistance = 0.1f;
/// Whoever has not arrived after so many frames is put there. A faster screen counts no more than
/// `kWalkFramesPerSecond` of them, or the whole army would jump the last stretch of the road.
constexpr float kMaxWalkFrames = 550;
constexpr float kWalkFramesPerSecond = 30;

struct Clip {
    int start;
    int frames;
    float speed;
};

Clip LoopingClipOf(const GPUAnimationAsset& asset, AIState state)
{
    if (state == AIState::Run)
        return {asset.runFrameStart, asset.runFrame, asset.runSpeed};
    if (state == AIState::Win)
        return {asset.winFrameStart, asset.winFrame, asset.winSpeed};
    return {asset.idleFrameStart, asset.idleFrame, asset.idleSpeed};
}

float PoseAt(const GPUAnimationAsset& asset, int clipStart, float frame)
{
    return (static_cast<float>(clipStart) + frame) / static_cast<float>(asset.animFrameSum);
}

bool IsStriking(AIState state)
{
    return state == AIState::Attack || state == AIState::Skill;
}

/// A rider rides through whoever stands in its way.
bool Charges(const SoldierProp& prop)
{
    return prop.buffer == SoldierBuffer::ChongFeng || prop.buffer == SoldierBuffer::JingYingChongFeng;
}

bool IsInReach(const SoldierUnit& unit, const SoldierUnit& other)
{
    return glm::distance(unit.soldierPos, other.soldierPos) <= static_cast<float>(unit.prop.attackRange);
}

} // namespace

void SoldierUnit::Update(float deltaTime, KDQuery& findQuery)
{
    UpdateAI(deltaTime, findQuery);
    UpdateState(deltaTime, findQuery);
    UpdateBuffer(deltaTime, findQuery);
}

void SoldierUnit::JoinCrowd(CrowdSimulator& crowdSim, int agentIndex)
{
    m_crowdSim = &crowdSim;
    agent = agentIndex;
}

void SoldierUnit::LeaveCrowd()
{
    m_crowdSim = nullptr;
    agent = kNoAgent;
}

void SoldierUnit::UpdateAI(float deltaTime, KDQuery& findQuery)
{
    if (!battle || currState == AIState::Death)
        return;

    const bool isWalkPending = m_levelService.IsAfterStageVictoryNeedMove();
    if (m_levelService.IsBattleOver()) {
        if (!isWalkPending || m_levelService.GetTrialIndex() > kLastTrialStage)
            GotoState(AIState::Win);
        return;
    }
    // An arrow can still be in the air when the march begins.
    if (isWalkPending && m_walk == Walk::Running && hp > 0) {
        UpdateAfterStageWalk(deltaTime);
        return;
    }

    if (!m_isDizziness)
        UpdateAvoidance(deltaTime);
    if (!target || target->hp <= 0)
        FindTarget(findQuery);
    else
        LeaveUnreachableTarget(findQuery, deltaTime);

    if (m_nextAttackTime > 0.0f)
        m_nextAttackTime -= deltaTime;
    m_nextSkillTime += deltaTime;
    if (m_buffer)
        m_buffer->Update(findQuery, m_goalDis, deltaTime);

    Decide(isWalkPending);
    if (target && currState != AIState::Idle && currState != AIState::Death &&
        target->soldierPos != soldierPos)
        TurnTowards(LookRotation(target->soldierPos - soldierPos), deltaTime);
}

void SoldierUnit::UpdateAfterStageWalk(float deltaTime)
{
    if (glm::distance(soldierPos, m_afterStageVictoryMovePos) <= kWalkArrivalDistance) {
        m_walk = Walk::Ended;
        m_walkFrames = 0;
        runSpeed = prop.runSpeed;
        return;
    }

    target = nullptr;
    m_goal = m_afterStageVictoryMovePos;
    m_walkFrames += std::min(deltaTime * kWalkFramesPerSecond, 1.0f);
    if (m_walkFrames > kMaxWalkFrames) {
        PlaceAt(m_goal);
        m_walkFrames = 0;
        m_goalDis = 0.0f;
    } else {
        runSpeed = kWalkSpeed;
        UpdateAvoidance(deltaTime);
    }
    TurnTowards(m_afterStageVictoryMoveRot, deltaTime);
}

void SoldierUnit::UpdateAvoidance(float deltaTime)
{
    if (!m_crowdSim)
        return;

    if (target) {
        const Vec3 away = soldierPos - target->soldierPos;
        const float distance = glm::length(away);
        const float standOff = static_cast<float>(prop.attackRange) * kApproachShare;
        m_goal = distance > standOff ? target->soldierPos + away * (standOff / distance) : soldierPos;
    }
    m_goalDis = glm::distance(soldierPos, m_goal);

    float maxSpeed = runSpeed;
    if (IsStriking(currState)) {
        m_goal = soldierPos;
        maxSpeed = kSpeedWhileStriking;
        if (prop.attackRange > kLongRange)
            m_crowdSim->SetRadius(agent, kThinRadius);
    } else {
        m_crowdSim->SetRadius(agent, radius);
    }
    m_crowdSim->SetTarget(agent, m_goal, std::min(m_goalDis, maxSpeed), maxSpeed);
    soldierPos = m_crowdSim->Advance(agent, deltaTime);
}

void SoldierUnit::FindTarget(KDQuery& findQuery)
{
    const bool wantsFarest =
        m_buffer ? m_buffer->IsActive() : prop.findTargetType == SoldierFindTargetType::Farest;
    if (wantsFarest) {
        target = m_levelService.GetSoliderUnit(findQuery.FarestPoint(!local, soldierPos));
        // Only a charge crosses the whole field for its target.
        if (!target || Charges(prop) || IsInReach(*this, *target))
            return;
    }
    target = m_levelService.GetSoliderUnit(findQuery.ClosestPoint(!local, soldierPos));
}

void SoldierUnit::LeaveUnreachableTarget(KDQuery& findQuery, float deltaTime)
{
    // A target is kept until it dies. But a boss fights alone: one that picked the archer behind a dwarf
    // would circle the dwarf for the rest of the fight. In a crowd nobody stands idle for long, and the
    // balance of those fights rests on kept targets. A charge rides through whoever is in its way.
    const bool isBoss = !local && m_levelService.GetBattleType() == BattleType::Boss;
    if (!isBoss || Charges(prop) || IsInReach(*this, *target)) {
        m_heldOffSeconds = 0.0f;
        return;
    }
    m_heldOffSeconds += deltaTime;
    if (m_heldOffSeconds < kMostHeldOffSeconds)
        return;
    m_heldOffSeconds = 0.0f;
    SoldierUnit* nearest = m_levelService.GetSoliderUnit(findQuery.ClosestPoint(!local, soldierPos));
    if (nearest && nearest->hp > 0 && IsInReach(*this, *nearest))
        target = nearest;
}

void SoldierUnit::Decide(bool isWalkPending)
{
    if (hp <= 0)
        return GotoState(AIState::Death);
    if (m_isDizziness || (isWalkPending && m_walk == Walk::Ended))
        return GotoState(AIState::Idle);
    if (!target || !IsInReach(*this, *target))
        return;
    if (m_skill && m_nextSkillTime >= m_skillCD && currState != AIState::Attack)
        return GotoState(AIState::Skill);
    if (m_nextAttackTime <= 0.0f && currState != AIState::Skill)
        GotoState(AIState::Attack);
}

void SoldierUnit::TurnTowards(Quat facing, float deltaTime)
{
    soldierRot = glm::normalize(glm::slerp(soldierRot, facing, std::min(deltaTime * kTurnRate, 1.0f)));
}

void SoldierUnit::PlaceAt(Vec3 position)
{
    soldierPos = position;
    if (m_crowdSim)
        m_crowdSim->SetPosition(agent, position);
}

void SoldierUnit::GotoState(AIState state)
{
    if (state == currState)
        return;
    currState = state;
    m_animFrame = 0.0f;
    m_hitPending = IsStriking(state);

    switch (state) {
    case AIState::Attack: m_nextAttackTime = m_attakSpeed; break;
    case AIState::Skill:
        m_nextSkillTime = 0.0f;
        m_nextAttackTime = m_attakSpeed + kAttackDelayAfterSkill;
        break;
    case AIState::Death: EnterDeath(); break;
    case AIState::Win:
        if (m_buffer)
            m_buffer->Shutdown();
        break;
    case AIState::Idle:
    case AIState::Run: break;
    }
}

void SoldierUnit::EnterDeath()
{
    if (m_crowdSim)
        m_crowdSim->SetLayer(agent, AvoidanceLayer::DeadAgent);
    m_levelService.OnDead(*this, local);

    if (autoRelive) {
        Run(DelayRelive());
        return;
    }
    if (m_buffer)
        m_buffer->Shutdown();
    RemoveAllBuffer();
}

Routine SoldierUnit::DelayRelive()
{
    co_await Seconds(kReliveTime);
    if (m_haveShutdown)
        co_return;

    if (m_crowdSim)
        m_crowdSim->SetLayer(agent, AvoidanceLayer::DefaultAgent);
    PlaceAt(oriSoliderPos);
    hp = prop.hp;
    GotoState(AIState::Idle);
    BounceBornAnim(0.0f);
}

void SoldierUnit::UpdateState(float deltaTime, KDQuery& findQuery)
{
    if (currState == AIState::Death) {
        if (m_animFrame < 1.0f) {
            m_animFrame += deltaTime * kShrinkRate;
            soldierScale = maxSize * std::max(1.0f - m_animFrame, 0.0f);
        }
        return;
    }
    if (IsStriking(currState) && PlayAttackClip(deltaTime, findQuery))
        return;
    if (currState != AIState::Win)
        GotoState(m_goalDis <= kRunDistance || m_isDizziness ? AIState::Idle : AIState::Run);
    PlayLoopingClip(deltaTime);
}

// Returns whether the clip is still playing.
bool SoldierUnit::PlayAttackClip(float deltaTime, KDQuery& findQuery)
{
    const bool isCasting = currState == AIState::Skill;
    const auto frames = static_cast<float>(animationAsset.attackFrame);
    m_animFrame += (isCasting ? m_skillAnimSpeed : m_attackAnimSpeed) * deltaTime;

    if (m_hitPending && m_animFrame / frames >= prop.attackTriggerPercent) {
        m_hitPending = false;
        AddEnergyPoint(isCasting);
        if (isCasting)
            m_skill->Cast(findQuery, m_goalDis);
        else
            Strike();
    }

    animV = PoseAt(animationAsset, animationAsset.attackFrameStart, std::min(m_animFrame, frames));
    return m_animFrame < frames;
}

void SoldierUnit::PlayLoopingClip(float deltaTime)
{
    const Clip clip = LoopingClipOf(animationAsset, currState);
    const auto frames = static_cast<float>(clip.frames);
    m_animFrame += clip.speed * deltaTime;
    if (m_animFrame >= frames)
        m_animFrame = std::fmod(m_animFrame, frames);
    animV = PoseAt(animationAsset, clip.start, m_animFrame);
}

void SoldierUnit::Strike()
{
    if (!target)
        return;
    if (prop.projectile.empty())
        target->TakeElementDamage(GetAttack(), elementAttr);
    else
        VFXObjectPool::instance->FireProjectile(prop.projectile, *this, target.Get(), Vec3(0.0f),
                                                m_levelService);
}

void SoldierUnit::SetAfterStageVictoryMoveTarget(Vec3 pos)
{
    if (m_walk == Walk::Ended)
        m_walk = Walk::NotStarted;
    m_afterStageVictoryMovePos = pos + localPos;
    m_afterStageVictoryMoveRot = soldierRot;
}

bool SoldierUnit::GetAfterStageVictoryMoveEnd()
{
    if (m_walk == Walk::NotStarted) {
        m_walk = Walk::Running;
        // Thin, so that nobody is kept from its place by those already standing.
        radius = kThinRadius;
    }
    return m_walk == Walk::Ended;
}

} // namespace fc
