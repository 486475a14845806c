#pragma once

#include "core/save/ScrambledProperty.h"
#include "core/types/PlatformTypes.h"
#include "core/types/SoldierData.h"
#include "engine/mvvm/Property.h"

#include <cstdint>
#include <string>

namespace fc {

class Clock;
struct Goods;

constexpr int kMaxRankScore = 4'000'000;
constexpr int kMinBarracksUpperLimit = 50;
/// The term of an entitlement bought for good.
constexpr int kMonthsForever = 99 * 12;

/// Everything the player owns and has done. A change made here is not saved until someone asks
/// `IUserDataService::Save`; the service's setters do both. An empty text is an absent one. "Ticks" are
/// 100 ns since 0001-01-01 on the local clock.
struct UserData {
    /// Gives a newly made record a new player's values and army.
    void Init(DataVersionType type, const Clock& clock);
    /// Restores the counters that are good for one day.
    void RefillDailyCounters();
    /// Either amount may be negative; the sums stop at 0 and at the largest 32-bit value.
    void AddCurrency(std::int64_t coins, std::int64_t gems);
    /// Adds the rank score, double-coin cards and gold chests among the goods.
    void AddCounters(const Goods& goods);
    /// The strength of the board: the levels of its groups, and 10 more for each hero.
    int GetZhanDouLi() const;

    Property<int> version; ///< counts the local writes; the higher one wins against the cloud copy
    Property<bool> bindAccount;
    Property<std::string> userName;
    Property<std::string> password; ///< kept in the credential store, never in the file
    Property<std::string> name;
    ScrambledProperty coin;
    ScrambledProperty gem;
    Property<int> level;
    Property<int> freeSpinLevel; ///< the level at which the free spin was last taken
    Property<int> adSpinCount;
    Property<int> boxRewardLevel; ///< the last level milestone paid
    Property<float> sfxVolume;
    Property<float> musicVolume;
    Property<std::string> language; ///< "None" follows the device
    Property<int> chouBingCount;    ///< recruits bought so far
    ScrambledProperty rankScore;
    ScrambledProperty levelBoxGoldCount;
    Property<std::int64_t> levelBoxGoldOpenTime; ///< ticks
    ScrambledProperty doubleCoinCount;
    Property<int> doubleCoinRemain;      ///< battles left on the active card
    Property<std::int64_t> lastPlayTime; ///< ticks
    Property<int> topPVPRankLevel;
    Property<int> day; ///< day of the month of the last daily reset, kept for older versions of the game
    Property<int> adCoinCount;
    Property<float> dollar; ///< spent in the store so far
    Property<bool> shouChong;
    Property<bool> vip;
    Property<bool> pvpTips;
    Property<int> freeSpinCount;
    Property<int> LuckyCount;
    Property<bool> isVoluntarily; ///< true: hero skills fire automatically

    // Derived by the save service, not stored.
    Property<int> soldierGroupCount;
    Property<int> soldiersCardCount;
    Property<int> soldiersCardCountLevel1;
    Property<int> soldiersCardCountLevel2;
    Property<int> soldiersCardCountLevel3;
    std::string country;

    SoldierDataList soldiers;         ///< the groups on the board
    SoldierDataList soldiersCard;     ///< the barracks
    std::int64_t xianGouStartDay = 0; ///< ticks of the first start
    int buyXianGouDay = 0; ///< the local date, as `DateNumber`, on which the limited offer was bought
    std::int64_t vipExpireTime = 0;       ///< ticks; means nothing without `vip`
    std::int64_t ghostHelpExpireTime = 0; ///< ticks
    std::string cnLoginID;
    int cnLoginType = 0;
    std::string cnLoginName;
    std::string cnLoginIcon;
    int daily1Count = 0;
    int daily2Count = 0;
    int daily3Count = 0;
    int boss1Count = 0;
    int boss2Count = 0;
    int boss3Count = 0;
    bool boss1Tips = false;
    bool boss2Tips = false;
    bool boss3Tips = false;
    int passCheckLevel = 0;
    std::int64_t passCheckVIPExpireTime = 0; ///< ticks
    int gembuytroopsLevel4Count = 0;
    int gembuytroopsEliteLevel4Count = 0;
    int gembuytroopsHeroLevel4Count = 0;
    std::int64_t autoMergeEndTime = 0;               ///< Unix seconds
    int barracksUpperLimit = kMinBarracksUpperLimit; ///< heroes take no room
    int signinIndex = 0;                             ///< the last day claimed, -1 for none in this week
    std::int64_t signinGetTimestamp = 0;             ///< Unix seconds of the last claim
    std::int64_t signinGetSaveTimetamp = 0;          ///< the web clock as the sign-in panel last saw it
    bool isUpdateCurrSigninSaveTime = false;
    bool signinAdvertisingCheck = false;
    int trialLevel = 0;
    int everydayChallengeNumber = 0;  ///< trial runs made today
    std::string deliveredOrders;      ///< the store orders whose goods this record holds, a line each
    bool rankScoreUnreported = false; ///< the rank score has changed since the leaderboard acknowledged it
    std::string campaignWheel;        ///< the wheel of the coming campaign or arena fight, in its own form
    std::string trialWheel;           ///< the wheel of the coming trial stage
    int fightGhost = 0;               ///< the ghost hero's type in the fight under way, 0 when none is drawn
    int resetDate = 0;                ///< the local date, as `DateNumber`, of the last daily reset
    std::int64_t latestTime = 0;      ///< ticks in UTC: the latest time that the calendar showed at a write
};

} // namespace fc
