#pragma once

#include "core/types/BattleTypes.h"
#include "core/types/SoldierType.h"

#include <string>

namespace fc {

/// The statistics of one soldier type at one level. Lengths are world units, times seconds.
struct SoldierProp {
    SoldierType type = SoldierType::None;
    int level = 0;
    int hp = 0;
    int attack = 0;
    int attackRange = 0;
    float splashRadius = 0;
    float splashDamage = 0; ///< factor on the attack for area damage
    float attackSpeed = 0;  ///< time between two attacks
    float runSpeed = 0;
    float radius = 0;
    float height = 0;
    int num = 0;              ///< soldiers in one group, up to 9
    int skin = 0;             ///< model variant
    std::string projectile{}; ///< empty: the hit is dealt directly
    SoldierFindTargetType findTargetType = SoldierFindTargetType::Nearest;
    SoldierSkill skill = SoldierSkill::None;
    float skillCD = 0;
    SoldierBuffer buffer = SoldierBuffer::None;
    float attackTriggerPercent = 0; ///< fraction of the attack animation at which the blow lands
    int initEnergyPoint = 0;
    int maxEnergyPoint = 0;
    int attackToGainEnergyPoints = 0;
    SoldierSkill ultimateSkill = SoldierSkill::None;
    float ultimateSkillDuration = 0;
    int ultimateSkillDamage = 0;
    float ultimateSkillRadius = 0;
    SoldierBuffer ultimateSkillBuffer = SoldierBuffer::None;
    int ultimateSkillBuffDamage = 0;
    float ultimateSkillBuffDuration = 0;
};

} // namespace fc
