/*
 * Plays short scripts in a running game and checks that the clips they should cause are among
 * those heard. The steps of one test share a game, so each script starts on the screen and with
 * the save that the one before it left, and their order cannot be changed freely.
 */
#include "core/messages/RewardMessages.h"
#include "drive/Script.h"
#include "support/GameTest.h"
#include "support/SoundLog.h"

#include <sstream>

namespace fc {
namespace {

/// The templates name the clips, and most are optional: one that is left out is only silent.
class SoundsTest : public GameTest {
protected:
    /// Plays script lines, separated by ";", and expects to hear at least these clips.
    void Hear(const std::string& lines, const std::vector<std::string>& clips)
    {
        // A fresh log for each call, so a clip heard in an earlier step cannot satisfy this one.
        const SoundLog log(player->GetEngine().audio);
        Script script(*player, 1);
        std::istringstream stream(lines);
        // Splits at every semicolon, even inside JSON, so a value in a script must not contain
        // one.
        for (std::string line; std::getline(stream, line, ';');)
            script.RunLine(line);
        // Other clips and the order of playing are ignored, since music and taps sound as well. A
        // name listed twice would have to be heard twice.
        EXPECT_THAT(log.clips, testing::IsSupersetOf(clips)) << lines;
    }
};

TEST_F(SoundsTest, FromTheBoardToTheReward)
{
    Hear("tap startBattle; until Battle", {"click", "muster"});
    Hear("wait 1; drag cell:2 cell:4", {"select", "merge"});
    Hear("tap chouBing; tap buttonGold; tap Hero", {"popup", "recruit", "born"});
    // With no coins the recruit is refused, which leads to the warning and to its own clip.
    Hear("set coin 0; tap buttonGold; until UI/ResourceWarning; key Escape; tap Btn_Close", {"recruit_fail"});
    Hear(R"(set soldiersCard {"list":[{"type":1,"level":5,"slot":-1}]}; tap OnSoldierCardLevel1)",
         {"deploy"});
    // The free spin was last used at level 2, so the wheel of level 3 spins without a tap.
    Hear("set level 3; set freeSpinLevel 2; tap startBattle; wait 8",
         {"wheel_show", "spin_button", "spin", "spin_end", "spin_reward", "spin_hero"});
    Hear("set gem 0; tap SpinButton; until UI/ResourceWarning; key Escape", {"spin_fail"});
    Hear("tap StartWar; until UI/ShengLi", {"wheel_hide", "charge", "win", "meadow"});
    Hear("tap next; wait 4", {"coin_loop", "coin_end", "gem_loop", "gem_end"});
}

TEST_F(SoundsTest, AFullBoardAndADefeat)
{
    // Builds the list for slots 0 to 48, with a comma before every entry but the first.
    std::string army;
    for (int slot = 0; slot < 49; ++slot)
        army += fmt::format(R"({}{{"type":2,"level":1,"slot":{}}})", slot > 0 ? "," : "", slot);
    player->Set("soldiers", R"({"list":[)" + army + "]}");
    // Slot -1 keeps this group off the board, as a card. Tapping it later finds no free slot.
    player->Set("soldiersCard", R"({"list":[{"type":1,"level":5,"slot":-1}]})");

    Hear("set boxRewardLevel 9999; set level 250; tap startBattle; tap OnSoldierCardLevel1", {"board_full"});
    // Groups of level 1 against the enemies of level 250, so that the fight is lost.
    Hear("tap startBattle; tap StartWar; until UI/ShiBai", {"lose"});
}

TEST_F(SoundsTest, ChestsAndPurchases)
{
    // The last milestone paid lies behind the level, so a chest is due.
    Hear("set boxRewardLevel 5; set level 11; until UI/LevelBoxGet; tap OnClose; wait 2",
         {"chest_open", "chest_land"});
    Hear("tap levelBoxGold; tap open; wait 4; home", {"chest_burst"});
    Hear("buy vip; tap storeBuy; wait 4", {"purchase", "vip_land"});
    Hear("buy ghostHelp; tap storeBuy; wait 4", {"ghost_land"});
    Hear("buy troops3; tap storeBuy; wait 6", {"soldier_loop", "soldier_end"});

    // Published before the log exists: the clips expected below have to come from the frames of
    // the wait.
    MessageHub::Publish(AddCoinCardMessage{{}, 11});
    Hear("wait 4", {"card_loop", "card_end"});
}

TEST_F(SoundsTest, TheArena)
{
    // The first tap on the match button leads to the sign-in, and the second starts the search.
    // The two literals are joined without a gap, so the semicolon at the end of the first is
    // needed.
    Hear("set boxRewardLevel 30; set level 30; tap match; tap googleLogin; tap loginConfirm; wait 1;"
         "tap match; until PVPSpin",
         {"match"});
    Hear(
        R"(set soldiers {"list":[{"type":14,"level":9,"slot":3}]}; tap StartWar; until BattleOver; tap next;)"
        "wait 5",
        {"rank_start", "rank_end"});
}

} // namespace
} // namespace fc
