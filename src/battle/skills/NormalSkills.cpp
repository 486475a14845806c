/*
 * Carries out the skills that act at once from the caster's present state. Some ask the KDQuery
 * for victims on the side opposite the caster; the others aim at the caster's current target
 * through Drop or FireFan. Result lists belong to the query, so nothing called while one is being
 * walked may run another list query on it.
 */
#include "battle/skills/NormalSkills.h"

#include "battle/spatial/KDQuery.h"
#include "battle/units/SoldierUnit.h"
#include "core/services/ILevelService.h"

#include <span>

namespace fc {
namespace {

constexpr int kLightningVictims = 6;
constexpr std::size_t kThunderClapVictims = 12;
constexpr int kRockets = 3;
constexpr float kFlashTime = 1.0f;

} // namespace

void YunShiSkill::Cast(KDQuery&, float)
{
    Drop("YunShi", m_soldierUnit.target.Get(), m_soldierUnit.prop.splashRadius, m_splashDamage);
}

void ShanDianSkill::Cast(KDQuery& findQuery, float)
{
    const SoldierUnit& caster = m_soldierUnit;
    // KNearest puts the farthest first, so the strikes land in that order. With four enemies left
    // there are four strikes.
    for (const int index : findQuery.KNearest(!caster.local, caster.soldierPos, kLightningVictims)) {
        m_levelService.Damage(index, m_splashDamage, caster.elementAttr);
        if (const SoldierUnit* victim = m_levelService.GetSoliderUnit(index))
            Show("ShanDian", victim->soldierPos, kFlashTime, 0.0f);
    }
}

void ShanXingGuangJianSkill::Cast(KDQuery&, float)
{
    FireFan("ShanXingGuangJian", static_cast<float>(m_soldierUnit.prop.attackRange));
}

void LeiTingZhengJiSkill::Cast(KDQuery& findQuery, float)
{
    const SoldierUnit& caster = m_soldierUnit;
    const std::span around(findQuery.Radius(!caster.local, caster.soldierPos, caster.prop.splashRadius));
    // A span must not be asked for more than it holds. With 5 enemies in range all 5 are hurt;
    // with 30 it is the first 12 listed, which need not be the nearest.
    for (const int index : around.first(std::min(around.size(), kThunderClapVictims)))
        m_levelService.Damage(index, m_splashDamage, caster.elementAttr);
    Show("LeiTingZhengJi", caster.soldierPos, kFlashTime, 0.0f);
}

void HuoJianDanSkill::Cast(KDQuery& findQuery, float)
{
    const SoldierUnit& caster = m_soldierUnit;
    for (const int index : findQuery.KNearest(!caster.local, caster.soldierPos, kRockets))
        Drop("RedHuoJianBing", m_levelService.GetSoliderUnit(index), caster.prop.splashRadius,
             m_splashDamage);
}

} // namespace fc
