/*
 * Checks that a reward is paid once, whatever interrupts it: leaving the screen, closing or
 * replacing a chest window, or a crash. Most checks compare the player's wealth before and after,
 * and rolled chest contents are judged by kind and range. For crashes, the fixture starts a
 * reward, lets it run for a chosen time, writes the save, kills the game and measures again after
 * the next start. Further tests cover the roll itself, the milestone track, the gold chest's
 * timer, the soldier showcase and the double-coin card.
 */
#include "support/GameTest.h"

#include "core/messages/GameStateMessages.h"
#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/IUserDataService.h"
#include "engine/ui/Image.h"
#include "home/chests/LevelRewards.h"
#include "support/MessageLog.h"
#include "support/Wealth.h"

namespace fc {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

bool Within(int amount, AmountRange range)
{
    return amount >= range.least && amount <= range.most;
}

/// Whether this is the content of exactly one such chest.
bool CameFrom(const Wealth& gain, const ChestContents& chest)
{
    // Comparing the gain with a Wealth that holds nothing but its own coins is true when no other
    // field changed, so 120 coins pass if they are in range, while 120 coins and a gem fail.
    return (gain == Wealth{.coin = gain.coin} && Within(gain.coin, chest.coin)) ||
           (gain == Wealth{.gem = gain.gem} && Within(gain.gem, chest.gem)) ||
           gain == Wealth{.soldiers = 1} || (gain == Wealth{.cards = 1} && chest.mayHoldCard);
}

class ChestTest : public GameTest {
protected:
    LevelRewards Rewards() { return LevelRewards::Load(player->GetEngine().assets); }

    Wealth Owned() { return Wealth::Of(Record()); }

    static void Show(ShowViewType view, int value = 0)
    {
        MessageHub::Publish(ShowViewMessage{{}, view, value});
    }

    static void Showcase(const SoldierDatas& roles) { MessageHub::Publish(GetRoleMessage{{}, roles}); }

    /// Jumps from the first level to just past the first milestone of that kind.
    void ReachMilestone(LevelAwardType award)
    {
        const std::vector<LevelAwardType> awards = Rewards().levelAwards;
        const auto index = static_cast<int>(std::ranges::find(awards, award) - awards.begin());
        // A kind that is not on the track yields an index equal to the size. The assertion then
        // leaves this helper alone; the calling test runs on.
        ASSERT_LT(index, std::ssize(awards));
        Save().SetLevel(1);
        player->Step();
        Save().SetBoxRewardLevel(0);
        // Index 0 gives level 6 and index 2 gives level 16, one past the milestones at 5 and 15.
        // The step at level 1 and the zeroed boxRewardLevel come first, so that earlier rounds
        // leave no milestone marked as paid.
        Save().SetLevel(5 * index + 6);
        player->Step();
    }

    /// Begins the reward anew for each of the times, writes the save that much later and kills the game.
    /// Gives what the player had gained at each next start.
    std::vector<Wealth> GainsAfterCrashes(const std::vector<double>& times,
                                          const std::function<void()>& begin)
    {
        std::vector<Wealth> gains;
        for (const double seconds : times) {
            const Wealth before = Owned();
            begin();
            player->Wait(seconds);
            // Puts the state of this very moment into the save; what exists in memory alone is
            // lost with the crash.
            Save().Flush();
            CrashAndRestart();
            player->Wait(0.6);
            gains.push_back(Owned() - before);
        }
        return gains;
    }

    void CollectBossVictory(int heroLevel)
    {
        GotoGameStateMessage victory{{}, GameState::BattleOver};
        victory.win = true;
        victory.coin = 500;
        victory.battleOverType = BattleType::Boss;
        victory.bossWinLevelBox = LevelBoxType::HeroBox;
        victory.bossWinHeroLevel = heroLevel;
        MessageHub::Publish(victory);
        player->Tap("next");
    }

    const SoldierDatas m_three{MakeSoldierData(SoldierType::JianShi, 1),
                               MakeSoldierData(SoldierType::NuChe, 2),
                               MakeSoldierData(SoldierType::AiRenZhanShi, 1)};
};

TEST(ChestContents, EveryKindAndBothEndsOfARangeTurnUp)
{
    Random random(1);
    // The ranges share no number and a card counts as 1, so a single int tells what was rolled.
    ChestContents chest{{100, 101}, {5, 5}, {2, 3}, [](Random&) { return SoldierType::NuBing; }};
    for (const bool mayHoldCard : {false, true}) {
        chest.mayHoldCard = mayHoldCard;
        std::set<int> seen;
        for (int roll = 0; roll < 200; ++roll) {
            const Goods goods = chest.Roll(random);
            seen.insert(goods.soldiers.empty() ? goods.coin + goods.gem + goods.doubleCoinCards
                                               : goods.soldiers[0]->level);
        }
        // erase tells whether a card turned up and also removes its 1, so both passes compare the
        // same five numbers, which a std::set keeps sorted.
        EXPECT_EQ(seen.erase(1) > 0, mayHoldCard);
        EXPECT_THAT(seen, ElementsAre(2, 3, 5, 100, 101));
    }
}

TEST_F(ChestTest, TheTrackShowsTheBlockOfTenAndItsMilestones)
{
    const auto icon = [&](const std::string& holder, int milestone) {
        return player->IsVisible(holder + "/" + std::string(NameOf(Rewards().AwardOf(milestone))));
    };
    // Marks the levels used here as paid, so that the jumps bring no rewards.
    Save().SetBoxRewardLevel(9999);
    // The track covers ten levels in steps of 0.1111: level 6 is five steps in, 0.5555, and level
    // 1005 is four steps past 1001, 0.4444. Each block has two milestones, so the block from 1001,
    // with a hundred blocks before it, begins with number 200. Its first icon goes once the level
    // is past the fifth of the block.
    for (const auto& [level, lastDot, fill, firstMilestone, firstShown] :
         {std::tuple{1, "10", 0.0f, 0, true},
          {6, "10", 0.5555f, 0, false},
          {10, "10", 0.9999f, 0, false},
          {11, "20", 0.0f, 2, true},
          {1005, "1010", 0.4444f, 200, true}}) {
        SCOPED_TRACE(level);
        Save().SetLevel(level);
        player->Step();
        EXPECT_EQ(player->TextOf("levelDot/text"), lastDot);
        EXPECT_FLOAT_EQ(dynamic_cast<Image*>(player->Widgets("levelProgress").at(0))->fillAmount, fill);
        EXPECT_EQ(icon("reward1Root", firstMilestone), firstShown);
        EXPECT_TRUE(icon("reward2Root", firstMilestone + 1));
    }
}

TEST_F(ChestTest, AJumpPaysTheLatestMilestoneOnceEvenIfTheScreenIsLeft)
{
    const Wealth before = Owned();
    ReachMilestone(LevelAwardType::Gold);
    const int level = Save().GetLevel();
    EXPECT_EQ(Save().GetBoxRewardLevel(), level - 1);

    player->Tap("startBattle");
    player->Wait(4);
    const Wealth gain = Owned() - before;
    EXPECT_EQ(gain, Wealth{.coin = gain.coin});
    EXPECT_TRUE(Within(gain.coin, Rewards().rewardGold));

    // Four levels more end just short of the next reward: level 6 would become 10, while that
    // milestone pays at 11. So the restart must add nothing.
    Save().SetLevel(level + 4);
    QuitAndRestart();
    player->Wait(4);
    EXPECT_EQ(Owned() - before, gain);
}

TEST_F(ChestTest, AMilestoneSurvivesACrashAtAnyStage)
{
    using enum LevelAwardType;
    // Nothing is tapped here: gems arrive by themselves, and an iron chest left unopened is paid
    // at the next start.
    for (const Wealth& gain : GainsAfterCrashes({0, 1.2, 3.5}, [&] { ReachMilestone(Gem); }))
        EXPECT_TRUE(gain == Wealth{.gem = gain.gem} && Within(gain.gem, Rewards().rewardGem));
    for (const Wealth& gain : GainsAfterCrashes({0, 1}, [&] { ReachMilestone(BoxIron); }))
        EXPECT_PRED2(CameFrom, gain, Rewards().ironBox);

    const auto openIron = [&] {
        ReachMilestone(BoxIron);
        player->Tap("open");
    };
    for (const Wealth& gain : GainsAfterCrashes({0.5, 1.8, 4}, openIron))
        EXPECT_PRED2(CameFrom, gain, Rewards().ironBox);

    // A gold chest is owed as a chest, not as its contents, so the gain is one more waiting chest
    // at each crash time, whether its window was closed or not.
    const auto oneChest = testing::Each(Wealth{.goldChests = 1});
    EXPECT_THAT(GainsAfterCrashes({0, 1}, [&] { ReachMilestone(BoxGold); }), oneChest);
    const auto collect = [&] {
        ReachMilestone(BoxGold);
        player->Tap("OnClose");
    };
    EXPECT_THAT(GainsAfterCrashes({0, 0.9, 2}, collect), oneChest);
}

TEST_F(ChestTest, APaidGoldChestIsChargedSpentAndFilledInOneWrite)
{
    Save().SetLevelBoxGoldCount(4);
    player->Set("coin", "100000");
    const auto payAndOpen = [&] {
        // Sets the free opening a minute ahead again in each round, so that the chest has to be
        // paid for.
        Save().SetLevelBoxGoldOpenTime(player->GetEngine().clock.LocalTicks() + 60 * kTicksPerSecond);
        player->Tap("levelBoxGold");
        player->Tap("openCoin");
    };
    // The cost is negative, so subtracting it puts the price and the chest back and leaves the
    // bare contents to be judged.
    const Wealth cost{.coin = -Rewards().openNeedCoin, .goldChests = -1};
    for (const Wealth& gain : GainsAfterCrashes({0, 1, 1.7, 4}, payAndOpen))
        EXPECT_PRED2(CameFrom, gain - cost, Rewards().goldBox);
}

TEST_F(ChestTest, TheGoldChestsTimerRunsOverDaysAndGivesWayToVideosCoinsAndVIP)
{
    const int wait = Rewards().boxOpenTime;
    const auto secondsLeft = [&] {
        return (Save().GetLevelBoxGoldOpenTime() - player->GetEngine().clock.LocalTicks()) / kTicksPerSecond;
    };
    player->Tap("levelBoxGold");
    EXPECT_FALSE(player->IsVisible("open")) << "there is no chest yet";

    // The first of each day is free, and days of absence save up no more than that one.
    Save().SetLevelBoxGoldCount(5);
    for (const int days : {0, 1, 3}) {
        QuitAndRestart(days * 86'400);
        EXPECT_FALSE(player->IsVisible("openTimeText"));
        player->Tap("levelBoxGold");
        player->Tap("open");
        EXPECT_THAT(secondsLeft(), AllOf(Ge(wait - 1), Le(wait)));
    }

    // Leaves about 68 seconds, and the prefix accepts 00:01:09 down to 00:01:00. Three openings
    // have brought the five chests down to two.
    QuitAndRestart(wait - 68);
    player->Step();
    EXPECT_THAT(player->TextOf("openTimeText"), testing::StartsWith("00:01:0"));
    EXPECT_EQ(player->TextOf("boxCountText"), "2");

    player->Set("coin", std::to_string(Rewards().openNeedCoin - 1));
    const Wealth before = Owned();
    player->Tap("levelBoxGold");
    player->Tap("openCoin");
    player->Until("UI/ResourceWarning");
    player->Key("Escape");
    EXPECT_FALSE(player->IsVisible("open"));

    player->Tap("openAD");
    player->Wait(4);
    EXPECT_TRUE(player->IsVisible("open"));
    player->Key("Escape");
    player->Wait(1);
    EXPECT_EQ(Owned(), before) << "a gold chest that is closed unopened goes on waiting";

    // The countdown drops whole days: 25 hours and 30 seconds read 01:00:30.
    Save().SetLevelBoxGoldOpenTime(player->GetEngine().clock.LocalTicks() +
                                   (25 * 3600 + 30) * kTicksPerSecond);
    player->Step();
    EXPECT_THAT(player->TextOf("openTimeText"), testing::StartsWith("01:00:"));
    Save().SetVIP(true);
    player->Tap("levelBoxGold");
    EXPECT_FALSE(player->IsVisible("openTimeText"));
    EXPECT_TRUE(player->IsVisible("open"));
}

TEST_F(ChestTest, AChestThatIsClosedOrReplacedStillPaysOnce)
{
    const Wealth before = Owned();
    Show(ShowViewType::OpenSoldierBoxGoldView);
    player->Tap("open");
    player->Wait(0.5);
    // Replaces the first chest while it is opening. One soldier in total after the wait shows that
    // the first has paid and the second has not.
    Show(ShowViewType::OpenHeroBoxGoldView, 2);
    player->Wait(3);
    EXPECT_EQ(Owned() - before, Wealth{.soldiers = 1});

    player->Tap("OnClose");
    player->Wait(3);
    EXPECT_FALSE(player->IsVisible("open"));
    EXPECT_EQ(Owned() - before, Wealth{.soldiers = 2});
}

TEST_F(ChestTest, ACardFromAChestGoesToItsCounter)
{
    const Wealth before = Owned();
    // Owe is given a card as the contents in advance, so nothing is left to the roll.
    MessageHub::Publish(
        ShowViewMessage{{}, ShowViewType::OpenLevelBoxIronView, 0, {}, Save().Owe({.doubleCoinCards = 1})});
    player->Tap("open");
    player->Wait(1);
    EXPECT_TRUE(player->IsVisible("prize/coinCard"));
    player->Wait(4);
    EXPECT_EQ(Owned() - before, Wealth{.cards = 1});
}

TEST_F(ChestTest, ABossVictorysChestHoldsAHeroOfItsLevelAndSurvivesACrash)
{
    MessageLog<ResAddMessage> grants;
    CollectBossVictory(3);
    player->Tap("open");
    player->Wait(2);
    const SoldierData hero = *grants.messages.back().soliderData.value().at(0);
    EXPECT_TRUE(IsHeroType(hero.type));
    EXPECT_EQ(hero.level, 3);

    const auto whole = testing::Each(Wealth{.coin = 500, .soldiers = 1});
    EXPECT_THAT(GainsAfterCrashes({0, 1.5}, [&] { CollectBossVictory(3); }), whole);
    const auto open = [&] {
        CollectBossVictory(3);
        player->Tap("open");
    };
    EXPECT_THAT(GainsAfterCrashes({0.5, 2}, open), whole);
}

TEST_F(ChestTest, TheShowcasePresentsEachSoldierAndThenGrantsThemAll)
{
    MessageLog<ResAddMessage> grants;
    Showcase(m_three);
    // The waits add up to 1.5, 2.5, 4.6 and 5 seconds. No grant is published up to 4.6, and by 5
    // all three soldiers come in a single message.
    player->Wait(1.5);
    EXPECT_FALSE(player->IsVisible("roleObj"));
    player->Wait(1);
    EXPECT_TRUE(player->IsVisible("generalEffect"));
    player->Wait(2.1);
    EXPECT_TRUE(player->IsVisible("highClassEffect"));
    EXPECT_FALSE(player->IsVisible("generalEffect"));
    EXPECT_TRUE(grants.messages.empty());

    player->Wait(0.4);
    ASSERT_EQ(grants.messages.size(), 1u);
    EXPECT_EQ(grants.messages[0].soliderData, m_three);
}

TEST_F(ChestTest, TheShowcaseLosesNobodyWhenItIsClosedOrTheGameCrashes)
{
    const Wealth before = Owned();
    Showcase(m_three);
    player->Tap("OnClose");
    player->Wait(6);
    EXPECT_EQ(Owned() - before, Wealth{.soldiers = 3});

    // The showcase has granted its soldiers by 5 seconds, so the crash at 5.1 falls just after
    // that and would reveal a second payment.
    EXPECT_THAT(GainsAfterCrashes({0, 3, 5.1}, [&] { Showcase(m_three); }),
                testing::Each(Wealth{.soldiers = 3}));
}

TEST_F(ChestTest, ADoubleCoinCardIsUsedOnlyWhenConfirmed)
{
    MessageLog<UseDoubleCoinMessage> uses;
    for (const char* button : {"OnClose", "OnUse"}) {
        // Checked before each tap, so the second round proves that OnClose used no card.
        EXPECT_TRUE(uses.messages.empty());
        Show(ShowViewType::UseDoubleCoin);
        player->Tap(button);
        player->Wait(0.5);
    }
    EXPECT_EQ(uses.messages.size(), 1u);
}

} // namespace
} // namespace fc
