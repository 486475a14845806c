#pragma once

#include "core/services/IUserDataService.h"

#include <array>

namespace fc {

/// One of the three daily bosses. Each is a hero of the highest level.
struct BossChallenge {
    SoldierType type;
    int baseCoin;
    float hpAdd;      ///< share of extra hit points
    int winHeroLevel; ///< of the hero in the winner's chest
    void (*spendTicket)(IUserDataService& save);
};

inline constexpr std::array kBossChallenges{
    BossChallenge{SoldierType::AiRenZhanShi, 2000, 1.667f, 1,
                  [](IUserDataService& save) { save.SetBoss1Count(save.GetBoss1Count() - 1); }},
    BossChallenge{SoldierType::JingYingHuoFaShi, 4000, 5.0f, 2,
                  [](IUserDataService& save) { save.SetBoss2Count(save.GetBoss2Count() - 1); }},
    BossChallenge{SoldierType::JingYingQiBing, 6000, 22.34f, 3,
                  [](IUserDataService& save) { save.SetBoss3Count(save.GetBoss3Count() - 1); }},
};

} // namespace fc
