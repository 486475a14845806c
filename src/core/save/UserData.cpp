/*
 * Fills a new player's record, refills its daily counters and adds gains to it within limits.
 * `UserDataService` runs `Init` before it reads the store, so a key that the store lacks keeps the
 * value given here. Nothing here saves; that is left to the caller.
 */
#include "core/save/UserData.h"

#include "core/save/DailyAllowance.h"

#include "core/data/GetVersionData.h"
#include "core/save/OwedTicket.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <limits>

namespace fc {
namespace {

constexpr int kHeroStrengthBonus = 10;

// Type, level, cell. The cells must differ, because `CheckSoldiers` also sees this army and makes
// a card of the second group in a cell.
constexpr std::array kStartingArmy{
    SoldierData{SoldierType::DunBing, 1, 2},   SoldierData{SoldierType::AiRenZhanShi, 1, 3},
    SoldierData{SoldierType::DunBing, 1, 4},   SoldierData{SoldierType::DunBing, 1, 9},
    SoldierData{SoldierType::DunBing, 1, 11},  SoldierData{SoldierType::GongBing, 1, 16},
    SoldierData{SoldierType::GongBing, 1, 17}, SoldierData{SoldierType::GongBing, 1, 18},
};

void Add(ScrambledProperty& counter, std::int64_t amount, int limit = std::numeric_limits<int>::max())
{
    // The sum is taken in 64 bits and then clamped: 30 less 50 gives 0, so a price above the
    // balance is not refused here.
    counter = static_cast<int>(std::clamp<std::int64_t>(counter.Get() + amount, 0, limit));
}

} // namespace

void UserData::Init(DataVersionType type, const Clock& clock)
{
    userName = "local";
    coin = GetVersionData::GetInitCoin(type);
    gem = 50;
    level = 1;
    adSpinCount = 2;
    sfxVolume = 1.0f;
    musicVolume = 1.0f;
    language = "None";
    cnLoginType = 1;
    signinIndex = -1;
    autoMergeEndTime = clock.UnixSeconds();
    vipExpireTime = AddMonths(clock.LocalTicks(), kMonthsForever);
    RefillDailyCounters();

    soldiers = {};
    soldiersCard = {};
    // Each group gets its own copy, since merging and moving change records through their
    // pointers.
    for (const SoldierData& group : kStartingArmy)
        soldiers.list.push_back(std::make_shared<SoldierData>(group));
}

void UserData::RefillDailyCounters()
{
    // Counters are set, not added to, so nothing unused carries over. The date is checked by the
    // caller; a second call on one day refills again.
    adCoinCount = 3;
    daily1Count = DailyAllowance::kDaily1;
    daily2Count = DailyAllowance::kDaily2;
    daily3Count = DailyAllowance::kDaily3;
    gembuytroopsLevel4Count = DailyAllowance::kGemBuyTroops;
    gembuytroopsEliteLevel4Count = DailyAllowance::kGemBuyTroops;
    gembuytroopsHeroLevel4Count = DailyAllowance::kGemBuyTroops;
    boss1Count = DailyAllowance::kBossFights;
    boss2Count = DailyAllowance::kBossFights;
    boss3Count = DailyAllowance::kBossFights;
    freeSpinCount = 5;
    signinAdvertisingCheck = true;
    everydayChallengeNumber = 0;
}

void UserData::AddCurrency(std::int64_t coins, std::int64_t gems)
{
    Add(coin, coins);
    Add(gem, gems);
}

void UserData::AddCounters(const Goods& goods)
{
    Add(rankScore, goods.rankScore, kMaxRankScore);
    // A gain of 0 must not clear a change that is still unreported.
    rankScoreUnreported |= goods.rankScore != 0;
    Add(doubleCoinCount, goods.doubleCoinCards);
    Add(levelBoxGoldCount, goods.goldChests);
}

int UserData::GetZhanDouLi() const
{
    int strength = 0;
    for (const SoldierDataPtr& group : soldiers.list)
        strength += group->level + (IsHeroType(group->type) ? kHeroStrengthBonus : 0);
    return strength;
}

} // namespace fc
