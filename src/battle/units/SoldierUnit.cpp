/*
 * Builds a soldier and keeps its health, bonuses, skills and buffers. The modifiers of a fight
 * settle into hp, maxHp, the pace and a damage factor, and Damage applies that factor to each
 * blow. Applied buffers have one slot per kind and a bit that says whether the kind is held; the
 * bit decides, since an ended buffer's object stays in its slot. Shutdown ends the buffers and the
 * message subscription.
 */
#include "battle/units/SoldierUnit.h"

#include "battle/buffers/BufferFactory.h"
#include "battle/buffers/TimedBuffers.h"
#include "battle/drawing/SoldierRenderManager.h"
#include "battle/models/GPUAnimationAsset.h"
#include "battle/skills/SkillFactory.h"
#include "battle/units/Amounts.h"
#include "battle/units/BattleModifiers.h"
#include "battle/units/Elements.h"
#include "battle/units/IKillUI.h"
#include "battle/vfx/HeldEffect.h"
#include "core/messages/BoardMessages.h"
#include "core/services/ILevelService.h"
#include "engine/base/Log.h"
#include "engine/time/Tween.h"

namespace fc {
namespace {

/// The attack clip is hurried so that it takes no more than this share of the time between two blows.
constexpr float kClipShareOfInterval = 0.9f;
constexpr float kShortestClipTime = 0.001f;
constexpr float kShadowHeight = 0.01f;
constexpr float kMarkHeight = 2.0f;
constexpr float kHeroMarkHeight = 3.2f;
constexpr float kTauntMarkTime = 0.52f;
constexpr float kPopInTime = 0.3f;
constexpr Color kCounteredColor = Rgb(0xff1010);
constexpr Color kCounteringColor = Rgb(0x9a9797);

float AttackClipSpeed(const GPUAnimationAsset& asset, float interval)
{
    // The clip is only ever sped up. With 30 frames and an interval of 2 the clip gets 1.8, so the
    // speed is at least 16.7; an asset speed of 25 stays 25. The lower bound keeps an interval of
    // 0 from dividing by zero.
    const float clipTime = std::max(interval * kClipShareOfInterval, kShortestClipTime);
    return std::max(asset.attackSpeed, static_cast<float>(asset.attackFrame) / clipTime);
}

/// `share` of the hit points, to the nearest point.
int ShareOf(int hp, float share)
{
    // Halves go to the even number: half of 3 is 1.5 and becomes 2, half of 5 is 2.5 and becomes 2
    // as well.
    return RoundAmount(Scaled(share, hp));
}

} // namespace

SoldierUnit::SoldierUnit(ILevelService& levelService, Scheduler& scheduler, bool tmp, Vec3 size,
                         const SoldierProp& prop, const GPUAnimationAsset& animationAsset, bool local,
                         int killCoin, int slot)
    : Scope(scheduler), prop(prop), animationAsset(animationAsset), type(prop.type),
      elementAttr(ElementOf(prop.type)), local(local), ghost(tmp), hp(prop.hp), maxHp(prop.hp),
      soldierScale(size), maxSize(size), radius(prop.radius), runSpeed(prop.runSpeed),
      curEnergyPoint(prop.initEnergyPoint), killCoin(killCoin), slot(slot),
      drawUnitKey(SoldierRenderManager::GetDrawUnitKey(type, prop.skin, local, ghost)),
      m_levelService(levelService), m_attakSpeed(prop.attackSpeed), m_skillCD(prop.skillCD),
      m_attackAnimSpeed(AttackClipSpeed(animationAsset, prop.attackSpeed)),
      m_skillAnimSpeed(AttackClipSpeed(animationAsset, prop.skillCD))
{
    // The first Ref to a unit allocates. Better here than when an enemy picks it in the thick of the fight.
    [[maybe_unused]] const Ref<SoldierUnit> first(*this);

    m_skill = CreateSkill(prop.skill, *this, levelService);
    if (local)
        m_ultimateSkill = CreateSkill(prop.ultimateSkill, *this, levelService);
    m_buffer = CreateBuffer(prop.buffer, *this, levelService, 0.0f, 0);

    // Init waits until all three are created, so none of them starts on a unit that still lacks
    // the others.
    if (m_skill)
        m_skill->Init();
    if (m_ultimateSkill)
        m_ultimateSkill->Init();
    if (m_buffer)
        m_buffer->Init();

    // Enemies, ghosts and common soldiers never listen. The handler holds `this`, so the
    // subscription must not outlast the unit.
    if (local && IsHero() && !ghost) {
        m_activeSkillMessage = MessageHub::Subscribe<ActiveSkillMessage>(
            [this](const ActiveSkillMessage& message) { OnResumeActiveSkillMessage(message); });
    }
}

// Defined here because the header only declares ISkill and IBuffer, and their unique_ptrs need the
// full types to delete them.
SoldierUnit::~SoldierUnit() = default;

// A second call finds no innate buffer, no held bits and no subscription, and so does nothing
// more.
void SoldierUnit::Shutdown()
{
    if (m_buffer)
        m_buffer->Shutdown();
    m_buffer.reset();
    RemoveAllBuffer();
    DisposeSkillMessage();
    m_haveShutdown = true;
}

Vec3 SoldierUnit::decalShadowPos() const
{
    return {soldierPos.x, kShadowHeight, soldierPos.z};
}

Vec3 SoldierUnit::DirectionTo(const SoldierUnit& other) const
{
    const Vec3 way = other.soldierPos - soldierPos;
    const float distance = glm::length(way);
    // Dividing by a distance of 0 would give NaN.
    return distance > 0.0f ? way / distance : soldierRot * kForward;
}

float SoldierUnit::MarkHeight() const
{
    return maxSize.z * (IsHero() ? kHeroMarkHeight : kMarkHeight);
}

void SoldierUnit::ApplyBattleModifiers(const BattleModifiers& modifiers)
{
    // A filled m_wheelHad marks a unit that has fought before. Running the steps below again would
    // add the same shares twice.
    if (m_wheelHad)
        return TakeNewWheelBonuses(modifiers);
    m_wheelHad = modifiers;
    // Must be read before ApplySpinBuff raises hp: later wheels take their shares from this
    // number.
    m_hpBeforeWheel = hp;
    // Each step builds on the one before. An enemy with 100 hit points, a reduction of 0.1, a
    // level share of 0.5 and a help factor of 0.8 goes to 90, 135 and 108.
    ApplySpinBuff(modifiers);
    AddLevelStrength(modifiers.levelHpAdd, modifiers.levelAttackAdd);
    ApplyFailHelp(modifiers.failHelp);
}

void SoldierUnit::TakeNewWheelBonuses(const BattleModifiers& wheel)
{
    // An enemy never outlives its fight: each stage of a trial brings its own.
    if (!local)
        return;
    BattleModifiers& had = *m_wheelHad;
    // Taken before the bonuses below are overwritten, as the difference is what counts. From 100
    // hit points a share that grows from 0.2 to 0.3 gives 10 more: 50 of 120 becomes 60 of 130.
    const int hadHp = ShareOf(m_hpBeforeWheel, WheelHealthShare(had));
    // Takes the better value instead of the sum, so a bonus that is passed again gives nothing
    // new. For the two factors on time the smaller is the better.
    had.myHPAdd = std::max(had.myHPAdd, wheel.myHPAdd);
    had.qiBingHuJiaAdd = std::max(had.qiBingHuJiaAdd, wheel.qiBingHuJiaAdd);
    had.yiDongJiaSuAdd = std::max(had.yiDongJiaSuAdd, wheel.yiDongJiaSuAdd);
    had.gongJiJiaSuAdd = std::min(had.gongJiJiaSuAdd, wheel.gongJiJiaSuAdd);
    had.jiNengTiSuAdd = std::min(had.jiNengTiSuAdd, wheel.jiNengTiSuAdd);

    // The new health is given on top of the wounds; the fallen stay fallen.
    const int extraHp = ShareOf(m_hpBeforeWheel, WheelHealthShare(had)) - hadHp;
    if (hp > 0)
        hp = AddAmounts(hp, extraHp);
    maxHp = AddAmounts(maxHp, extraHp);
    SetWheelPace(had);
}

void SoldierUnit::ApplySpinBuff(const BattleModifiers& modifiers)
{
    if (local) {
        hp = AddAmounts(hp, ShareOf(hp, WheelHealthShare(modifiers)));
        SetWheelPace(modifiers);
    } else {
        // A reduction of 1 or more would otherwise leave the enemy dead before the fight.
        hp = std::max(1, AddAmounts(hp, ShareOf(hp, -modifiers.enemyHPReduce)));
        m_damageAdd += modifiers.myAttackAdd;
    }
    // Makes the present hp the maximum, which suits an unhurt unit only. Survivors with wounds go
    // through TakeNewWheelBonuses instead.
    maxHp = hp;
}

float SoldierUnit::WheelHealthShare(const BattleModifiers& wheel) const
{
    const bool isCavalry = type == SoldierType::QiBing || type == SoldierType::JingYingQiBing;
    // The shares are added before rounding, so cavalry is rounded once and not once per bonus.
    return wheel.myHPAdd + (isCavalry ? wheel.qiBingHuJiaAdd : 0.0f);
}

void SoldierUnit::SetWheelPace(const BattleModifiers& wheel)
{
    runSpeed = prop.runSpeed + prop.runSpeed * wheel.yiDongJiaSuAdd;
    m_attakSpeed = prop.attackSpeed * wheel.gongJiJiaSuAdd;
    m_skillCD = prop.skillCD * wheel.jiNengTiSuAdd;
}

void SoldierUnit::AddLevelStrength(float hpBuff, float attackBuff)
{
    if (local)
        m_damageAdd += attackBuff;
    else
        hp = AddAmounts(hp, ShareOf(hp, hpBuff));
    maxHp = hp;
}

void SoldierUnit::ApplyFailHelp(float failHelp)
{
    // A whole factor, not an extra share: 1 changes nothing. It has to follow the level's share: 1
    // plus 0.5, times 0.8, makes 1.2, while the other order would make 1.3.
    if (local)
        m_damageAdd *= failHelp;
    else
        hp = ShareOf(hp, failHelp);
    maxHp = hp;
}

void SoldierUnit::Damage(int damage, ElementAttr attackerElement)
{
    // Leaves before the note, so a blow that does nothing shows nothing.
    if (neverDead || isInvincible)
        return;
    ShowElementNote(attackerElement);
    // A blow of 15 at a factor of 1.5 is 22.5 and takes 22, as halves go to the even number. hp
    // stops at 0, and the state is left as it is.
    hp = std::max(AddAmounts(hp, RoundAmount(-Scaled(m_damageAdd, damage))), 0);
}

void SoldierUnit::TakeElementDamage(int damage, ElementAttr attackerElement)
{
    Damage(m_levelService.ElementDamage(damage, attackerElement, elementAttr), attackerElement);
}

void SoldierUnit::ShowElementNote(ElementAttr attackerElement) const
{
    if (!IsHero() || !IKillUI::instance)
        return;
    // Light and Dark beat each other, so both tests would hold for them; the order picks the
    // countered note.
    if (Beats(attackerElement, elementAttr))
        IKillUI::instance->NewKill(false, soldierPos, "tips.restrain", kCounteredColor);
    else if (Beats(elementAttr, attackerElement))
        IKillUI::instance->NewKill(false, soldierPos, "tips.BeRestrained", kCounteringColor);
}

void SoldierUnit::BloodReturn(int value)
{
    // A negative value drains. The result stays between 0 and maxHp.
    hp = std::max(std::min(AddAmounts(hp, value), maxHp), 0);
}

int SoldierUnit::GetAttack() const
{
    // The cast is unchecked: it relies on the factory making a ReduceDamageBuffer for this kind.
    const auto* weakness = static_cast<const ReduceDamageBuffer*>(FindBuffer(SoldierBuffer::GongJiLiJiangDi));
    // The buffer's value is the share that remains: 0.7 turns an attack of 10 into 7.
    return weakness ? TruncateAmount(Scaled(weakness->GetReduceDamageValue(), prop.attack)) : prop.attack;
}

int SoldierUnit::GetSplashDamage() const
{
    // Starts from the lowered attack and truncates again: a share of 0.5 of 7 is 3.5 and gives 3.
    return TruncateAmount(Scaled(prop.splashDamage, GetAttack()));
}

void SoldierUnit::AddEnergyPoint(bool isDouble)
{
    if (!local || !IsHero())
        return;
    const double gain = (isDouble ? 2.0 : 1.0) * prop.attackToGainEnergyPoints;
    // The sum is made in double, so it stops at the 32-bit limit instead of wrapping. No other
    // maximum is applied here.
    curEnergyPoint = TruncateAmount(curEnergyPoint + gain);
}

void SoldierUnit::OnResumeActiveSkillMessage(const ActiveSkillMessage& message)
{
    // Every listening hero gets the message, and the skill tells whose it is. One that arrives
    // during the walk is dropped and costs no energy.
    if (m_walk == Walk::Running || !m_ultimateSkill || message.soldierSkill != prop.ultimateSkill)
        return;
    curEnergyPoint = 0;
    m_ultimateSkill->Cast(m_levelService.GetFindQuery(), m_goalDis);
}

void SoldierUnit::DisposeSkillMessage()
{
    if (!m_activeSkillMessage)
        return;
    Log::Debug("清空技能事件 m_activeSkillMessage");
    m_activeSkillMessage.reset();
}

void SoldierUnit::AddBuffer(SoldierBuffer bufferType, int damage, float duration)
{
    if (bufferType == SoldierBuffer::None) {
        Log::Error("添加buff类型不能为空！");
        return;
    }
    if (!IsAddBuff(bufferType)) {
        Log::Warn("添加buff冲突，添加失败！");
        return;
    }
    if (IBuffer* held = FindBuffer(bufferType))
        held->UpdateBufferData(damage, duration);
    else
        HoldBuffer(bufferType, CreateBuffer(bufferType, *this, m_levelService, duration, damage));
}

void SoldierUnit::AddBuffer(SoldierBuffer bufferType, const SoldierUnit& launcherSoldierUnit, int damage,
                            float duration)
{
    if (!IsAddBuff(bufferType))
        return;
    if (IBuffer* held = FindBuffer(bufferType))
        held->UpdateBufferData(damage, duration);
    else
        HoldBuffer(bufferType, CreateBuffer(bufferType, *this, launcherSoldierUnit, duration));
}

void SoldierUnit::HoldBuffer(SoldierBuffer bufferType, std::unique_ptr<IBuffer> buffer)
{
    if (!buffer)
        return;
    // The bit is still clear during Init, so IsHaveBuff does not yet report the new buffer.
    buffer->Init();
    const auto kind = static_cast<std::size_t>(bufferType);
    // Destroys the ended buffer of this kind, if there is one. A buffer that has just removed
    // itself must therefore not add its own kind again from within its update.
    m_bufferDic[kind] = std::move(buffer);
    m_heldBuffers.set(kind);
}

IBuffer* SoldierUnit::FindBuffer(SoldierBuffer bufferType) const
{
    return IsHaveBuff(bufferType) ? m_bufferDic[static_cast<std::size_t>(bufferType)].get() : nullptr;
}

void SoldierUnit::RemoveBuffer(SoldierBuffer bufferType)
{
    if (IsHaveBuff(bufferType))
        m_heldBuffers.reset(static_cast<std::size_t>(bufferType));
}

void SoldierUnit::RemoveAllBuffer()
{
    for (std::size_t kind = 0; kind < kBufferKinds; ++kind) {
        // Shutdown may clear bits through RemoveBuffer without upsetting the loop, which runs over
        // a fixed range and leaves the objects in place.
        if (m_heldBuffers[kind])
            m_bufferDic[kind]->Shutdown();
    }
    m_heldBuffers.reset();
}

void SoldierUnit::UpdateBuffer(float deltaTime, KDQuery& findQuery)
{
    if (m_heldBuffers.none())
        return;
    for (std::size_t kind = 0; kind < kBufferKinds; ++kind) {
        // The bit is read when its turn comes. A buffer that an earlier one removed is skipped,
        // and one added under a higher kind is updated in this same pass.
        if (m_heldBuffers[kind])
            m_bufferDic[kind]->Update(findQuery, m_goalDis, deltaTime);
    }
}

bool SoldierUnit::IsAddBuff(SoldierBuffer bufferType) const
{
    // Only WuDi can be refused, and only while XuanYun is held. The reverse order is let through.
    return bufferType != SoldierBuffer::WuDi || !IsHaveBuff(SoldierBuffer::XuanYun);
}

bool SoldierUnit::IsHaveBuff(SoldierBuffer bufferType) const
{
    // The kind comes from a statistics table, which may hold any number.
    const auto kind = static_cast<std::size_t>(bufferType);
    // A negative kind becomes a huge number in the cast, so one comparison rejects both ends.
    return kind < kBufferKinds && m_heldBuffers[kind];
}

void SoldierUnit::SetDizziness(bool isDizziness)
{
    Log::Debug("******激活眩晕效果****** isDizziness:{}", isDizziness);
    // Only the onset touches the state; the end just clears the flag.
    if (isDizziness)
        currState = AIState::Idle;
    m_isDizziness = isDizziness;
}

void SoldierUnit::Ridicule(SoldierUnit& taunter)
{
    target = &taunter;
    Run(ShowTauntMark());
}

Routine SoldierUnit::ShowTauntMark()
{
    HeldEffect mark;
    mark.Take("chaofeng", local);
    mark.SetScale(maxSize);
    // Placed once, so the mark stays where the unit stood when it was taunted. It lives in the
    // coroutine until the wait is over.
    mark.Place(soldierPos + Vec3(0.0f, MarkHeight(), 0.0f), soldierRot);
    co_await RealSeconds(kTauntMarkTime);
}

void SoldierUnit::BounceBornAnim(float delayTime)
{
    soldierScale = Vec3(0.0f);
    // Squaring makes the start slower: at 0.5 the unit has a quarter of its size. OutBack passes 1
    // before it settles, and 1.1 shows as 1.21 times maxSize.
    const auto grow = [this](float x) { soldierScale = maxSize * (x * x); };
    Animate(m_popIn, Tween::Value(0.0f, 1.0f, kPopInTime, grow).With(Ease::OutBack).After(delayTime));
}

} // namespace fc
