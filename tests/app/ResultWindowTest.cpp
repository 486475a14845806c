/*
 * Ends fights by publishing the battle-over message and checks what the result window shows, pays
 * and advances. EndFight waits for the window of a win or a loss, after which a test collects with
 * the plain button or the video button. The message logs hold what was granted and which videos
 * were requested, while the save shows what really arrived. Tests that need other amounts, or a
 * stop before the window appears, publish the message themselves.
 */
#include "support/GameTest.h"

#include "core/messages/GameStateMessages.h"
#include "core/messages/PlatformMessages.h"
#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/IUserDataService.h"
#include "engine/ui/Button.h"
#include "support/MessageLog.h"
#include "support/Wealth.h"

namespace fc {
namespace {

class ResultWindowTest : public GameTest {
protected:
    // Every fight ended here is worth 500 coins and 2 gems. The grants are cleared once the window
    // is up, so index 0 is the first grant made by collecting. The video log is not cleared and
    // runs through the whole test.
    void EndFight(bool win, BattleType type, LevelBoxType chest = LevelBoxType::None)
    {
        MessageHub::Publish(GotoGameStateMessage::BattleOver({}, 500, 2, win, type, chest, 4));
        player->Until(win ? "UI/ShengLi" : "UI/ShiBai");
        grants.messages.clear();
    }

    // A writable reference, so a test can fix the economy's numbers. They have to be set before
    // the fight ends, because the window's texts are built from them.
    LevelProp& Economy() { return Service<IGameDataService>().GetLevelProp(); }

    MessageLog<ResAddMessage> grants;
    MessageLog<ShowRewardAD> videos;
};

TEST_F(ResultWindowTest, AVictoryPaysAndAdvancesOnceHoweverOftenItIsCollected)
{
    Economy().winCoin = 100;
    const int coins = player->GetInt("coin");
    EndFight(true, BattleType::PVE);
    // The two texts split one reward: 400 beside a badge of +100 makes the 500 of the fight.
    EXPECT_EQ(player->TextOf("coinNum"), std::to_string(500 - Economy().winCoin));
    EXPECT_EQ(player->TextOf("extraCoinNum"), "+" + std::to_string(Economy().winCoin));

    player->Reach("guangGao");
    Button& next = player->Find<Button>("next");
    Button& video = player->Find<Button>("guangGao");
    // Emitting the signals directly presses all three within one frame, with no input handling in
    // between that could swallow a press. Only the first may count: one level, 500 coins and no
    // video.
    for (Button* button : {&next, &next, &video})
        button->used.Emit();
    player->Wait(3);

    EXPECT_EQ(player->Get("state"), "Startup");
    EXPECT_EQ(player->GetInt("level"), 2);
    EXPECT_EQ(player->GetInt("coin"), coins + 500);
    EXPECT_TRUE(videos.messages.empty());
}

TEST_F(ResultWindowTest, TheBadgeShowsTheWholeRewardOfTheOutcomeAndTheCoinsTheRest)
{
    Economy().winCoin = 100;
    Economy().loseCoin = 50;
    // The coin column is the whole sum, and the other two must add up to it. A win with a double
    // card has a badge of 2 x 100 = 200 and shows 260 - 200 = 60. A lost arena fight of 50 is all
    // badge and shows 0.
    const struct {
        bool win;
        BattleType type;
        bool doubleCoin;
        int coin;
        const char* coinNum;
        const char* badge;
    } fights[] = {{true, BattleType::PVE, false, 180, "80", "+100"},
                  {true, BattleType::PVE, true, 260, "60", "+200"},
                  {false, BattleType::PVE, false, 90, "40", "+50"},
                  {false, BattleType::Trial, false, 600, "550", "+50"},
                  {false, BattleType::Boss, true, 3100, "3000", "+100"},
                  {false, BattleType::PVP, false, 50, "0", "+50"}};

    for (const auto& fight : fights) {
        SCOPED_TRACE(fmt::format("{} {} {}", NameOf(fight.type), fight.win, fight.coin));
        // The start screen shows whether a card is active, and the flag stands still until the next.
        Save().SetDoubleCoinRemain(fight.doubleCoin ? 1 : 0);
        player->Wait(0.1);
        MessageHub::Publish(GotoGameStateMessage::BattleOver({}, fight.coin, 0, fight.win, fight.type,
                                                             LevelBoxType::None, 1));
        player->Until(fight.win ? "UI/ShengLi" : "UI/ShiBai");
        EXPECT_EQ(player->TextOf("coinNum"), fight.coinNum);
        EXPECT_EQ(player->TextOf("extraCoinNum"), fight.badge);
        player->Tap("next");
        player->Until("Startup");
    }
}

TEST_F(ResultWindowTest, OnlyACampaignVictoryAdvancesAndOnlyTheArenaMovesTheRank)
{
    Economy().winRankScore = 30;
    Economy().loseRankScore = -20;
    // A campaign win is left out because it would raise the level, which has to stay at 1 through
    // the whole table.
    const struct {
        bool win;
        BattleType type;
        int rankScore;
    } fights[] = {{false, BattleType::PVE, 0}, {true, BattleType::Trial, 0},  {false, BattleType::Trial, 0},
                  {true, BattleType::Boss, 0}, {false, BattleType::PVP, -20}, {true, BattleType::PVP, 30}};

    for (const auto& fight : fights) {
        SCOPED_TRACE(NameOf(fight.type));
        EndFight(fight.win, fight.type);
        EXPECT_EQ(player->IsVisible("rankRoot"), fight.rankScore != 0);
        player->Tap("next");
        // An assertion that ends the test, because the next line indexes the log. One entry per
        // fight is right since EndFight empties the log each time.
        ASSERT_EQ(grants.messages.size(), 1u);
        EXPECT_EQ(grants.messages[0].rankScore, fight.rankScore);
        EXPECT_EQ(player->GetInt("level"), 1);
    }
}

TEST_F(ResultWindowTest, AVipCollectsThreefoldAtOnceAndOthersAfterAVideo)
{
    Save().SetVIP(true);
    EndFight(true, BattleType::Trial);
    player->Tap("guangGao");
    // Three times the fight's 500 coins and 2 gems, in a single grant and without a video.
    EXPECT_EQ(grants.messages.at(0).coin, 1500);
    EXPECT_EQ(grants.messages.at(0).gem, 6);
    EXPECT_TRUE(videos.messages.empty());

    Record().vip = false;
    EndFight(false, BattleType::PVE);
    player->Tap("guangGao");
    // The plain 500 is granted at once. The video is asked for the other two thirds, 1000, and its
    // event key carries the type and the outcome of the fight.
    EXPECT_EQ(grants.messages.at(0).coin, 500);
    ASSERT_EQ(videos.messages.size(), 1u);
    EXPECT_EQ(videos.messages[0].coin, 1000);
    EXPECT_EQ(videos.messages[0].eventKey, "AD.PVE.ShiBai");
}

TEST_F(ResultWindowTest, TheVideoBonusIsPaidOnlyForAWholeVideo)
{
    for (const bool win : {true, false}) {
        for (const bool closedEarly : {true, false}) {
            // Taken anew in each round, because the coins of earlier rounds stay in the save.
            const int coins = player->GetInt("coin");
            EndFight(win, BattleType::PVE);
            player->Tap("guangGao");
            if (closedEarly)
                player->Tap("adClose");
            player->Wait(8);
            // Closing early leaves the 500 of the fight. A whole video adds 1000 to it.
            EXPECT_EQ(player->GetInt("coin") - coins, closedEarly ? 500 : 1500) << win;
        }
    }
}

TEST_F(ResultWindowTest, ThePrizeOfEveryFightIsKeptOnceWheneverTheGameStops)
{
    // Reads the record again at each call, so after a restart it measures the save that was loaded
    // and not the one from before the crash.
    const auto owned = [&] { return Wealth::Of(Record()); };
    const struct {
        bool win;
        BattleType type;
        LevelBoxType chest;
        Wealth prize;
    } fights[] = {{true, BattleType::Trial, LevelBoxType::None, {500, 2}},
                  {true, BattleType::Boss, LevelBoxType::HeroBox, {500, 2, 1}},
                  {false, BattleType::Boss, LevelBoxType::None, {500, 2}},
                  {true, BattleType::PVE, LevelBoxType::None, {500, 2}},
                  {false, BattleType::PVE, LevelBoxType::None, {500, 2}}};

    // Three points at which the game is killed: before the window is up, while it waits for a
    // press, and after the prize was collected.
    enum Moment { BeforeTheWindow, WindowOpen, Collected };
    for (const auto& fight : fights) {
        for (const Moment moment : {BeforeTheWindow, WindowOpen, Collected}) {
            SCOPED_TRACE(testing::Message() << NameOf(fight.type) << " " << moment);
            const Wealth before = owned();
            MessageHub::Publish(
                GotoGameStateMessage::BattleOver({}, 500, 2, fight.win, fight.type, fight.chest, 4));
            player->Wait(moment == BeforeTheWindow ? 0.1 : 2);
            if (moment == Collected) {
                player->Tap("next");
                player->Wait(3);
            }
            CrashAndRestart();

            // An exact difference catches both a prize lost in the crash and one paid a second
            // time after it.
            EXPECT_EQ(owned() - before, fight.prize);
        }
    }
    // A won level is won once, however the game stopped.
    EXPECT_EQ(player->GetInt("level"), 4);
}

TEST_F(ResultWindowTest, ABossHeroChestOpensAfterTheWindowHasGone)
{
    EndFight(true, BattleType::Boss, LevelBoxType::HeroBox);
    // Created after the window is up, so the log holds only what collecting brings about. The 4
    // checked below is the last argument that EndFight passes on.
    MessageLog<ShowViewMessage> views;
    player->Tap("next");
    player->Wait(1.1);

    ASSERT_EQ(views.messages.size(), 1u);
    EXPECT_EQ(views.messages[0].type, ShowViewType::OpenHeroBoxGoldView);
    EXPECT_EQ(views.messages[0].intValue_1, 4);
}

} // namespace
} // namespace fc
