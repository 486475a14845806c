/*
 * Drives the pass window from the start screen: a test sets the player's level and the last
 * claimed level, opens the window, claims by tapping and reads the rows, the save or the grant
 * messages. The test with full barracks works on the view model directly instead, so that it can
 * repeat one claim many times.
 */
#include "support/GameTest.h"

#include "core/messages/RewardMessages.h"
#include "core/services/ILevelService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "home/pass/PassCheckWindowViewModel.h"
#include "support/MessageLog.h"

namespace fc {
namespace {

class PassTest : public GameTest {
protected:
    void OpenPass(int level, int claimedLevel)
    {
        Save().SetBoxRewardLevel(level);
        Save().SetLevel(level);
        Save().SetPassCheckLevel(claimedLevel);
        // Starting from zero, the totals read later are what the claims alone have granted.
        player->Set("coin", "0");
        player->Set("gem", "0");
        player->Tap("passCheck");
        player->Until("UI/PassCheck");
    }

    // Throws if the window is not open or its first such widget is no list, so a test fails here
    // rather than on a bad reference.
    RecyclingList& List() { return dynamic_cast<RecyclingList&>(*player->Widgets("passRoot").at(0)); }

    /// The levels of the rows whose button can be pressed.
    std::vector<std::string> Claimable()
    {
        std::vector<std::string> levels;
        for (const Widget* row : List().CellsInUse()) {
            if (row->Find<Control>("getButton").IsUsable())
                levels.push_back(row->Find<Text>("levelText").GetText());
        }
        return levels;
    }
};

TEST_F(PassTest, TiersAreClaimedInOrderUpToThePlayersLevel)
{
    OpenPass(39, 0);
    EXPECT_EQ(List().TotalCount(), 29);
    // Level 39 reaches the tiers of 10, 20 and 30 but not 40. Exactly one button is usable at a
    // time, and each claim frees the next.
    for (const char* next : {"Lv.10", "Lv.20", "Lv.30"}) {
        ASSERT_THAT(Claimable(), testing::ElementsAre(next));
        player->Tap("getButton");
    }
    EXPECT_TRUE(Claimable().empty());
    EXPECT_EQ(player->Widgets("duiHao").size(), 3u);
    EXPECT_TRUE(player->IsVisible("doubleCoinIcon"));

    player->Wait(3);
    EXPECT_EQ(player->Get("passCheckLevel"), "30");
    EXPECT_EQ(player->TextOf("coinNumText"), "1000");
    EXPECT_EQ(player->Get("gem"), "20");
    EXPECT_EQ(Save().GetDoubleCoinCount(), 1);
    EXPECT_FALSE(player->IsVisible("resBG"));
}

TEST_F(PassTest, BuyingThePassUnlocksThePaidRewardsOfLaterClaims)
{
    OpenPass(20, 10);
    player->Tap("buyPassCheck");
    player->Tap("storeBuy");
    player->Until([&] { return !player->IsVisible("buyPassCheck"); }, "the pass is owned", 5);
    EXPECT_FALSE(player->IsVisible("reward2Lock"));

    // The log must exist before the tap to catch the grant.
    MessageLog<ResAddMessage> grants;
    player->Tap("getButton");
    const ResAddMessage& grant = grants.messages.at(0);
    // Each term is 1 for one possible prize. The gems are at least 70 in any case, so 90 means
    // that the chest added 20, and a chest with coins, a card or a soldier leaves them at 70.
    const int prizes = (grant.coin == 1000) + (grant.gem == 90) + Save().GetDoubleCoinCount() +
                       static_cast<int>(grant.soliderData->size());
    EXPECT_GE(grant.gem, 70);
    EXPECT_EQ(prizes, 1) << "the iron chest holds one thing";
}

TEST_F(PassTest, TheHundredthTierIsTheLast)
{
    OpenPass(1200, 990);
    // With 990 claimed, the tier of 1000 is the one left, although the player's level is 1200.
    ASSERT_EQ(List().TotalCount(), 1);
    EXPECT_EQ(List().Find<Image>("progress").fillAmount, 0.5f);
    player->Tap("getButton");
    player->Tap("OnClose");
    player->Tap("passCheck");
    EXPECT_EQ(List().TotalCount(), 0);
    EXPECT_TRUE(player->IsVisible("complete"));
}

TEST_F(PassTest, ASoldierWithoutRoomLeavesTheTierUnclaimed)
{
    ILevelService& levels = Level();
    for (int soldier = 0; soldier < 100; ++soldier)
        Save().AddMySoldierData(SoldierType::JianShi, 1, levels.GetEmptySlot());
    ASSERT_TRUE(levels.IsNeedSoldierBarracksUpperLimitTips(1, false));
    Save().SetLevel(50);

    Random random(1);
    PassCheckWindowViewModel pass(Save(), levels, random);
    MessageLog<ResAddMessage> grants;
    std::size_t claims = 0;
    bool refused = false;
    // The reward is drawn, so the same tier is claimed again until a soldier comes up and is
    // refused, which leaves the claimed level at 40. The cap of 30 ends the loop if none does.
    while (!refused && claims < 30) {
        Save().SetPassCheckLevel(40);
        pass.OnBuyClick(4);
        refused = Save().GetPassCheckLevel() == 40;
        claims += !refused;
    }
    EXPECT_TRUE(refused);
    // A refused claim must send no grant either.
    EXPECT_EQ(grants.messages.size(), claims);
}

TEST_F(PassTest, ACrashLeavesTheClaimWithItsCoinsOrNeither)
{
    std::set<int> outcomes;
    for (const double seconds : {0.0, 0.5, 1.2, 3.5}) {
        OpenPass(10, 0);
        // With the starting state on disk, the crash can lose nothing but the claim.
        Save().Flush();
        player->Tap("getButton");
        player->Wait(seconds);
        CrashAndRestart();
        EXPECT_EQ(player->GetInt("coin"), Save().GetPassCheckLevel() == 10 ? 1000 : 0) << seconds;
        outcomes.insert(Save().GetPassCheckLevel());
    }
    // At least one kill must come late enough to keep the claim, or losing it each time would pass
    // too.
    EXPECT_TRUE(outcomes.contains(10));
}

} // namespace
} // namespace fc
