/*
 * Holds the table of stops and prepares a game to visit them. A caller runs BeginTour once, then
 * for each stop skips through its approach and plays its open script, so that the work of getting
 * there stays out of the measurement. Later stops may rely on the level, purse and army that
 * BeginTour set, and some change them for their own ends.
 */
#include "Tour.h"

#include "LiveGame.h"

#include "core/types/SoldierData.h"

#include <fmt/ranges.h>

namespace fc {
namespace {

// Leads from the start screen to the deployment screen; the stops that open from there share it as
// their approach.
constexpr std::string_view kDeploy = "tap startBattle; until Battle; wait 1";
constexpr std::string_view kLogIn = "show LoginTips; tap googleLogin; tap loginConfirm; wait 2";

// Names can be picked by prefix, so a new stop should not begin with a name that is picked alone.
// Victory comes from fighting level 1, defeat from an army of a single level 1 group. The raw
// string of the defeat keeps its line break and indent, so a script command may follow white
// space.
constexpr TourStop kStops[]{
    {"SettingsView", "", "show SettingsView"},
    {"LoginTips", "", "show LoginTips"},
    {"login", "show LoginTips", "tap googleLogin"},
    {"RankView", kLogIn, "show RankView"},
    {"JingJi", "", "show JingJi 1"},
    {"OpenLevelBoxIronView", "", "show OpenLevelBoxIronView"},
    {"OpenLevelBoxGoldView", "", "show OpenLevelBoxGoldView"},
    {"OpenSoldierBoxGoldView", "", "show OpenSoldierBoxGoldView"},
    {"OpenHeroBoxGoldView", "", "show OpenHeroBoxGoldView 7; tap open; wait 2"},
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
    {"store", "", "buy gem1"},
    {"video", "show DailyShop", "tap dailyButton2"},
    {"deployment", "", "tap startBattle"},
    {"trialDeployment", "", "tap trialStartBattle"},
    {"AutoMergePanel", kDeploy, "show AutoMergePanel"},
    {"BattleRecruit", kDeploy, "show BattleRecruit"},
    {"BattlePocketMenuUnlockWindow", kDeploy, "show BattlePocketMenuUnlockWindow"},
    {"BattlePocketMenuLackOfSpaceWindow", kDeploy, "show BattlePocketMenuLackOfSpaceWindow"},
    {"recruitResult", "tap startBattle; tap chouBing", "tap buttonGold; wait 1"},
    {"luckyBoxes", "set LuckyCount 100; tap startBattle; tap chouBing", "tap Btn_Lucky; tap box1"},
    {"resourceWarning", "set coin 0; tap startBattle; tap chouBing", "tap buttonGold"},
    {"saveFailed", "tap startBattle; tap chouBing", "disk full; tap buttonGold; wait 1; disk well; wait 1.5"},
    {"barracks", kDeploy, "tap pocket"},
    {"soldierDetail", kDeploy, "tap cell:3; tap shuXing"},
    {"recycle", kDeploy, "tap cell:3; tap huiShou"},
    {"wheel", kDeploy, "tap startBattle; tap SpinButton; wait 4"},
    {"fight", "tap startBattle; until Battle; tap startBattle; wait 1",
     "tap StartWar; wait 1; tap pauseButton"},
    {"victory", "set level 1; tap startBattle; until Battle; tap startBattle; tap StartWar; wait 2",
     "until UI/ShengLi"},
    {"MatchView", kLogIn, "show MatchView; until PVPSpin"},
    {"defeat",
     R"(set soldiers {"list":[{"type":1,"level":1,"slot":3}]}; tap startBattle; until Battle; tap startBattle;
        tap StartWar; wait 2)",
     "until UI/ShiBai"},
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

// The table has static storage, so the span and the views in it stay valid for the whole run.
std::span<const TourStop> Tour()
{
    return kStops;
}

void BeginTour(LiveGame& game)
{
    // The board gets 15 groups in slots 0 to 14, and twice as many go to the cards without a slot.
    constexpr int kGroups = 15;
    game.SkipSplashes();
    game.GetPlayer().Set("soldiers", Groups(kGroups, true));
    game.GetPlayer().Set("soldiersCard", Groups(2 * kGroups, false));
    game.Skip(
        "wait 1; set level 45; set boxRewardLevel 45; set freeSpinLevel 9999; set coin 9000; set gem 9000");
}

void FieldFullBoard(LiveGame& game)
{
    // Replaces the army on the board and leaves the cards as they were.
    game.GetPlayer().Set("soldiers", Groups(kBoardSlotCount, true));
}

} // namespace fc
