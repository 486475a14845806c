#pragma once

#include "core/services/LevelData.h"
#include "core/types/BattleTypes.h"
#include "core/types/SoldierType.h"

#include <string>

namespace fc {

class IGameDataService;
class IThirdPartSDKService;
class IUserDataService;
class ServiceContainer;

/// What fights pay, and what they change in the save and report when they end. Sums stop at the 32-bit limit.
class BattleRewards {
public:
    struct Pay {
        int coin = 0;
        int gem = 0;
    };

    /// What a whole trial pays on top of its last stage.
    static constexpr int kTrialPrize = 600;

    BattleRewards(const ServiceContainer& services, const LevelData& levelData);

    /// Fixes what a kill pays in the fight that starts: `base`, doubled by the card and again for a VIP.
    void SetKillCoin(int base, int wheelFactor);
    void CountKill();
    void ForgetKills() { m_getCoin = 0; }

    /// Reports that a boss has been set up, and keeps its name for the report of the result.
    void MeetBoss(SoldierType type);

    Pay Victory(BattleType type);

    /// Adds the prize for a whole trial to the pay of its last stage, and raises the trial level.
    void CompleteTrial(Pay& pay);
    Pay Defeat(BattleType type, int trialIndex, float bossHpPercent);

    /// Every decided fight, and every stage of a trial, uses up one battle of the double-coin card.
    void SpendDoubleCoinBattle();

    int GetLoseCount() const { return m_pveLoseCount; }

    /// The help factor of the next campaign or trial fight. Defeats do not change it: a wall is passed by a
    /// stronger army, never by losing to it.
    float FailHelp() const { return m_failHelp; }

    /// Between a boss's set-up and the start of its fight, the boss's base coin.
    int killCoin = 0;

private:
    int WithOutcomeCoin(int coin, int outcomeCoin) const;
    void CountCampaignDefeat();
    void RestoreAdSpins();
    void ReportBoss(void (IThirdPartSDKService::*report)(const std::string&, int, int));

    const ServiceContainer& m_services;
    IUserDataService& m_userDataService;
    IGameDataService& m_gameDataService;
    const LevelData& m_levelData;

    /// Earned by kills so far.
    int m_getCoin = 0;
    /// Set back to 1 by every campaign or trial victory, and written by nothing else.
    float m_failHelp = 1;
    int m_pveLoseCount = 0;
    std::string m_bossName;
};

} // namespace fc
