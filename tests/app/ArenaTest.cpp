/*
 * Plays the online arena through taps, waits and restarts, and checks the outcome in the open
 * views and the saved values. The rank score is held both by the save and by the leaderboard, so
 * several tests change it on one side, then quit or crash, and look at what both say afterwards.
 * The others cover the seeded opponents, the time limits of a search and the gems paid for a
 * promotion.
 */
#include "core/messages/GameStateMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/save/SoldierLists.h"
#include "core/services/IGameDataService.h"
#include "platform/online/OpponentSearch.h"
#include "support/OnlineGameTest.h"

namespace fc {
namespace {

using testing::HasSubstr;

/// The back end inside the game.
using ArenaTest = OnlineGameTest;

TEST_F(ArenaTest, AGameThatNeverGoesOnlineMakesNoDatabaseAndStillKnowsTheTime)
{
    player->Wait(5);
    EXPECT_FALSE(exists(dataDir.Path() / "online.db"));
    EXPECT_NEAR(Save().GetServerTime(), kStartTime + 5, 2);
}

TEST_F(ArenaTest, EachSeededOpponentHasItsOwnScoreAndAStrongerArmyThanTheOneBelow)
{
    LogIn();
    OpenLeaderboard();
    EXPECT_EQ(Rows().size(), 40u);
    EXPECT_EQ(OwnRow(), "41 Commander 0");

    const IGameDataService& tables = Service<IGameDataService>();
    double weaker = 0;
    // The seeds stand 100 points apart and each search takes in 25 to either side: 100 is looked
    // for from 75 up to, but not including, 125. So exactly one user must come back, though ten
    // are allowed.
    for (int score = 100; score <= 4000; score += 100) {
        std::vector<OnlineUser> found;
        OnlineClient::instance->FindRandomUsers(
            *WarNet::instance,
            {{"rankScore", Comparison::GreaterOrEqual, std::to_string(score - 25)},
             {"rankScore", Comparison::Lower, std::to_string(score + 25)},
             {"level", Comparison::LowerOrEqual, "1"}},
            10, [&](const auto& users) { found = users.value(); });
        player->Step();
        ASSERT_EQ(found.size(), 1u) << score;

        const CustomData& shown = found[0].customData;
        EXPECT_THAT(Rows(),
                    testing::Contains(testing::EndsWith(shown.at("name") + " " + shown.at("rankScore"))));
        const SoldierDataList army = ReadOpponentArmy(found[0]).value();
        EXPECT_EQ(ToJson(army), shown.at("soldiers")) << "no group is refused";

        double health = 0;
        double damage = 0;
        for (const SoldierDataPtr& group : army.list) {
            const SoldierProp& prop = *tables.GetSoldierProp(group->type, group->level);
            health += prop.num * prop.hp;
            damage += prop.num * prop.attack / prop.attackSpeed;
        }
        // The exchange hands over the previous opponent's strength and stores this one's for the
        // next round; the first is compared with 0.
        EXPECT_GT(health * damage, std::exchange(weaker, health * damage)) << score;
    }
}

TEST_F(ArenaTest, ASearchLastsTwoSecondsAtLeastAndThirtyAtMostAndCanBeCancelled)
{
    UnlockArena();
    LogIn();
    int battles = 0;
    const Subscription counting = MessageHub::Subscribe<GotoGameStateMessage>(
        [&](const auto& message) { battles += message.gameState == GameState::PVPSpin; });

    // Cancelled at 1.8 seconds, before a search may end; the three seconds after it would show a
    // fight that still came.
    player->Tap("match");
    player->Wait(1.8);
    player->Tap("OnCancel");
    player->Wait(3);
    EXPECT_EQ(battles, 0);

    // No seed is near 9000, as they end at 4000, so this search runs until it gives up, between
    // 29.5 and 32.5 seconds.
    player->Set("rankScore", "9000");
    player->Tap("match");
    player->Wait(29.5);
    EXPECT_TRUE(player->IsOpen("UI/Match"));
    player->Wait(3);
    EXPECT_FALSE(player->IsOpen("UI/Match"));
    EXPECT_EQ(battles, 0);

    player->Set("rankScore", "2000");
    player->Tap("match");
    player->Wait(2.2);
    EXPECT_EQ(battles, 0);
    player->Wait(0.7);
    EXPECT_EQ(battles, 1);
}

TEST_F(ArenaTest, ACampaignStartedWhileTheFightIsOnItsWayIsNotTakenOver)
{
    UnlockArena();
    LogIn();
    player->Set("rankScore", "2000");
    player->Tap("match");
    player->Until([this] { return !player->IsOpen("UI/Match"); }, "the opponent");

    // The search window has closed but the fight has not begun; the campaign is started in this
    // gap.
    player->Tap("startBattle");
    player->Wait(1);
    EXPECT_EQ(player->Get("state"), "Battle");
}

TEST_F(ArenaTest, TheLeaderboardHasTheLastWordOnTheScore)
{
    LogIn();
    WinRankScore(30);
    WinRankScore(-50);
    EXPECT_EQ(player->Get("rankScore"), "0");

    WinRankScore(120);
    player->Set("rankScore", "50");
    // The leaderboard holds 120 while the save says 50, so the win must give 120 + 20 = 140, not
    // 70.
    WinRankScore(20);
    EXPECT_EQ(player->Get("rankScore"), "140");

    player->Set("rankScore", "7");
    QuitAndRestart();
    player->Wait(1);
    EXPECT_EQ(player->Get("rankScore"), "140");
}

TEST_F(ArenaTest, ALeaderboardThatNeverHadTheScoreIsToldItAndTakesNothingAway)
{
    LogIn();
    player->Set("rankScore", "300");
    QuitAndRestart();
    player->Wait(1);
    EXPECT_EQ(player->Get("rankScore"), "300");
    OpenLeaderboard();
    EXPECT_THAT(OwnRow(), testing::EndsWith(" 300"));
}

TEST_F(ArenaTest, AChangeThatACrashKeptFromTheLeaderboardCountsOnce)
{
    LogIn();
    int score = 0;
    // The crash falls at a different moment after each grant. A lost change would leave the score
    // 30 short and a repeated one 30 over, so four rounds must end at exactly 120.
    for (const double seconds : {1.1, 2.9, 3.1, 4.5}) {
        GrantRankScore(30);
        player->Wait(seconds);
        CrashAndRestart();
        player->Wait(1);
        EXPECT_EQ(player->Get("rankScore"), std::to_string(score += 30)) << seconds;
    }
    OpenLeaderboard();
    EXPECT_THAT(OwnRow(), testing::EndsWith(" 120"));
}

TEST_F(ArenaTest, AResultCountsOnceWhetherOrNotItIsCollected)
{
    LogIn();
    const struct {
        bool win;
        bool collected;
        const char* score;
        const char* coin;
    } fights[] = {{true, false, "50", "700"}, {true, true, "100", "800"}, {false, false, "80", "900"}};
    for (const auto& fight : fights) {
        // Set again in each round, since every round ends with a restart. The scores follow: 50,
        // then 50 + 50 = 100, then 100 - 20 = 80.
        LevelProp& economy = Service<IGameDataService>().GetLevelProp();
        economy.winRankScore = 50;
        economy.loseRankScore = -20;
        MessageHub::Publish(
            GotoGameStateMessage::BattleOver({}, 100, 0, fight.win, BattleType::PVP, LevelBoxType::None, 0));
        player->Wait(2);
        if (fight.collected) {
            player->Tap("next");
            player->Wait(5);
        }
        QuitAndRestart();
        player->Wait(1);
        EXPECT_EQ(player->Get("rankScore"), fight.score);
        EXPECT_EQ(player->Get("coin"), fight.coin);
    }
}

TEST_F(ArenaTest, OnlyTheTierReachedIsRewardedAndOnlyOnce)
{
    player->Set("rankScore", "150");
    // A rise to 220 pays 10 gems in the crash test below. 450 passes that tier too, yet only the
    // 15 of the tier reached are paid, and not before the window is closed.
    WinRankScore(300);
    EXPECT_EQ(player->TextOf("scaleRoot/gemNumText"), "15");
    EXPECT_EQ(player->Get("gem"), "50");
    player->Tap("OnClose");
    player->Wait(4);
    EXPECT_EQ(player->Get("gem"), "65");

    WinRankScore(-100);
    WinRankScore(100);
    EXPECT_FALSE(player->IsOpen("UI/JinJi"));

    player->Set("rankScore", "3999990");
    // 3999990 + 50 would be 4000040; the score stops at 4000000.
    WinRankScore(50);
    EXPECT_EQ(player->Get("rankScore"), "4000000");
    EXPECT_EQ(player->TextOf("scaleRoot/gemNumText"), "105");
}

TEST_F(ArenaTest, APromotionPaysWhatItsTicketHoldsAndNothingWithoutOne)
{
    int gem = player->GetInt("gem");
    for (const int owed : {0, 10}) {
        const OwedTicket ticket = owed > 0 ? Save().Owe(Goods{.gem = owed}) : OwedTicket();
        // The 25 in the message is not what is paid: the gems come from the ticket, and the empty
        // one gives none.
        MessageHub::Publish(ShowViewMessage{{}, ShowViewType::JingJi, 25, {}, ticket});
        player->Tap("OnClose");
        player->Wait(4);
        EXPECT_EQ(player->GetInt("gem"), gem += owed) << owed;
    }
}

TEST_F(ArenaTest, ACrashOverTheOpenPromotionKeepsScoreAndGems)
{
    player->Set("rankScore", "190");
    GrantRankScore(30);
    player->Until("UI/JinJi");
    player->Wait(1);
    // The window is never closed here, so the 10 gems must reach the save without that.
    CrashAndRestart();
    EXPECT_EQ(player->Get("topPVPRankLevel"), "1");
    EXPECT_EQ(player->Get("gem"), "60");
    EXPECT_EQ(player->Get("rankScore"), "220");
}

TEST_F(ArenaTest, ANameIsNeverMarkup)
{
    LogIn();
    player->Set("name", "<color=#ff0000>X</color>");
    WinRankScore(10);
    OpenLeaderboard();
    EXPECT_THAT(Rows().back(), HasSubstr("<color=#ff0000>X</color>"));

    player->Step();
    for (Widget* name : player->Widgets("rankName")) {
        // A colour on a glyph would mean that the tag was read as markup.
        for (const PlacedGlyph& glyph : static_cast<Text*>(name)->GetLayout().glyphs)
            ASSERT_FALSE(glyph.color.has_value());
    }
}

} // namespace
} // namespace fc
