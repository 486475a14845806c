/*
 * Turns a skill value into a new object that the caller owns. The skill keeps references to the
 * unit and the service, so both must outlive it. Its base class reads the unit's splash damage on
 * construction, so the unit needs its numbers before this is called.
 */
#include "battle/skills/SkillFactory.h"

#include "battle/skills/NormalSkills.h"
#include "battle/skills/UltimateSkills.h"

namespace fc {

std::unique_ptr<ISkill> CreateSkill(SoldierSkill skill, SoldierUnit& unit, ILevelService& service)
{
    switch (skill) {
    case SoldierSkill::YunShi: return std::make_unique<YunShiSkill>(unit, service);
    case SoldierSkill::ShanDian: return std::make_unique<ShanDianSkill>(unit, service);
    case SoldierSkill::ShanXingGuangJian: return std::make_unique<ShanXingGuangJianSkill>(unit, service);
    case SoldierSkill::LeiTingZhengJi: return std::make_unique<LeiTingZhengJiSkill>(unit, service);
    case SoldierSkill::HuoJianDan: return std::make_unique<HuoJianDanSkill>(unit, service);
    case SoldierSkill::AoManTiaoXin: return std::make_unique<AoManTiaoXinSkill>(unit, service);
    case SoldierSkill::HanBingJianYu: return std::make_unique<HanBingJianYuSkill>(unit, service);
    // The enumerator and the class are spelt differently here; this line is what ties them
    // together.
    case SoldierSkill::ShengGuangBiHu: return std::make_unique<ShengGuangBiYouSkill>(unit, service);
    case SoldierSkill::LeiDianTuXi: return std::make_unique<LeiDianTuxiSkill>(unit, service);
    case SoldierSkill::ShenHuoJiangLin: return std::make_unique<ShenHuoJiangLinSkill>(unit, service);
    default: return nullptr;
    }
}

} // namespace fc
