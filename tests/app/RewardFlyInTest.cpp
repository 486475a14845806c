/*
 * Publishes grants and follows the icons that fly to the counters, checking when the save, the
 * counters and the tips change. Coins and gems are credited when they land, whereas soldiers are
 * stored before anything flies. The tests therefore look at the save both during the flight and
 * after it, and some crash the game in between.
 */
#include "support/GameTest.h"

#include "core/messages/RewardMessages.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "core/tips/GetSoldierTips.h"
#include "core/widgets/UIRefInstance.h"
#include "support/MessageLog.h"

namespace fc {
namespace {

class RewardFlyInTest : public GameTest {
protected:
    // The fixed balances give the sums used below, such as 1000 + 150 = 1150 coins and 10 + 3 = 13
    // gems.
    void SetUp() override
    {
        GameTest::SetUp();
        player->Set("coin", "1000");
        player->Set("gem", "10");
    }

    static void Grant(int coin, int gem, bool hackCoin = false)
    {
        MessageHub::Publish(ResAddMessage{{}, coin, gem, 20, kDefaultStartPos, 0, hackCoin});
    }

    static void Grant(SoldierDatas soldiers)
    {
        MessageHub::Publish(ResAddMessage{.soliderData = std::move(soldiers)});
    }

    // Counts active children only, so an icon that has landed and been switched off is no longer
    // in the air.
    static auto InTheAir()
    {
        return std::ranges::count_if(UIRefInstance::instance->resourceRoot.Children(), &Node::IsActive);
    }
};

TEST_F(RewardFlyInTest, EachCurrencyIsCreditedOnceWhenItLands)
{
    MessageLog<ModifierUserResMSG> credits;
    // A negative amount sends nothing into the air and must add no credit to the two counted
    // below.
    Grant(0, -5);
    EXPECT_EQ(InTheAir(), 0);

    Grant(150, 3);
    player->Wait(1);
    // Twenty icons for the coins and twenty for the gems, as Grant asks. The balance must not have
    // moved yet.
    EXPECT_EQ(InTheAir(), 40);
    EXPECT_EQ(player->Get("coin"), "1000");

    player->Wait(2);
    EXPECT_EQ(InTheAir(), 0);
    EXPECT_EQ(credits.messages.size(), 2u);
    EXPECT_EQ(player->Get("coin"), "1150");
    EXPECT_EQ(player->Get("gem"), "13");
    EXPECT_EQ(GetSoldierTips::instance->lastCoinText->GetText(), "Coins + 150");
}

TEST_F(RewardFlyInTest, CoinsInFlightSurviveACrashAndAreNotPaidAgain)
{
    Grant(150, 3);
    player->Wait(1.1);
    ASSERT_EQ(player->Get("coin"), "1000");

    // The first start has to pay what was in flight, and the second has to find it already paid.
    for (int start = 0; start < 2; ++start) {
        CrashAndRestart();
        player->Wait(3);
        EXPECT_EQ(player->Get("coin"), "1150");
        EXPECT_EQ(player->Get("gem"), "13");
    }
}

TEST_F(RewardFlyInTest, AVideoBonusJoinsTheLastTipAndTheCounterEndsOnTheSave)
{
    Grant(150, 0);
    player->Wait(0.2);
    // Sent while the first tip is still up, so the tip grows to 150 + 300 = 450 and no second one
    // is opened.
    Grant(300, 0, true);
    player->Wait(3);

    EXPECT_EQ(GetSoldierTips::instance->lastCoinText->GetText(), "Coins + 450");
    EXPECT_EQ(player->Get("coin"), "1450");
    EXPECT_EQ(player->TextOf("coinNumText"), "1450");
    EXPECT_EQ(player->Find("coinRes/icon").scale, Vec3(1));
}

TEST_F(RewardFlyInTest, AVideoBonusCountsToWhatIsHeldAndHasATipOfItsOwnOnceTheGrantsHasGone)
{
    Grant(150, 0);
    player->Wait(8);
    ASSERT_FALSE(GetSoldierTips::instance->lastCoinText);

    Grant(300, 0, true);
    int highest = 0;
    // Samples every frame because an overshoot would be gone by the end. Counting the bonus twice
    // would peak at 1750 and not at 1450.
    for (int frame = 0; frame < 90; ++frame) {
        player->Step();
        highest = std::max(highest, std::stoi(player->TextOf("coinNumText")));
    }
    EXPECT_EQ(highest, 1450);
    EXPECT_EQ(player->TextOf("coinNumText"), "1450");
    ASSERT_TRUE(GetSoldierTips::instance->lastCoinText);
    EXPECT_EQ(GetSoldierTips::instance->lastCoinText->GetText(), "Coins + 300");
}

TEST_F(RewardFlyInTest, SoldiersAreStoredAtOnceAndASecondHeroBecomesACard)
{
    Save().ClearMySoldierData();
    Save().UpdateSoldierDicAndSave();
    const SoldierDatas pack{MakeSoldierData(SoldierType::QiBing, 4),
                            MakeSoldierData(SoldierType::AiRenZhanShi, 9)};
    Grant(pack);
    Grant(pack);

    std::vector<int> cells;
    for (const SoldierDataPtr& group : Record().soldiers.list)
        cells.push_back(group->slot);
    // Checked without a wait, since storing does not depend on the flight. Four soldiers were
    // granted, three got cells, and the second hero went to the cards.
    EXPECT_THAT(cells, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(Record().soldiersCardCountLevel3, 1);

    player->Wait(3);
    EXPECT_EQ(InTheAir(), 0);
    EXPECT_EQ(player->TextOf("soldierNumText"), "3");
}

TEST_F(RewardFlyInTest, ASoldierGrantedDuringDeploymentIsSavedBeforeItIsAnnouncedAndStandsOnTheBoard)
{
    player->Tap("startBattle");
    const int cell = Level().GetEmptySlot();
    // A list and not a flag, so a repeated announcement fails as well as one that comes before the
    // save.
    std::vector<bool> savedWhenTold;
    const Subscription told = MessageHub::Subscribe<GrantedSoldiersStoredMessage>(
        [&](const auto&) { savedWhenTold.push_back(!Save().IsSlotEmpty(cell)); });
    Grant({MakeSoldierData(SoldierType::QiBing, 4)});
    EXPECT_THAT(savedWhenTold, testing::ElementsAre(true));
    EXPECT_TRUE(Level().HaveUnitInSlot(cell));
}

} // namespace
} // namespace fc
