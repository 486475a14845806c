/*
 * Spins the prize wheel before battles and checks what it costs, what it gives and what survives
 * when the player backs out, fights or the game dies. The first fixture plays on the screen and
 * times its interruptions from the start of a spin, with the prize either in flight or landed. The
 * second builds the view model directly, with a fixed random seed, and checks the rules without
 * the animation. Both read the bonuses from the level's data, while the save holds the price, the
 * prizes and the use of the free spin across restarts.
 */
#include "battle/units/SoldierUnit.h"
#include "core/messages/GameStateMessages.h"
#include "core/messages/PlatformMessages.h"
#include "core/services/IUserDataService.h"
#include "engine/ui/Canvas.h"
#include "home/wheel/SpinRewardView.h"
#include "home/wheel/SpinViewModel.h"
#include "home/wheel/WheelRecord.h"
#include "support/FakePlatform.h"
#include "support/GameTest.h"
#include "support/MessageLog.h"

#include <set>

namespace fc {
namespace {

using enum SpinItemType;

/// From the start of a spin: the prize is on its way to the strip, and has landed.
constexpr double kInFlight = 3.8;
constexpr double kLanded = 4.5;

/// Levels whose free spin is scripted.
constexpr int kGuestLevel = 3;
constexpr int kRecruitLevel = 6;

class WheelTest : public GameTest {
protected:
    // Each kind carries a pointer to its member of the level's data, so one expression reads the
    // bonus of any kind.
    int Bonus(SpinItemType type) { return Level().GetLevelData().*SpinKind::Of(type).bonus; }

    // Counts a kind as won when its bonus differs from its base, which is not taken to be zero.
    // The order is that of kSpinKinds, and tests compare against it.
    std::vector<SpinItemType> WonKinds()
    {
        std::vector<SpinItemType> won;
        for (const SpinKind& kind : kSpinKinds) {
            if (Bonus(kind.type) != kind.Base())
                won.push_back(kind.type);
        }
        return won;
    }

    /// The prizes on the wheel, clockwise from the top.
    std::vector<std::string> Slots()
    {
        std::vector<std::string> sprites;
        // The widgets are numbered from 1. The names of their sprites are enough to tell whether
        // two wheels are the same.
        for (int slot = 1; slot <= kSpinSlotCount; ++slot)
            sprites.push_back(
                static_cast<Image*>(player->Widgets(Format("SpinItem{0}", slot)).at(0))->sprite->name);
        return sprites;
    }

    // Guests fight on the player's side but are marked as ghosts, which tells them from the
    // player's own units.
    long Guests() { return std::ranges::count_if(Level().GetMySoldierUnits(), &SoldierUnit::ghost); }

    // Board and cards together, so a recruit counts the same wherever it is put.
    std::size_t OwnedGroups() { return Save().GetMySoldierData().size() + Record().soldiersCard.list.size(); }

    /// Returns as the wheel comes to rest on the screen, which is when a free spin starts.
    void OpenWheel(GameState deployment = GameState::Battle)
    {
        Goto(deployment);
        player->Wait(1);
        player->Tap("startBattle");
        player->Wait(0.5);
    }

    void OpenWheelWithoutFreeSpin(GameState deployment = GameState::Battle)
    {
        // Marks the free spin of the present level as used. It has to happen before the wheel
        // opens, because an unused one would start by itself.
        Save().SetFreeSpinLevel(Save().GetLevel());
        OpenWheel(deployment);
    }

    void WinWave()
    {
        player->Tap("StartWar");
        player->Wait(1);
        // Works on a copy of the list, as a kill may change the level's own list while the loop
        // runs.
        for (const auto& unit : SoldierUnitList(Level().GetSoldierUnits())) {
            // Only the enemies that still live.
            if (!unit->local && unit->hp > 0)
                unit->Kill();
        }
        // The state changes before the view is up, so both are waited for.
        player->Until("TurnTrialSpin");
        player->Until("UI/Spin");
        player->Wait(0.2);
    }
};

TEST_F(WheelTest, AGemSpinWinsTheSlotUnderThePointerAndCostsMoreEachTime)
{
    Record().gem = 1000;
    OpenWheelWithoutFreeSpin();

    for (const int price : {10, 20, 30}) {
        const int gems = player->GetInt("gem");
        // A copy from before the spin, against which each bonus is compared afterwards.
        const LevelData before = Level().GetLevelData();
        EXPECT_EQ(player->TextOf("spinCousume"), std::to_string(price));
        player->Tap("SpinButton");
        player->Wait(kLanded);
        EXPECT_EQ(player->GetInt("gem"), gems - price);

        int top = 1;
        const auto icon = [&](int slot) { return player->Widgets(Format("SpinItem{0}", slot)).at(0); };
        // The icon highest on the screen is the one under the pointer, so the winner is read from
        // the picture and not from the model.
        for (int slot = 2; slot <= kSpinSlotCount; ++slot)
            top = icon(slot)->WorldPosition().y > icon(top)->WorldPosition().y ? slot : top;
        for (const SpinKind& kind : kSpinKinds) {
            const bool shown = static_cast<Image*>(icon(top))->sprite->name.ends_with(NameOf(kind.type));
            // Holds both ways: the kind under the pointer must have grown, and no other kind may
            // have.
            EXPECT_EQ(Bonus(kind.type) > before.*kind.bonus, shown) << NameOf(kind.type);
        }
    }

    // Starting the fight uses the wheel up, so the next one has no bonuses and begins again at the
    // price of 10.
    player->Tap("StartWar");
    player->Wait(1);
    OpenWheel();
    EXPECT_EQ(player->TextOf("spinCousume"), "10");
    EXPECT_THAT(WonKinds(), testing::IsEmpty());
}

TEST_F(WheelTest, TooFewGemsSpinNothing)
{
    // One gem short of the first price.
    Record().gem = 9;
    OpenWheelWithoutFreeSpin();
    player->Tap("SpinButton");
    player->Wait(kLanded);

    EXPECT_TRUE(player->IsOpen("UI/ResourceWarning"));
    EXPECT_EQ(player->GetInt("gem"), 9);
    EXPECT_EQ(player->TextOf("spinCousume"), "10");
    EXPECT_THAT(WonKinds(), testing::IsEmpty());
}

TEST_F(WheelTest, TheFreeSpinComesOnceALevelOnAnyWheel)
{
    OpenWheel();
    player->Wait(kLanded);
    ASSERT_THAT(WonKinds(), testing::ElementsAre(ShiQiGaoZhang));
    const int morale = Bonus(ShiQiGaoZhang);

    player->Tap("OnBack");
    player->Wait(1);
    player->Tap("startBattle");
    // Long enough for the wheel to open and for a whole free spin. The same morale as before shows
    // that none took place.
    player->Wait(1 + kLanded);
    EXPECT_EQ(Bonus(ShiQiGaoZhang), morale);

    // Another kind of battle at the same level: the free spin belongs to the level and not to the
    // wheel.
    OpenWheel(GameState::TrialBattle);
    player->Wait(kLanded);
    EXPECT_THAT(WonKinds(), testing::IsEmpty());

    // As a won level does, which also ends its wheel.
    Save().SetLevel(2);
    Save().KeepWheel(BattleType::PVE, {});
    player->Tap("StartWar");
    OpenWheel();
    player->Wait(kLanded);
    EXPECT_THAT(WonKinds(), testing::ElementsAre(TianShenHuYou));
    EXPECT_EQ(player->GetInt("gem"), 50);
}

TEST_F(WheelTest, OnlyAWholeVideoPaysForASpin)
{
    OpenWheelWithoutFreeSpin();
    player->Tap("adSpinButton");
    // The video is closed early, so there is no spin and the count stays at two.
    player->Tap("adClose");
    player->Wait(3 + kLanded);
    EXPECT_THAT(WonKinds(), testing::IsEmpty());
    EXPECT_EQ(player->TextOf("adSpinCount"), "2/2");

    player->Tap("adSpinButton");
    // The video runs to its end first, and then the spin needs its own time.
    player->Wait(4 + kLanded);
    EXPECT_THAT(WonKinds(), testing::SizeIs(1));
    EXPECT_EQ(player->TextOf("adSpinCount"), "1/2");

    // Listens from here on, so the videos asked for above do not count.
    const MessageLog<ShowRewardAD> videos;
    Save().SetVIP(true);
    player->Tap("adSpinButton");
    player->Wait(kLanded);
    EXPECT_THAT(videos.messages, testing::IsEmpty());
    // Without a video the spin still uses up one of the two, and at zero the button takes no more
    // touches.
    EXPECT_EQ(player->TextOf("adSpinCount"), "0/2");
    EXPECT_FALSE(player->GetEngine().canvas.TakesTouches(player->Find("adSpinButton")));
}

TEST_F(WheelTest, AVideosRewardAfterTheWheelHasGoneIsNotSpent)
{
    OpenWheelWithoutFreeSpin();
    player->Tap("StartWar");
    // Stands for a video that ends late, when the fight has already begun. It must neither spin
    // nor lower the count.
    MessageHub::Publish(ADSpinMessage{});
    player->Wait(kLanded);
    EXPECT_THAT(WonKinds(), testing::IsEmpty());
    EXPECT_EQ(Save().GetADSpinCount(), 2);
}

TEST_F(WheelTest, AGuestInFlightJoinsTheFightThatIsStarted)
{
    Save().SetLevel(kGuestLevel);
    const std::size_t groups = OwnedGroups();
    OpenWheel();
    player->Wait(kInFlight);
    // Proves that the prize is still in flight. If it had landed, the test would not cover the
    // case it is for.
    ASSERT_EQ(Bonus(TianJiangQiBing), 0);
    player->Tap("StartWar");
    // Checked with no wait after the tap, so starting the fight has to credit the prize itself and
    // not leave it to the animation.
    EXPECT_EQ(Bonus(TianJiangQiBing), 1);

    player->Wait(1);
    EXPECT_EQ(Guests(), 1);
    // The army's size includes the guest, so the guest must have joined before that size was
    // taken.
    EXPECT_EQ(Level().GetLevelData().myUnitMaxNum, std::ssize(Level().GetMySoldierUnits()));
    EXPECT_EQ(Bonus(TianJiangQiBing), 1);
    // A guest fights along but never becomes the player's own.
    EXPECT_EQ(OwnedGroups(), groups);
}

TEST_F(WheelTest, AGuestWaitsForTheFightItWasWonFor)
{
    Save().SetLevel(kGuestLevel);
    OpenWheel();
    player->Wait(kInFlight);
    // Leaves with the guest in flight. It must be there when the wheel is opened again.
    player->Tap("OnBack");
    player->Wait(1);
    player->Tap("startBattle");
    player->Wait(1);
    EXPECT_EQ(Guests(), 1);

    // Leaving and coming back does not use the guest up, and he takes part in the next fight.
    Goto(GameState::Startup);
    OpenWheel();
    player->Tap("StartWar");
    player->Wait(1);
    EXPECT_EQ(Guests(), 1);

    // The fight he was won for is over, so the next wheel starts without him.
    OpenWheel();
    player->Wait(1);
    EXPECT_EQ(Guests(), 0);
}

TEST_F(WheelTest, ARecruitInFlightIsKeptOnceWhateverHappens)
{
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"back", [&] { player->Tap("OnBack"); }},
        {"fight", [&] { player->Tap("StartWar"); }},
        {"crash", [&] { CrashAndRestart(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // The milestone is marked as paid along with the level, so that no chest comes in between.
        Save().SetBoxRewardLevel(kRecruitLevel);
        Save().SetLevel(kRecruitLevel);
        // Gives the free spin back, because each round needs the scripted recruit of the same
        // level again.
        Save().SetFreeSpinLevel(0);
        // Counted anew in each round, since the recruits of the rounds before stay.
        const std::size_t groups = OwnedGroups();
        OpenWheel();
        player->Wait(kInFlight);
        // The recruit is not credited yet, so what follows really interrupts it.
        ASSERT_EQ(OwnedGroups(), groups);

        interrupt();
        player->Wait(2);
        EXPECT_EQ(OwnedGroups(), groups + 1);
        // A second start must not credit the same recruit again from the record that was kept.
        QuitAndRestart();
        EXPECT_EQ(OwnedGroups(), groups + 1);
    }
}

TEST_F(WheelTest, AStopKeepsTheWheelWithItsPriceAndItsPrizeUntilItsFightIsFought)
{
    // Stops the game just after the tap, with the prize in flight and after it has landed. The
    // outcome must be the same each time.
    for (const double seconds : {0.1, kInFlight, kLanded}) {
        SCOPED_TRACE(seconds);
        // An empty record clears the wheel that the round before left behind.
        Save().KeepWheel(BattleType::PVE, {});
        const std::size_t groups = OwnedGroups();
        Record().gem = 50;
        OpenWheelWithoutFreeSpin();
        const std::vector<std::string> slots = Slots();
        player->Tap("SpinButton");
        player->Wait(seconds);
        // The price of 10 is taken from the 50 gems at the start of the spin, before the prize is
        // there.
        ASSERT_EQ(player->GetInt("gem"), 40);

        CrashAndRestart();
        EXPECT_EQ(player->GetInt("gem"), 40);
        OpenWheel();
        EXPECT_EQ(Slots(), slots);
        // One spin is remembered, so the next costs 20.
        EXPECT_EQ(player->TextOf("spinCousume"), "20");
        // The prize is left to chance, so a recruit may or may not have come. Whichever it is,
        // there is exactly one prize, and at most one new group.
        const bool recruited = OwnedGroups() > groups;
        EXPECT_EQ(WonKinds().size(), 1u);
        EXPECT_EQ(OwnedGroups(), groups + (recruited ? 1 : 0));
    }

    // Only a fight that is fought ends the wheel, after which the price is back at 10.
    player->Tap("StartWar");
    player->Until("UI/ShengLi");
    player->Tap("next");
    OpenWheelWithoutFreeSpin();
    EXPECT_THAT(WonKinds(), testing::IsEmpty());
    EXPECT_EQ(player->TextOf("spinCousume"), "10");
}

TEST_F(WheelTest, ATrialWheelIsTheSameWheelWhenItIsOpenedAgain)
{
    OpenWheelWithoutFreeSpin(GameState::TrialBattle);
    const std::vector<std::string> slots = Slots();
    player->Tap("OnBack");
    player->Wait(1);
    player->Tap("startBattle");
    player->Wait(0.5);
    EXPECT_EQ(Slots(), slots);
}

TEST_F(WheelTest, TheStripShowsWhatIsCarriedFromWaveToWave)
{
    OpenWheelWithoutFreeSpin(GameState::TrialBattle);

    // No wheel has gems on it, so only the carry can bring their tile out.
    ASSERT_FALSE(player->IsVisible("ZuanShi"));
    // Set directly, as if won on an earlier wave. The strip shows the 2 as a count, "x2", and the
    // 3 as a percentage, "300%".
    Level().GetLevelData().zuanShiSpin = 2;
    Level().GetLevelData().jinBiSpin = 3;
    WinWave();
    EXPECT_EQ(player->TextOf("ZuanShi/value"), "x2");
    EXPECT_EQ(player->TextOf("JinBi/value"), "300%");

    player->Tap("JinBi");
    EXPECT_THAT(player->TextOf("spinTipsText"), testing::HasSubstr("coins"));
    // By then the explanation of the tapped tile has gone by itself.
    player->Wait(3.6);
    EXPECT_FALSE(player->IsVisible("spinTipsText"));
}

TEST_F(WheelTest, BackingOutBetweenWavesLeavesNothingOfTheTrial)
{
    OpenWheelWithoutFreeSpin(GameState::TrialBattle);
    // A bonus carried over from an earlier wave, which must not reach the campaign's wheel.
    Level().GetLevelData().shiQiGaoZhangSpin = 12;
    WinWave();
    player->Tap("SpinButton");
    player->Wait(kInFlight);
    // Leaves with a further prize in flight, so both a landed and an unlanded one have to be
    // dropped.
    player->Tap("OnBack");
    EXPECT_EQ(player->Get("state"), "Startup");
    player->Wait(1);
    EXPECT_FALSE(player->IsVisible("spinRoot"));

    OpenWheel();
    EXPECT_THAT(WonKinds(), testing::IsEmpty());
    EXPECT_EQ(player->TextOf("spinCousume"), "10");
    player->Tap("StartWar");
    player->Until("UI/ShengLi");
    EXPECT_EQ(Level().GetBattleType(), BattleType::PVE);
}

TEST_F(WheelTest, ABossHasOnlyTheButtonsAndNoBonuses)
{
    OpenWheel();
    // Leaving credits the free spin's prize early, so there is a bonus for the boss wheel to leave
    // out.
    player->Tap("OnBack");
    ASSERT_THAT(WonKinds(), testing::SizeIs(1));

    Level().BossBattleSpin(0, 0);
    player->Until("BossSpin");
    player->Wait(1);
    EXPECT_THAT(WonKinds(), testing::IsEmpty());
    for (const char* hidden : {"SpinButton", "adSpinButton", "spinRoot"})
        EXPECT_FALSE(player->IsVisible(hidden)) << hidden;

    player->Tap("StartWar");
    player->Wait(1);
    EXPECT_EQ(player->Get("state"), "BossBattle");
    EXPECT_FALSE(player->IsVisible("spinRoot"));
}

/// The rules alone, on the game's save and board.
class WheelRulesTest : public WheelTest {
protected:
    // Starts a fresh wheel. The old subscriptions go first, while the model they watch still
    // exists, and the kept wheel is cleared so that its slots are not taken over. Observers are
    // attached before OnSpinInit, which would otherwise announce the wheel to nobody. The
    // reference returned is good until the next call, which replaces the model. Prizes in won are
    // not cleared.
    SpinViewModel& NewWheel(std::vector<SpinItemType> script = {})
    {
        m_subscriptions.clear();
        Save().KeepWheel(BattleType::PVE, {});
        SpinViewModel& model = m_model.emplace(Save(), Level(), m_platform, m_random, std::move(script));
        m_subscriptions.push_back(model.SpinRequest.Observe([this](auto item) { won.push_back(*item); }));
        m_subscriptions.push_back(model.InitSpinRequeset.Observe([this](auto& data) { wheel = data; }));
        model.OnSpinInit(BattleType::PVE, true);
        return model;
    }

    // The wheel last announced, into whose items the index of a won prize points.
    SpinInitData wheel;
    std::vector<SpinItem> won;

private:
    FakePlatform m_platform;
    // A fixed seed makes every run draw the same numbers.
    Random m_random{7};
    std::optional<SpinViewModel> m_model;
    // Declared after the model, so it is destroyed before it.
    std::vector<Subscription> m_subscriptions;
};

TEST_F(WheelRulesTest, AScriptedPrizeIsAlwaysOnTheWheelUnlessNoPoolHasIt)
{
    for (const SpinKind& kind : kSpinKinds) {
        for (int round = 0; round < 10; ++round) {
            Save().SetFreeSpinLevel(0);
            won.clear();
            NewWheel({kind.type}).DoFreeSpin();
            EXPECT_EQ(Save().GetFreeSpinLevel(), 1);
            // No pool holds ZuanShi, so its free spin is used up and wins nothing. The loop below
            // then has nothing to check.
            ASSERT_EQ(won.size(), kind.type == ZuanShi ? 0u : 1u);
            for (const SpinItem& item : won)
                EXPECT_EQ(wheel.items.at(item.index).type, kind.type);
        }
    }
}

TEST_F(WheelRulesTest, OneSpinInTenIsForTheRarePrizes)
{
    // The script makes sure that a rare prize is on the wheel at all.
    SpinViewModel& model = NewWheel({JinBi});
    for (int spin = 0; spin < 2000; ++spin)
        model.DoRaiseSpin();

    const auto isRare = [](const SpinItem& item) { return item.type == JinBi || item.type == ZhaoMuQi; };
    // A tenth of 2000 spins is 200. The usual spread is about 13, so a margin of 40 is some three
    // times that.
    EXPECT_NEAR(std::ranges::count_if(won, isRare), 200, 40);
    std::set<int> slots;
    for (const SpinItem& item : won)
        slots.insert(item.index);
    // Every slot is hit at least once, so none is out of reach.
    EXPECT_THAT(slots, testing::SizeIs(kSpinSlotCount));
}

TEST_F(WheelRulesTest, OnlyHealthAndMoralePassNinetyNine)
{
    SpinViewModel& model = NewWheel();
    for (const SpinKind& kind : kSpinKinds) {
        if (kind.measure != SpinKind::Measure::Percent)
            continue;
        // 96 and 6 would make 102. Health and morale keep it, and the other percentages stop at
        // 99.
        model.ValidSpinItem({kind.type, 96});
        model.ValidSpinItem({kind.type, 6});
        EXPECT_EQ(Bonus(kind.type), kind.type == TianShenHuYou || kind.type == ShiQiGaoZhang ? 102 : 99);
    }
}

TEST_F(WheelRulesTest, AFullBoardKeepsAGuestForLaterAndTakesARecruitAsACard)
{
    // Fills the slots still empty, so neither a guest nor a recruit finds a place on the board.
    for (int slot = 0; slot < kBoardSlotCount; ++slot) {
        if (Save().IsSlotEmpty(slot))
            Save().AddMySoldierData(SoldierType::JianShi, 1, slot);
    }
    const std::size_t groups = OwnedGroups();
    SpinViewModel& guestWheel = NewWheel({TianJiangQiBing});
    guestWheel.DoFreeSpin();
    guestWheel.ValidSpinItem(won.at(0));
    EXPECT_TRUE(player->IsVisible("messageErrorFull"));
    EXPECT_EQ(Guests(), 0);
    // The guest who found no place is written into the kept wheel instead of being lost.
    const std::optional<WheelRecord> kept = DecodeWheel(Save().GetKeptWheel(BattleType::PVE));
    ASSERT_TRUE(kept);
    EXPECT_THAT(kept->guests, testing::SizeIs(1));

    Save().SetFreeSpinLevel(0);
    SpinViewModel& recruitWheel = NewWheel({ZhaoMuQi});
    recruitWheel.DoFreeSpin();
    // Index 1, because won still holds the guest from the wheel before.
    recruitWheel.ValidSpinItem(won.at(1));
    EXPECT_EQ(OwnedGroups(), groups + 1);
    // The board is no fuller than it was, so the additional group is a card.
    EXPECT_THAT(Save().GetMySoldierData(), testing::SizeIs(kBoardSlotCount));
}

TEST(SpinItemTest, AGuestGainsALevelEveryHundredOfTheCampaign)
{
    Random random(1);
    // The hero's level is 2 plus the full hundreds before the campaign level, and at most 9. Level
    // 100 gives 2, 101 gives 3, 700 gives 2 + 6 = 8, and 701 reaches the limit of 9.
    for (const auto& [level, heroLevel] :
         {std::pair{1, 2}, {100, 2}, {101, 3}, {700, 8}, {701, 9}, {5000, 9}}) {
        SpinItem item{TianJiangQiBing};
        item.RandomValue(random, level);
        EXPECT_EQ(item.value, heroLevel) << level;
    }
}

TEST(SpinRewardViewTest, AValueChangesColourJustPastEachTwenty)
{
    for (int percent = 1; percent <= 150; ++percent) {
        const bool changes =
            SpinRewardView::GetSpinItemColor(percent) != SpinRewardView::GetSpinItemColor(percent - 1);
        // Values up to 20 share a colour and 21 starts the next. The last change is at 81, so 101
        // and 121 bring none.
        EXPECT_EQ(changes, percent == 21 || percent == 41 || percent == 61 || percent == 81) << percent;
    }
}

} // namespace
} // namespace fc
