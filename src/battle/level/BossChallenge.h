#pragma once

#include "core/services/IUserDataService.h"

#include <array>

namespace fc {

/// One of the three daily bosses. Each is a hero of the highest level.
struct BossChallenge {
    SoldierType type;
    int minLevel; ///< the campaign level that opens it
    int baseCoin;
    float hpAdd;      ///< share of extra hit points
    int winHeroLevel; ///< of the hero in the winner's chest
    int (IUserDataService::*getTickets)() const;
    void (IUserDataService::*setTickets)(int count);
};

inline constexpr std::array kBossChallenges{
    BossChallenge{SoldierType::AiRenZhanShi, 50, 2000, 1.667f, 1, &IUserDataService::GetBoss1Count,
                  &IUserDataService::SetBoss1Count},
    BossChallenge{SoldierType::JingYingHuoFaShi, 100, 4000, 5.0f, 2, &IUserDataService::GetBoss2Count,
                  &IUserDataService::SetBoss2Count},
    BossChallenge{SoldierType::JingYingQiBing, 200, 6000, 22.34f, 3, &IUserDataService::GetBoss3Count,
                  &IUserDataService::SetBoss3Count},
};

/// The seconds that the dialog which starts a boss has to leave before the wheel comes.
constexpr float kBossSpinDelay = 0.25f;

/// The campaign level that opens the fights against other players.
constexpr int kArenaLevel = 30;

} // namespace fc
