#pragma once

#include "battle/units/AvoidanceLayer.h"
#include "battle/units/BattleModifiers.h"
#include "core/data/SoldierProp.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Scope.h"

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>

namespace fc {

class CrowdSimulator;
class IBuffer;
class ILevelService;
class ISkill;
class KDQuery;
struct ActiveSkillMessage;
struct GPUAnimationAsset;

enum class AIState { Idle, Run, Attack, Skill, Death, Win };

/// One soldier of either side. It has no scene node: the battle loop advances it, and it is drawn from its
/// pose and `animV`. Whatever must remember a unit beyond the frame holds a `Ref` to it.
class SoldierUnit : public Scope, public Tracked {
public:
    static constexpr int kNoAgent = -1;

    /// Refers to the service, the statistics row and the asset, which all outlive it.
    SoldierUnit(ILevelService& levelService, Scheduler& scheduler, bool tmp, Vec3 size,
                const SoldierProp& prop, const GPUAnimationAsset& animationAsset, bool local, int killCoin,
                int slot);
    ~SoldierUnit();

    /// One frame: decisions and steering, then the animation with its hit, then the applied buffers.
    void Update(float deltaTime, KDQuery& findQuery);
    /// Ends its buffers and its interest in the world. Comes before the unit is dropped; harmless twice.
    void Shutdown();
    bool IsShutdown() const { return m_haveShutdown; }

    bool IsHero() const { return IsHeroType(type); }
    Vec3 decalShadowPos() const;
    /// Of length 1; its own heading when the two stand on one spot.
    Vec3 DirectionTo(const SoldierUnit& other) const;
    /// How far above its feet a mark floats: the taunt, the stars of a stun.
    float MarkHeight() const;

    /// The wheel's bonuses, the level's strength and the help factor, in that order, at the start of the
    /// unit's first fight. A trial survivor keeps them, and its wounds, on the next stage, and takes only
    /// what the wheel between the stages added.
    void ApplyBattleModifiers(const BattleModifiers& modifiers);
    void ApplySpinBuff(const BattleModifiers& modifiers);
    void AddLevelStrength(float hpBuff, float attackBuff);
    void ApplyFailHelp(float failHelp);
    /// Seconds between two blows, and between two casts, after the wheel's bonuses.
    float AttackInterval() const { return m_attakSpeed; }
    float SkillCooldown() const { return m_skillCD; }

    /// Steers with that agent from now on, until `LeaveCrowd`.
    void JoinCrowd(CrowdSimulator& crowdSim, int agentIndex);
    void LeaveCrowd();

    /// `attackerElement` only chooses a hero's note: the caller has applied the element factor.
    void Damage(int damage, ElementAttr attackerElement);
    /// A blow from someone of that element, with the element factor still to be applied.
    void TakeElementDamage(int damage, ElementAttr attackerElement);
    void BloodReturn(int value);
    void Kill() { hp = 0; }
    /// The attack of its row, lowered while it is weakened.
    int GetAttack() const;
    /// What its area attacks deal.
    int GetSplashDamage() const;
    void AddEnergyPoint(bool isDouble);

    /// Starts a charge, invincibility, burning or holy light, or refreshes the one it holds.
    void AddBuffer(SoldierBuffer bufferType, int damage, float duration);
    /// Likewise for the kinds that come from an enemy: the weakened attack and the paralysis.
    void AddBuffer(SoldierBuffer bufferType, const SoldierUnit& launcherSoldierUnit, int damage,
                   float duration);
    /// Forgets the buffer without shutting it down. Buffers call it as they end.
    void RemoveBuffer(SoldierBuffer bufferType);
    void RemoveAllBuffer();
    bool IsAddBuff(SoldierBuffer bufferType) const;
    bool IsHaveBuff(SoldierBuffer bufferType) const;

    void SetDizziness(bool isDizziness);
    /// Turns on `taunter` at once.
    void Ridicule(SoldierUnit& taunter);

    /// Where its group's cell lies on the next stage of a trial.
    void SetAfterStageVictoryMoveTarget(Vec3 pos);
    /// Whether it has walked there. The first call sends it on its way.
    bool GetAfterStageVictoryMoveEnd();

    /// Vanishes now, and pops in after the delay.
    void BounceBornAnim(float delayTime);

    const SoldierProp& prop;
    const GPUAnimationAsset& animationAsset;
    const SoldierType type;
    const ElementAttr elementAttr;
    /// On the player's side.
    const bool local;
    /// Belongs to a temporary group, and is drawn pale.
    const bool ghost;

    int hp;
    int maxHp;
    AIState currState = AIState::Idle;
    /// Takes part in the running fight.
    bool battle = false;
    /// Stands ready for a later stage of a trial, and is not counted yet.
    bool isTemporary = false;
    bool isInvincible = false;
    bool neverDead = false;
    /// Comes back a second after each death.
    bool autoRelive = false;
    Ref<SoldierUnit> target;

    Vec3 soldierPos{0.0f};
    Quat soldierRot = kNoRotation;
    /// As drawn just now; `maxSize` at rest.
    Vec3 soldierScale;
    const Vec3 maxSize;
    /// The pose, from 0 to 1 along the baked frames.
    float animV = 0.0f;

    float radius;
    float runSpeed;
    std::uint32_t layer = AvoidanceLayer::DefaultAgent;
    std::uint32_t collidesWith =
        AvoidanceLayer::DefaultAgent | AvoidanceLayer::DefaultObstacle | AvoidanceLayer::QiBingAgent;
    int agent = kNoAgent;
    /// Its place in the battle's list, and so in the spatial queries.
    int index = 0;

    /// Only the player's heroes gain any.
    int curEnergyPoint;
    int killCoin;
    /// The board cell of its group.
    int slot;
    /// Its offset in the group's formation.
    Vec3 localPos{0.0f};
    /// Where it was placed, and revives.
    Vec3 oriSoliderPos{0.0f};
    std::string drawUnitKey;

private:
    static constexpr std::size_t kBufferKinds = static_cast<std::size_t>(SoldierBuffer::Paralysis) + 1;

    enum class Walk { NotStarted, Running, Ended };

    void UpdateAI(float deltaTime, KDQuery& findQuery);
    void UpdateAfterStageWalk(float deltaTime);
    void UpdateAvoidance(float deltaTime);
    void FindTarget(KDQuery& findQuery);
    void LeaveUnreachableTarget(KDQuery& findQuery, float deltaTime);
    void Decide(bool isWalkPending);
    void TurnTowards(Quat facing, float deltaTime);
    void PlaceAt(Vec3 position);
    void GotoState(AIState state);
    void EnterDeath();

    void UpdateState(float deltaTime, KDQuery& findQuery);
    bool PlayAttackClip(float deltaTime, KDQuery& findQuery);
    void PlayLoopingClip(float deltaTime);
    void Strike();

    void UpdateBuffer(float deltaTime, KDQuery& findQuery);
    IBuffer* FindBuffer(SoldierBuffer bufferType) const;
    void HoldBuffer(SoldierBuffer bufferType, std::unique_ptr<IBuffer> buffer);

    /// The share of extra hit points that a wheel gives it.
    float WheelHealthShare(const BattleModifiers& wheel) const;
    /// Run speed, attack interval and cooldown, from its row and the wheel: they never build on themselves.
    void SetWheelPace(const BattleModifiers& wheel);
    void TakeNewWheelBonuses(const BattleModifiers& wheel);

    void ShowElementNote(ElementAttr attackerElement) const;
    void OnResumeActiveSkillMessage(const ActiveSkillMessage& message);
    void DisposeSkillMessage();
    Routine ShowTauntMark();
    Routine DelayRelive();

    ILevelService& m_levelService;
    CrowdSimulator* m_crowdSim = nullptr;

    Vec3 m_goal{0.0f};
    float m_goalDis = 0.0f;
    /// How long a boss has been kept from its target.
    float m_heldOffSeconds = 0.0f;
    float m_animFrame = 0.0f;
    /// Counts down.
    float m_nextAttackTime = 0.0f;
    /// Counts up from the last cast.
    float m_nextSkillTime = 0.0f;
    float m_attakSpeed;
    float m_skillCD;
    float m_attackAnimSpeed;
    float m_skillAnimSpeed;
    /// Factor on the damage it takes.
    float m_damageAdd = 1.0f;
    /// The wheel's bonuses it has had, from its first fight on, and its hit points before them.
    std::optional<BattleModifiers> m_wheelHad;
    int m_hpBeforeWheel = 0;
    /// The blow of the attack or cast being played is still to come.
    bool m_hitPending = false;
    bool m_isDizziness = false;
    bool m_haveShutdown = false;

    Walk m_walk = Walk::NotStarted;
    float m_walkFrames = 0;
    Vec3 m_afterStageVictoryMovePos{0.0f};
    Quat m_afterStageVictoryMoveRot = kNoRotation;

    std::unique_ptr<ISkill> m_skill;
    std::unique_ptr<ISkill> m_ultimateSkill;
    /// The innate buffer.
    std::unique_ptr<IBuffer> m_buffer;
    /// A buffer removes itself in the middle of its own update, so removing only clears its bit here, and
    /// the object stays in `m_bufferDic` until another of its kind replaces it.
    std::bitset<kBufferKinds> m_heldBuffers;
    std::array<std::unique_ptr<IBuffer>, kBufferKinds> m_bufferDic;

    std::optional<Subscription> m_activeSkillMessage;
    TweenHandle m_popIn;
};

} // namespace fc
