/*
 * Brings the game back to the start screen in different conditions and checks what the screen
 * shows, offers and asks for. Most tests leave for a battle state, change the save there and
 * return, because it is the return that makes the screen look at the save again. A message log in
 * the fixture collects the requests for views during the whole test, so counts and order cover all
 * the visits made so far.
 */
#include "support/GameTest.h"

#include "core/messages/GameStateMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "support/MessageLog.h"

namespace fc {
namespace {

class StartScreenTest : public GameTest {
protected:
    // The level is set while the game is away from the start screen, so that the screen meets it
    // on the way in.
    void ComeBackAtLevel(int level)
    {
        Goto(GameState::Battle);
        // Its milestone is paid, so that no chest opens over the screen.
        Save().SetBoxRewardLevel(level);
        Save().SetLevel(level);
        Goto(GameState::Startup);
        player->Wait(0.6);
    }

    // The first argument of each request of this type, in the order of asking. The list grows over
    // the test and is not cleared between visits.
    std::vector<int> Asked(ShowViewType type) const
    {
        std::vector<int> arguments;
        for (const ShowViewMessage& message : views.messages) {
            if (message.type == type)
                arguments.push_back(message.intValue_1);
        }
        return arguments;
    }

    MessageLog<ShowViewMessage> views;
};

TEST_F(StartScreenTest, TheTrialOpensByLevelAndItsCaptionSaysWhen)
{
    // The rows stand on both sides of each limit. With trial 0 level 25 is too low and 26 opens,
    // and with trial 3 the same holds for 35 and 36. Three trials played still leave it open, and
    // four make the caption say that the day is done. The first row has four played as well, yet
    // shows the level, so the level comes before the daily count.
    const struct {
        int level, trial, playedToday;
        const char* caption;
        bool opens;
    } cases[] = {{25, 0, 4, "Beat level 25", false}, {26, 0, 0, "Trial:0/3", true},
                 {35, 3, 0, "Beat level 35", false}, {36, 3, 3, "Trial:3/3", true},
                 {26, 91, 4, "Done today", true},    {26, 90, 0, "Beat level 470", false}};

    for (const auto& row : cases) {
        SCOPED_TRACE(row.caption);
        Save().SetTrialLevel(row.trial);
        Save().SetEverydayChallengeNumber(row.playedToday);
        ComeBackAtLevel(row.level);
        EXPECT_EQ(player->TextOf("TipText"), row.caption);
        // Tapping a closed trial must leave the game where it is, and a finished day still lets
        // the player in.
        player->Tap("trialStartBattle");
        EXPECT_EQ(player->Get("state"), row.opens ? "TrialBattle" : "Startup");
    }
}

TEST_F(StartScreenTest, TheIconsOfIncomeAndOffersShakeASecondAfterTheScreenOpensThenEveryThree)
{
    struct Icon {
        std::string name;
        // Refers to the live widget, so the screen must not be rebuilt while the frames are
        // watched.
        const Widget& picture;
        std::vector<double> shakes{};
        // Far enough back that the very first movement counts as a new shake.
        double lastMoved = -10;
    };
    std::vector<Icon> icons;
    for (const std::string name : {"offlineBox", "shouChongBox", "xianGouBox"})
        icons.push_back({name, player->Find(name + "/icon")});

    // Less than eight seconds gives room for shakes at about 1, 4 and 7, and so for exactly three.
    for (double time = Player::kFrame; time < 8; time += Player::kFrame) {
        player->Step();
        for (Icon& icon : icons) {
            if (std::abs(icon.picture.rotation.z) < 0.01f)
                continue;
            // A shake lasts a second, and turns the picture through its rest on the way.
            if (time - icon.lastMoved > 1.5)
                icon.shakes.push_back(time);
            // Renewed on every frame that moves. The short rest inside a shake stays below the 1.5
            // seconds, while the pause between two shakes, about 2 seconds, is above it.
            icon.lastMoved = time;
        }
    }
    for (const Icon& icon : icons) {
        SCOPED_TRACE(icon.name);
        // Stops the test here on a wrong count, because the lines below index into the list.
        ASSERT_EQ(icon.shakes.size(), 3u);
        // Each wait is counted afresh from the frame of the shake.
        EXPECT_NEAR(icon.shakes[0], 1, 2 * Player::kFrame);
        for (std::size_t i = 1; i < icon.shakes.size(); ++i)
            EXPECT_NEAR(icon.shakes[i] - icon.shakes[i - 1], 3, 2 * Player::kFrame);
    }
}

TEST_F(StartScreenTest, EachMilestoneTipComesOnce)
{
    // Six visits may ask for three tips only, so the repeated 30 and 100 must add nothing.
    for (const int level : {30, 30, 49, 100, 100, 200})
        ComeBackAtLevel(level);
    EXPECT_THAT(Asked(ShowViewType::PVPTips), testing::ElementsAre(0, 2, 3));
}

TEST_F(StartScreenTest, GhostHelpIsOfferedAfterTheFourthDefeatInARow)
{
    // The log counts from the start of the test: after the fourth defeat it holds one offer, and
    // the fifth must not make it two.
    for (int losses = 1; losses <= 5; ++losses) {
        Goto(GameState::Battle);
        Level().StartBattle();
        Level().Win(false);
        Goto(GameState::Startup);
        EXPECT_EQ(Asked(ShowViewType::GhostHelpDialog).size(), losses < 4 ? 0u : 1u) << losses;
    }
}

TEST_F(StartScreenTest, ComingBackWhileTheBarSlidesOutLeavesEverythingInPlace)
{
    // The bar has to be at rest before its place is taken as the measure.
    player->Wait(1);
    const Vec2 coins = player->Reach("coinAddButton");
    Goto(GameState::Battle);
    Goto(GameState::PVEBattle);
    // Short enough that the bar is still on its way out when the game turns back.
    player->Wait(0.1);
    Goto(GameState::Startup);
    player->Wait(2);

    // Compared exactly, so even a small offset left by the broken-off slide is noticed.
    EXPECT_EQ(player->Locate("coinAddButton"), coins);
    EXPECT_TRUE(player->IsVisible("soldierRes"));
    EXPECT_TRUE(player->IsOpen("UI/Startup"));
    EXPECT_EQ(Level().GetBattleType(), BattleType::Show);
}

TEST_F(StartScreenTest, AWarningLeadsToWhatIsShort)
{
    MessageLog<ShowShopWindowMessage> shops;
    MessageHub::Publish(ShowResourceWarningDialogMessage{{}, true, false});
    player->Until("UI/ResourceWarning");
    EXPECT_EQ(player->TextOf("title"), "Not Enough Gems");

    player->Tap("OnGoShop");
    // The access by at throws if no shop was asked for, which fails the test with a clear cause.
    EXPECT_EQ(shops.messages.at(0).initScrollPos, ShowShopWindowMessage::kGems);
    EXPECT_FALSE(player->IsOpen("UI/ResourceWarning"));
}

} // namespace
} // namespace fc
