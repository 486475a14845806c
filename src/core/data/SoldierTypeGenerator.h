/*
 * Holds three fixed pools of soldier types and declares one draw for each, with the caller
 * supplying the random generator.
 */
#pragma once

#include "core/types/SoldierType.h"

#include <array>

namespace fc {
class Random;
}

/// The pools that recruits and rewards are drawn from, each uniformly.
namespace fc::SoldierTypeGenerator {

// The length follows from the list, so adding a type also changes the odds of the others: 1 in 7
// here now, 1 in 8 with one more.
inline constexpr std::array soldiers{SoldierType::JianShi,   SoldierType::GongBing, SoldierType::QiangBing,
                                     SoldierType::XiaoFaShi, SoldierType::DunBing,  SoldierType::NuBing,
                                     SoldierType::FuTouBing};
inline constexpr std::array elites{SoldierType::TouShiChe, SoldierType::NuChe, SoldierType::QiBing};
inline constexpr std::array heros{SoldierType::JingYingHuoFaShi, SoldierType::JingYingSheShou,
                                  SoldierType::JingYingDianFaShi, SoldierType::AiRenZhanShi,
                                  SoldierType::JingYingQiBing};

SoldierType RandomSoldier(Random& random);
SoldierType RandomElite(Random& random);
SoldierType RandomHero(Random& random);

} // namespace fc::SoldierTypeGenerator
