/*
 * Buys recruits through the recruit window with a simulated player and checks their price, their
 * destination and what outlives a stop. The fixture's helpers shape the save (coins, level, board)
 * and read the results back from it, while the window's texts are checked against the same
 * purchase. A recruit may land on the board or in the barracks, so tests that only care whether it
 * arrived compare the sum of both. The odds are sampled on the model directly, without opening the
 * window.
 */
#include "battle_ui/recruit/BattleRecruitModel.h"
#include "core/services/IGameDataService.h"
#include "core/services/IUserDataService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

#include <set>

namespace fc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class RecruitTest : public GameTest {
protected:
    // Overwrites the balance and the level before the fight starts, so a test that opens the
    // window twice gives the second visit its own coins.
    void OpenRecruit(int coin, int level = 1)
    {
        player->Set("coin", std::to_string(coin));
        player->Set("level", std::to_string(level));
        player->Tap("startBattle");
        player->Tap("chouBing");
        player->Until("UI/BattleRecruit");
    }

    // Replaces the whole board. Types repeat in turn over the cells, so a single type fills them
    // all alike, and the list must not be empty because its size is the divisor. The save is
    // written once, after the last cell.
    void FillBoard(std::span<const SoldierType> types, int level, int cells = kBoardSlotCount)
    {
        Save().ClearMySoldierData();
        for (int slot = 0; slot < cells; ++slot)
            Save().AddMySoldierData(types[slot % types.size()], level, slot);
        Save().UpdateSoldierDicAndSave();
    }

    void Choose(const std::string& tier)
    {
        player->Tap(tier);
        player->Wait(0.5);
    }

    /// With a second finger, so that the first can stay where it is.
    void Touch(const std::string& place)
    {
        // Down and up are queued together and two frames are run, so the touch is over when this
        // returns. It makes no claim that anything reacted, which suits touches that must be
        // ignored.
        const Vec2 point = *player->Locate(place);
        player->GetEngine().input.QueueDown(1, point);
        player->GetEngine().input.QueueUp(1, point);
        player->Step(2);
    }

    std::size_t Groups() { return Save().GetMySoldierData().size() + Cards(); }
    std::size_t Cards() { return Record().soldiersCard.list.size(); }
    // Read from the game data and not from the window, so it shows what the window leaves behind
    // after closing.
    int SharedPrice() { return Service<IGameDataService>().GetLevelProp().chouBingCoin; }
};

TEST_F(RecruitTest, TheShowcaseStaysAMomentAndThePriceHasRisenAfterIt)
{
    // The first recruit costs 100 and leaves 150. The next one costs 200, which is more than is
    // left, so the price turns red.
    OpenRecruit(250);
    const std::size_t before = Groups();
    player->Tap("buttonGold");
    player->Wait(1);
    Touch("Hero");
    EXPECT_TRUE(player->IsVisible("Hero"));

    player->Tap("Hero");
    player->Step(2);
    EXPECT_EQ(Groups(), before + 1);
    EXPECT_EQ(player->TextOf("GoldText"), "200");
    EXPECT_EQ(player->TextOf("LuckyText"), "1/100");
    EXPECT_EQ(player->Find<Text>("GoldText").color, Rgb(0xff0000));
}

TEST_F(RecruitTest, ALockedTierSellsNothingAndItsPriceDoesNotOutliveTheWindow)
{
    // One level short of the 50 the tier asks for, with far more coins than its price of 10000, so
    // only the lock can refuse the sale.
    OpenRecruit(99999, 49);
    Choose("tier1");
    EXPECT_EQ(player->TextOf("GoldText"), "Unlocks at level 50");
    EXPECT_THAT(player->TextOf("ProbabilityText"), HasSubstr("70%"));
    Touch("buttonGold");
    EXPECT_EQ(player->GetInt("coin"), 99999);
    EXPECT_EQ(SharedPrice(), 10000);

    player->Tap("Btn_Close");
    EXPECT_EQ(SharedPrice(), 100);
}

TEST_F(RecruitTest, ARecruitInMidDragHasThePriceLockAndLevelOfOneTier)
{
    OpenRecruit(99999, 50);
    // The distance between neighbouring tiers, so that the drags below are measured in tiers and
    // not in pixels.
    const Vec2 pitch = *player->Locate("tier1") - *player->Locate("tier0");
    const Vec2 grip = *player->Locate("tier1");
    player->Press(grip);
    player->MoveTo(grip - 2.0f * pitch);
    player->Step();
    Touch("buttonGold");
    EXPECT_EQ(player->GetInt("coin"), 99999);

    // At 0.6 of a pitch the list is nearer to tier1 than to tier0, and the sale must follow tier1
    // in everything: 99999 - 10000 = 89999 coins, a lucky count of 2 and a soldier of level 2.
    player->MoveTo(grip - 0.6f * pitch);
    player->Step();
    EXPECT_EQ(player->TextOf("GoldText"), "10000");
    Touch("buttonGold");
    player->Lift();
    EXPECT_EQ(player->GetInt("coin"), 89999);
    EXPECT_EQ(player->GetInt("LuckyCount"), 2);
    EXPECT_EQ(Save().GetMySoldierData().back()->level, 2);
}

TEST_F(RecruitTest, AFullBoardSendsRecruitsToTheBarracksAtTheSamePriceUntilThatIsFullToo)
{
    FillBoard(std::array{SoldierType::TouShiChe}, 1);
    const std::size_t cards = Cards();
    OpenRecruit(1000);
    // Leaves room for exactly one more card: the first recruit takes it, and the second must be
    // refused without payment, so the balance stays at 1000 - 100 = 900.
    Save().SetBarracksUpperLimit(Save().GetSoldierCardNum() + 1);
    player->Tap("buttonGold");
    player->Tap("Hero");
    EXPECT_EQ(Cards(), cards + 1);
    EXPECT_EQ(player->TextOf("GoldText"), "100");

    player->Tap("buttonGold");
    player->Until("UI/BattlePocketMenuLackOfSpaceWindowView");
    EXPECT_EQ(Cards(), cards + 1);
    EXPECT_EQ(player->GetInt("coin"), 900);
}

TEST_F(RecruitTest, APaidMergePeriodMergesTheRecruitOnArrival)
{
    // One group of every type that can be drawn, so that any recruit has a partner.
    FillBoard(kSoldierTypes, 1, 10);
    Save().SetAutoMergeEndTime(kStartTime + 600);
    OpenRecruit(100);
    player->Tap("buttonGold");
    // The recruit first stands on the board as an eleventh group and merges with its partner only
    // afterwards, which brings the count back to 10.
    EXPECT_EQ(Save().GetMySoldierData().size(), 11U);
    player->Wait(0.6);
    EXPECT_EQ(Save().GetMySoldierData().size(), 10U);
}

TEST_F(RecruitTest, WhatIsPaidForSurvivesAStopInMidAnimation)
{
    // The recruit adds 1 to make 103 and the free box takes 100, which leaves 3. The 100 gems pay
    // for exactly one further box, so one recruit and two boxes make three new groups.
    player->Set("LuckyCount", "102");
    player->Set("gem", "100");
    const std::size_t before = Groups();
    OpenRecruit(100);
    player->Tap("buttonGold");
    QuitAndRestart();
    EXPECT_EQ(Groups(), before + 1);
    EXPECT_EQ(player->GetInt("coin"), 0);

    OpenRecruit(0);
    player->Tap("Btn_Lucky");
    player->Tap("box0");
    player->Tap("buyBox1");
    QuitAndRestart();
    EXPECT_EQ(Groups(), before + 3);
    EXPECT_EQ(player->GetInt("LuckyCount"), 3);
    EXPECT_EQ(player->GetInt("gem"), 0);
}

TEST_F(RecruitTest, OneBoxIsFreeAndTheOthersStayShutWithoutTheGems)
{
    // Just enough luck for one visit to the boxes, and one gem too few for a second box.
    player->Set("LuckyCount", "100");
    player->Set("gem", "99");
    const std::size_t before = Groups();
    OpenRecruit(0);
    player->Tap("Btn_Lucky");
    player->Tap("box2");
    Touch("box0");
    player->Tap("buyBox0");
    player->Until("UI/ResourceWarning");
    player->Key("Escape");
    EXPECT_EQ(Groups(), before + 1);
    EXPECT_EQ(player->GetInt("gem"), 99);
    EXPECT_TRUE(player->IsVisible("box0"));

    player->Tap("afresh");
    player->Reach("buttonGold");
    Touch("Btn_Lucky");
    EXPECT_FALSE(player->IsVisible("TreasureBox"));
}

TEST_F(RecruitTest, TheDrawsFollowTheirOdds)
{
    constexpr int kDraws = 400;
    // With no free cell every draw goes to the barracks, whose limit of 4000 is far above the 900
    // draws made here.
    FillBoard(std::array{SoldierType::TouShiChe}, 1);
    Save().SetBarracksUpperLimit(10 * kDraws);
    player->Set("level", "70");
    player->Set("coin", "100000000");
    BattleRecruitModel model(player->GetEngine());

    for (const auto& [tier, share] : {std::pair{0, 0.8}, {3, 0.5}}) {
        double commons = 0;
        // Lives for one tier only, so the draws of the next tier are not added to this tier's
        // count.
        const Subscription counter = model.OpenNewInterface.Observe(
            [&](const SoldierData& soldier) { commons += GradeOf(soldier.type) == kCommonGrade; });
        for (int draw = 0; draw < kDraws; ++draw)
            model.OnGoldClick(tier);
        // Each reveal waits for the write of its draw.
        player->Step(2);
        // Over 400 draws the standard deviation of the share is 0.02 at 0.8 and 0.025 at 0.5, so
        // the tolerance leaves room for ordinary scatter.
        EXPECT_NEAR(commons / kDraws, share, 0.06) << "tier " << tier;
    }

    // The set keeps each pair once and in order, so the match below fails both on a pair that
    // never came up in 100 draws and on one that should not exist.
    std::set<std::pair<int, int>> gradesAndLevels;
    for (int draw = 0; draw < kDraws / 4; ++draw) {
        const SoldierDataPtr prize = model.ConsumeDiamond(true);
        gradesAndLevels.emplace(GradeOf(prize->type), prize->level);
    }
    EXPECT_THAT(gradesAndLevels, ElementsAre(Pair(kEliteGrade, 2), Pair(kEliteGrade, 3), Pair(kEliteGrade, 4),
                                             Pair(kHeroGrade, 1), Pair(kHeroGrade, 2), Pair(kHeroGrade, 3)));
}

} // namespace
} // namespace fc
