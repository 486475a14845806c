/*
 * Carries out the ultimates with numbers read from the caster's prop when they are needed. Most do
 * their part within Cast, but the ice rain notes where the target stands and then runs as a
 * routine on the caster, dealing its damage later. The taunt and the healing go through the whole
 * unit list whatever the distance, while the bolts and the fire use the shared projectile moves.
 */
#include "battle/skills/UltimateSkills.h"

#include "battle/spatial/KDQuery.h"
#include "battle/units/SoldierUnit.h"
#include "core/services/ILevelService.h"
#include "engine/base/Log.h"

namespace fc {
namespace {

constexpr float kVolleyTime = 2.0f;
constexpr float kArrowsRiseTime = 0.52f;
constexpr float kArrowsFallTime = 1.0f;
constexpr float kRainTime = 3.0f;
constexpr float kBlessingTime = 3.0f;
constexpr float kFadeTime = 0.2f;

/// For a row that gives divine fire no numbers.
constexpr int kDefaultFireDamage = 10000;
constexpr float kDefaultFireRadius = 100.0f;

// The side is fixed rather than taken from the caster: only units that are not local can be
// taunted.
bool CanBeTaunted(const SoldierUnit& unit)
{
    return !unit.local && !unit.IsHero() && unit.currState != AIState::Death &&
           !unit.IsHaveBuff(SoldierBuffer::XuanYun);
}

} // namespace

void AoManTiaoXinSkill::Cast(KDQuery&, float)
{
    if (m_soldierUnit.currState == AIState::Death)
        return;
    const SoldierProp& prop = m_soldierUnit.prop;
    m_soldierUnit.AddBuffer(prop.ultimateSkillBuffer, prop.ultimateSkillBuffDamage,
                            prop.ultimateSkillBuffDuration);
    for (const auto& unit : m_levelService.GetSoldierUnits()) {
        if (CanBeTaunted(*unit))
            unit->Ridicule(m_soldierUnit);
    }
}

void HanBingJianYuSkill::Cast(KDQuery&, float)
{
    Log::Debug("释放技能_______________________________寒冰箭雨");
    if (!m_soldierUnit.target)
        return;
    // Copied now, because the target may move or die before the arrows come down.
    m_targetPos = m_soldierUnit.target->soldierPos;
    m_soldierUnit.Run(Rain());
}

// The volley is shown at once, the falling rain after 0.52 s, and the damage follows at 1.52 s.
Routine HanBingJianYuSkill::Rain()
{
    Show("HanBingJianYu", m_soldierUnit.soldierPos, kVolleyTime, kFadeTime);
    co_await RealSeconds(kArrowsRiseTime);
    FallStageEffect();
    co_await RealSeconds(kArrowsFallTime);
    HitTarget();
}

void HanBingJianYuSkill::FallStageEffect() const
{
    Show("HanBingJianYu_Luo", m_targetPos, kRainTime, kFadeTime);
}

void HanBingJianYuSkill::HitTarget() const
{
    // A caster that was shut down belongs to an earlier battle than the one now running.
    if (m_levelService.IsBattleOver() || m_soldierUnit.IsShutdown())
        return;

    const bool enemySide = !m_soldierUnit.local;
    // A radius of zero or less means the whole opposing side. The query comes from the level
    // service because the one given to Cast is not kept across the waits.
    if (const float radius = m_soldierUnit.prop.ultimateSkillRadius; radius > 0.0f) {
        for (const int index : m_levelService.GetFindQuery().Radius(enemySide, m_targetPos, radius))
            SendDamage(*m_levelService.GetSoliderUnit(index));
        return;
    }
    for (const auto& unit : m_levelService.GetSoldierUnits()) {
        if (unit->local == enemySide)
            SendDamage(*unit);
    }
}

void HanBingJianYuSkill::SendDamage(SoldierUnit& target) const
{
    // The unfiltered unit list may hold the dead, who must be neither hurt nor given a buffer.
    if (target.currState == AIState::Death)
        return;
    const SoldierProp& prop = m_soldierUnit.prop;
    target.TakeElementDamage(prop.ultimateSkillDamage, m_soldierUnit.elementAttr);
    // Tested after the damage, so that a unit killed by this hit gets no buffer.
    if (target.hp > 0)
        target.AddBuffer(prop.ultimateSkillBuffer, m_soldierUnit, prop.ultimateSkillBuffDamage,
                         prop.ultimateSkillBuffDuration);
}

void ShengGuangBiYouSkill::Cast(KDQuery&, float)
{
    Log::Debug("释放技能：——————————————————————圣光庇佑");
    Show("ShengGuangBiYou", m_soldierUnit.soldierPos, kBlessingTime, kFadeTime);
    const int healing = GetBloodReturnValue();
    for (const auto& unit : m_levelService.GetSoldierUnits()) {
        if (unit->local == m_soldierUnit.local && unit->currState != AIState::Death)
            unit->BloodReturn(healing);
    }
}

int ShengGuangBiYouSkill::GetBloodReturnValue() const
{
    const SoldierProp& prop = m_soldierUnit.prop;
    // The damage figure doubles as the healing: 200 with a buffer figure of 50 heals 200, while 0
    // with 50 heals 50.
    const int value = prop.ultimateSkillDamage != 0 ? prop.ultimateSkillDamage : prop.ultimateSkillBuffDamage;
    Log::Debug("获取回血量 GetBloodReturnValue:{}", value);
    return value;
}

void LeiDianTuxiSkill::Cast(KDQuery&, float)
{
    Log::Debug("发动技能——————————————————————————————雷电突袭");
    FireFan("LeiDianTuxi", m_soldierUnit.prop.ultimateSkillRadius);
}

void ShenHuoJiangLinSkill::Cast(KDQuery&, float)
{
    Log::Debug("激活技能 神火降临！！！");
    const SoldierProp& prop = m_soldierUnit.prop;
    // Each number falls back on its own: a radius of 0 with a damage of 500 gives 100 and 500.
    const float radius = prop.ultimateSkillRadius != 0.0f ? prop.ultimateSkillRadius : kDefaultFireRadius;
    const int damage = prop.ultimateSkillDamage != 0 ? prop.ultimateSkillDamage : kDefaultFireDamage;
    Drop("ShenHuo", m_soldierUnit.target.Get(), radius, damage);
}

} // namespace fc
