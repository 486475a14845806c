#include "Tour.h"

#include "LiveGame.h"

#include "core/types/SoldierData.h"

#include <fmt/ranges.h>

namespace fc {
namespace {

constexpr std::string_view kDeploy = "tap startBattle; until Battle; wait 1";
constexpr std::string_view kLogIn = "show LoginTips; tap googleLogin; tap loginConfirm; wait 2";
constexpr std::string_view kBackTwice = "key Escape; wait 1; key Escape";
constexpr std::string_view kOpenChest = "tap open; wait 6";

constexpr TourStop kStops[]{
    {"SettingsView", "", "show SettingsView"},
    {"LoginTips", "", "show LoginTips"},
    {"login", "show LoginTips", "tap googleLogin", "tap loginCancel; wait 1; key Escape"},
    {"RankView", kLogIn, "show RankView"},
    {"JingJi", "", "show JingJi 1"},
    {"OpenLevelBoxIronView", "", "show OpenLevelBoxIronView", kOpenChest},
    {"OpenLevelBoxGoldView", "", "show OpenLevelBoxGoldView", kOpenChest},
    {"OpenSoldierBoxGoldView", "", "show OpenSoldierBoxGoldView", kOpenChest},
    {"OpenHeroBoxGoldView", "", "show OpenHeroBoxGoldView 7; tap open; wait 2", "wait 6"},
    {"SoldierShopView", "", "show SoldierShopView"},
    {"ShouChongShopView", "", "show ShouChongShopView"},
    {"XianGouShopView", "", "show XianGouShopView"},
    {"VIPView", "", "show VIPView"},
    {"DailyShop", "", "show DailyShop"},
    {"GhostHelpDialog", "", "show GhostHelpDialog"},
    {"Offline", "", "show Offline"},
    {"LevelGoldBoxGet", "", "show LevelGoldBoxGet"},
    {"PassCheckWindow", "", "show PassCheckWindow"},
    {"UseDoubleCoin", "", "show UseDoubleCoin"},
    {"PVPTips", "", "show PVPTips"},
    {"PVPWarning", "", "show PVPWarning"},
    {"BossDialog", "", "show BossDialog"},
    {"SignInPanel", "", "show SignInPanel"},
    {"goldShop", "", "tap gemAddButton"},
    {"store", "", "buy gem1", "tap storeCancel"},
    {"video", "show DailyShop", "tap dailyButton2", "tap adClose"},
    {"deployment", "", "tap startBattle"},
    {"trialDeployment", "", "tap trialStartBattle"},
    {"AutoMergePanel", kDeploy, "show AutoMergePanel", kBackTwice},
    {"BattleRecruit", kDeploy, "show BattleRecruit", kBackTwice},
    {"BattlePocketMenuUnlockWindow", kDeploy, "show BattlePocketMenuUnlockWindow", kBackTwice},
    {"BattlePocketMenuLackOfSpaceWindow", kDeploy, "show BattlePocketMenuLackOfSpaceWindow", kBackTwice},
    {"recruitResult", "tap startBattle; tap chouBing", "tap buttonGold; wait 1",
     "tap Hero; wait 1; key Escape; wait 1; key Escape"},
    {"luckyBoxes", "set LuckyCount 100; tap startBattle; tap chouBing", "tap Btn_Lucky",
     "tap box1; tap buyBox0; tap buyBox2; tap allOpenMarker; tap Btn_Close; wait 1; key Escape"},
    {"resourceWarning", "set coin 0; tap startBattle; tap chouBing", "tap buttonGold",
     "key Escape; wait 1; key Escape; wait 1; key Escape"},
    {"barracks", kDeploy, "tap pocket", kBackTwice},
    {"soldierDetail", kDeploy, "tap cell:3; tap shuXing", kBackTwice},
    {"recycle", kDeploy, "tap cell:3; tap huiShou", kBackTwice},
    {"wheel", kDeploy, "tap startBattle; tap SpinButton; wait 4", kBackTwice},
    {"fight", "tap startBattle; until Battle; tap startBattle; wait 1", "tap StartWar; wait 1; tap pauseButton",
     "tap OnQuit"},
    {"victory", "set level 1; tap startBattle; until Battle; tap startBattle; tap StartWar; wait 2",
     "until UI/ShengLi", "tap next"},
    {"MatchView", kLogIn, "show MatchView; until PVPSpin", "tap StartWar; tap pauseButton; tap OnQuit"},
    {"defeat",
     R"(set soldiers {"list":[{"type":1,"level":1,"slot":3}]}; tap startBattle; until Battle; tap startBattle;
        tap StartWar; wait 2)",
     "until UI/ShiBai", "tap next"},
};

/// So many groups in the save's text form, of one type and level after another.
std::string Groups(int count, bool onBoard)
{
    std::vector<std::string> groups;
    for (int i = 0; i < count; ++i) {
        const int type = static_cast<int>(kSoldierTypes[static_cast<std::size_t>(i) % kSoldierTypes.size()]);
        groups.push_back(fmt::format(R"({{"type":{},"level":{},"slot":{}}})", type,
                                     kMaxSoldierLevel - i % 4 * 2, onBoard ? i : -1));
    }
    return fmt::format(R"({{"list":[{}]}})", fmt::join(groups, ","));
}

} // namespace

std::span<const TourStop> Tour()
{
    return kStops;
}

void BeginTour(LiveGame& game)
{
    constexpr int kGroups = 15;
    game.SkipSplashes();
    game.GetPlayer().Set("soldiers", Groups(kGroups, true));
    game.GetPlayer().Set("soldiersCard", Groups(2 * kGroups, false));
    game.Skip("wait 1; set level 45; set boxRewardLevel 45; set freeSpinLevel 9999; set coin 9000; set gem 9000");
}

void FieldFullBoard(LiveGame& game)
{
    game.GetPlayer().Set("soldiers", Groups(kBoardSlotCount, true));
}

} // namespace fc
