/*
 * Keeps count of what a battle earns and turns it into pay when the battle ends. SetKillCoin fixes
 * the price of a kill, CountKill adds that price for each one, and Victory or Defeat adds the
 * outcome's coins. Those two also update the rank score, the run of campaign defeats, the wheel's
 * spins and the boss reports, so each should run once per battle. MeetBoss comes before either in
 * a boss fight, because the later reports use the name it stores.
 */
#include "battle/level/BattleRewards.h"

#include "battle/level/BossChallenge.h"
#include "battle/units/Amounts.h"
#include "battle/units/IKillUI.h"
#include "core/services/IGameDataService.h"
#include "core/services/IThirdPartSDKService.h"
#include "engine/base/EnumNames.h"
#include "engine/mvvm/ServiceContainer.h"

#include <fmt/format.h>

#include <algorithm>

namespace fc {
namespace {

/// After so many defeats in a row the wheel's free spin comes back.
constexpr int kDefeatsPerFreeSpin = 4;

constexpr float kLeastRankScore = 10;
constexpr float kRankScoreForSurvivors = 50;

/// What a fight against another player is worth, by how much of the winning side survived.
int RankScore(int survivors, int starters)
{
    // Without starters the share is 0, which avoids a division by zero and leaves the least score
    // of 10. With 10 survivors of 20 the score is 0.5 * 50 + 10 = 35.
    const float share = starters > 0 ? static_cast<float>(survivors) / static_cast<float>(starters) : 0;
    return RoundAmount(std::clamp(share, 0.0f, 1.0f) * kRankScoreForSurvivors + kLeastRankScore);
}

} // namespace

BattleRewards::BattleRewards(const ServiceContainer& services, const LevelData& levelData)
    : m_services(services), m_userDataService(services.Resolve<IUserDataService>()),
      m_gameDataService(services.Resolve<IGameDataService>()), m_levelData(levelData)
{
}

void BattleRewards::SetKillCoin(int base, int wheelFactor)
{
    // The two doublings multiply: a base of 10 with double coins, VIP and a wheel factor of 3
    // gives 10 * 4 * 3 = 120.
    const double boost = (m_levelData.doubleCoin ? 2 : 1) * (m_userDataService.GetVIP() ? 2 : 1);
    killCoin = MultiplyAmount(base, boost * wheelFactor);
    if (IKillUI::instance)
        IKillUI::instance->killRemoteText = fmt::format("+{}", killCoin);
}

void BattleRewards::CountKill()
{
    // Adds the price of this moment, so a later SetKillCoin does not alter coins already counted.
    m_getCoin = AddAmounts(m_getCoin, killCoin);
}

void BattleRewards::MeetBoss(SoldierType type)
{
    // A type that is not among the challenges leaves the stored name as it was.
    if (std::ranges::count(kBossChallenges, type, &BossChallenge::type) > 0)
        m_bossName = NameOf(type);
    ReportBoss(&IThirdPartSDKService::StartBoss);
}

BattleRewards::Pay BattleRewards::Victory(BattleType type)
{
    LevelProp& levelProp = m_gameDataService.GetLevelProp();
    const int gem = MultiplyAmount(levelProp.winGem, m_levelData.zuanShiSpin);
    switch (type) {
    case BattleType::PVE:
    case BattleType::Trial:
        m_failHelp = 1;
        // A win ends the run of defeats that CountCampaignDefeat counts.
        m_pveLoseCount = 0;
        RestoreAdSpins();
        break;
    case BattleType::PVP:
        levelProp.winRankScore = RankScore(m_levelData.myUnitNum, m_levelData.myUnitMaxNum);
        break;
    case BattleType::Boss: ReportBoss(&IThirdPartSDKService::FinishBoss); break;
    // Other battle types pay the kill coins and the gems, without coins for the outcome.
    default: return {m_getCoin, gem};
    }
    return {WithOutcomeCoin(m_getCoin, levelProp.winCoin), gem};
}

// Works on the pay that is passed in, so the victory has to be reckoned first.
void BattleRewards::CompleteTrial(Pay& pay)
{
    pay.coin = AddAmounts(pay.coin, kTrialPrize);
    m_userDataService.SetTrialLevel(AddAmounts(m_userDataService.GetTrialLevel(), 1));
}

BattleRewards::Pay BattleRewards::Defeat(BattleType type, int trialIndex, float bossHpPercent)
{
    LevelProp& levelProp = m_gameDataService.GetLevelProp();
    const int coin = WithOutcomeCoin(m_getCoin, levelProp.loseCoin);
    switch (type) {
    case BattleType::PVE: CountCampaignDefeat(); return {coin};
    // The factor applies to kill and outcome coins together: once for index 0, three times for
    // index 2.
    case BattleType::Trial: CountCampaignDefeat(); return {MultiplyAmount(coin, trialIndex + 1)};
    case BattleType::PVP:
        // The loss is measured by the enemy's survivors and stored as a negative number, from -10
        // to -60.
        levelProp.loseRankScore = -RankScore(m_levelData.enemyUnitNum, m_levelData.enemyUnitMaxNum);
        return {coin};
    case BattleType::Boss:
        // A boss pays for the wounds it took.
        ReportBoss(&IThirdPartSDKService::FailBoss);
        // Despite its name, bossHpPercent is a fraction. With 0.25 left and a killCoin of 200, the
        // wounds are worth 150. Coins from counted kills are not part of this pay.
        return {WithOutcomeCoin(RoundAmount(Scaled(1 - bossHpPercent, killCoin)), levelProp.loseCoin)};
    default: return {m_getCoin};
    }
}

void BattleRewards::SpendDoubleCoinBattle()
{
    if (const int remain = m_userDataService.GetDoubleCoinRemain(); remain > 0)
        m_userDataService.SetDoubleCoinRemain(remain - 1);
}

int BattleRewards::WithOutcomeCoin(int coin, int outcomeCoin) const
{
    // Only the outcome's coins are doubled here, since the kill coins had their boost in
    // SetKillCoin.
    return AddAmounts(coin, MultiplyAmount(outcomeCoin, m_levelData.doubleCoin ? 2 : 1));
}

void BattleRewards::CountCampaignDefeat()
{
    // True on the fourth defeat in a row, the eighth and so on. The free spin is then recorded for
    // the level below the current one.
    if (++m_pveLoseCount % kDefeatsPerFreeSpin == 0)
        m_userDataService.SetFreeSpinLevel(m_userDataService.GetLevel() - 1);
    RestoreAdSpins();
}

void BattleRewards::RestoreAdSpins()
{
    m_userDataService.SetADSpinCount(m_gameDataService.GetFightSpinCount());
}

// Takes the service's method as a pointer to member, so start, finish and failure all send the
// same three values.
void BattleRewards::ReportBoss(void (IThirdPartSDKService::*report)(const std::string&, int, int))
{
    const int groups = m_userDataService.GetUserData().soldierGroupCount;
    (m_services.Resolve<IThirdPartSDKService>().*report)(m_bossName, m_userDataService.GetLevel(), groups);
}

} // namespace fc
