/*
 * Plays the deployment board through queued finger events and compares three views of it: the
 * units standing in battle, the saved army and the card list. Deploy sets up a board and waits for
 * the camera; Press, Carry and Lift then move a finger over cells projected to the screen, and
 * PullOut starts from a card instead. Board and Cards turn the records into short strings, while
 * ExpectBoardMatchesSave ties the units to the save. The last test mixes these actions at random
 * and checks that the number of soldiers adds up.
 */
#include "battle/board/IUnitLevelTips.h"
#include "battle/camera/CameraSystem.h"
#include "battle/vfx/VFXObjectPool.h"
#include "core/messages/ViewMessages.h"
#include "engine/input/TouchFingerDown.h"
#include "engine/scene/Camera.h"
#include "support/BattleTest.h"

#include <set>

namespace fc {
namespace {

using enum SoldierType;
using testing::ElementsAre;

// Show clears the buttons, so `buttons` is true only if ShowHuiShou(true) came after the latest
// Show.
struct TipSpy : IUnitLevelTips {
    void Show(Node&, SoldierType, int, float) override { shown = true, buttons = false; }
    void ShowHuiShou(bool show) override { buttons = show; }
    void Hide() override { shown = false; }

    bool shown = false;
    bool buttons = false;
};

/// The deployment, played with a finger.
class DeploymentBoardTest : public BattleTest {
protected:
    // The army is saved before the level starts, and the grid has to take touches before a finger
    // can pick anything. The closing second lets the camera arrive, because Cell projects through
    // it.
    void Deploy(const std::vector<SoldierData>& army, bool isTrial = false)
    {
        battle.StartShowLevel();
        SetArmy(army);
        Zone().ShowGrid(true, isTrial);
        Zone().gridFingerDown.SetEnabled(true);
        CameraSystem::instance->TranslateTo(isTrial ? CameraType::TrialBattleView : CameraType::BattleView);
        isTrial ? battle.StartTrialLevel(1) : battle.StartLevel(1);
        RunFor(1);
    }

    // The result holds for the camera's present place, so it must be asked for anew after the view
    // changes.
    Vec2 Cell(int slot)
    {
        return engine.scene.mainCamera->WorldToScreenPoint(Zone().GetUnitPos(slot, true, 0));
    }

    void Press(Vec2 point)
    {
        engine.input.QueueDown(0, point);
        RunFrames();
    }

    void Carry(Vec2 point)
    {
        engine.input.QueueMove(0, point);
        RunFrames();
    }

    // The finger goes up wherever it was last, so a drop lands at the point of the preceding
    // Carry.
    void Lift()
    {
        engine.input.QueueUp(0, engine.input.PointerPosition());
        RunFrames(2);
    }

    // With `from` equal to `to` the finger does not travel, which makes this a tap.
    void Drag(int from, int to)
    {
        Press(Cell(from));
        Carry(Cell(to));
        Lift();
    }

    /// What the card list does when a finger carries a card up out of it.
    DragGroup* PullOut(const SoldierDataPtr& card)
    {
        // The finger has to be down before a group can be hung on its touch. The result may be
        // null, so callers that dereference it rely on the pull succeeding.
        Press({540, 10});
        return battle.AddDragGroupToTouch(card, true);
    }

    /// "GongBing2@5 JianShi1@7", by cell. The same for the cards, without cells.
    static std::string Describe(SoldierDatas records)
    {
        // The list is a copy, so sorting leaves the save's order alone. Cards share one slot
        // value, and the stable sort therefore keeps them in list order.
        std::ranges::stable_sort(records, {}, &SoldierData::slot);
        std::vector<std::string> words;
        for (const SoldierDataPtr& data : records) {
            const std::string cell = data->slot == kCardSlot ? "" : fmt::format("@{}", data->slot);
            words.push_back(fmt::format("{}{}{}", NameOf(data->type), data->level, cell));
        }
        return fmt::to_string(fmt::join(words, " "));
    }

    // Returned by reference: clearing it, as one test does, empties the player's real card list.
    SoldierDatas& CardList() { return save.GetUserData().soldiersCard.list; }
    std::string Board() { return Describe(save.GetMySoldierData()); }
    std::string Cards() { return Describe(CardList()); }

    /// Each saved group has a cell of its own and stands on it in full, and nobody else of the player's does.
    void ExpectBoardMatchesSave()
    {
        std::map<int, SoldierDataPtr> bySlot;
        std::size_t soldiers = 0;
        for (const SoldierDataPtr& data : save.GetMySoldierData()) {
            // emplace reports false for a cell already in the map, so two groups saved on one cell
            // fail here.
            ASSERT_TRUE(IsBoardSlot(data->slot) && bySlot.emplace(data->slot, data).second) << Board();
            soldiers += tables.GetSoldierProp(data->type, data->level)->num;
        }
        // Walks over the empty cells too, so a unit left behind on a cell the save calls free is
        // caught.
        for (int slot = 0; slot < kBoardSlotCount; ++slot) {
            ASSERT_EQ(battle.HaveUnitInSlot(slot), bySlot.contains(slot)) << slot;
            ASSERT_EQ(save.IsSlotEmpty(slot), !bySlot.contains(slot)) << slot;
        }
        ASSERT_EQ(battle.GetMySoldierUnits().size(), soldiers);
        for (const auto& unit : battle.GetMySoldierUnits()) {
            // A cell without a saved group yields a null record here, which the next check turns
            // into a failure.
            const SoldierDataPtr data = bySlot[unit->slot];
            ASSERT_TRUE(data && data->type == unit->type && data->level == unit->prop.level);
            // Taking a soldier's own offset from its position leaves the centre of its group,
            // which must lie on the cell.
            ASSERT_LT(
                glm::distance(unit->soldierPos - unit->localPos, Zone().GetUnitPos(unit->slot, true, 0)),
                0.01f);
        }
    }

    // Effects store an index into the pool's entries, so the name has to be looked up there.
    int MergeHints()
    {
        int count = 0;
        const VFXObjectPool& pool = *VFXObjectPool::instance;
        pool.ForEachEffect(
            [&](const Effect& effect) { count += pool.dataBase.entries[effect.entry].name == "MergeTips"; });
        return count;
    }

    TipSpy tip;
};

TEST_F(DeploymentBoardTest, ADropMovesSwapsOrMerges)
{
    struct Case {
        std::vector<SoldierData> army;
        const char* after;
    };
    for (const bool isTrial : {false, true}) {
        // In turn: an empty cell is simply taken; two of level 3 become one of level 4; a
        // different level swaps; a different type swaps; and two of level 9 do not merge, as no
        // higher level follows.
        for (const Case& c : {Case{{{JianShi, 3, 0}}, "JianShi3@48"},
                              Case{{{JianShi, 3, 0}, {JianShi, 3, 48}}, "JianShi4@48"},
                              Case{{{JianShi, 3, 0}, {JianShi, 2, 48}}, "JianShi2@0 JianShi3@48"},
                              Case{{{JianShi, 3, 0}, {GongBing, 3, 48}}, "GongBing3@0 JianShi3@48"},
                              Case{{{JianShi, 9, 0}, {JianShi, 9, 48}}, "JianShi9@0 JianShi9@48"}}) {
            Deploy(c.army, isTrial);
            Drag(0, 48);
            EXPECT_EQ(Board(), c.after);
            EXPECT_EQ(DragGroup::currSelected, nullptr);
            ExpectBoardMatchesSave();
        }
    }
}

TEST_F(DeploymentBoardTest, ATapSelectsAndASecondOrABareGroundTapPutsDown)
{
    // The second tap goes to the same cell 3, then to bare cell 30, then to cell 3 again on the
    // trial board.
    for (const auto& [secondTap, isTrial] : {std::pair{3, false}, {30, false}, {3, true}}) {
        // The tall hero stands in front of the cell that is tapped.
        Deploy({{JianShi, 8, 3}, {JianShi, 8, 5}, {JianShi, 7, 6}, {JingYingQiBing, 1, 10}}, isTrial);
        Drag(3, 3);
        ASSERT_TRUE(DragGroup::currSelected);
        EXPECT_EQ(DragGroup::currSelected->slot, 3);
        // A selected group is held one unit above the ground.
        EXPECT_EQ(DragGroup::currSelected->GetSoliders().front()->soldierPos.y, 1);
        EXPECT_TRUE(tip.shown && tip.buttons && Zone().hlightQuad.IsActive());
        // Just cell 5 matches the selected JianShi of level 8. Cell 6 has the same type but level
        // 7, so it gets no hint.
        EXPECT_EQ(MergeHints(), 1);

        Drag(secondTap, secondTap);
        EXPECT_FALSE(DragGroup::currSelected || tip.shown || Zone().hlightQuad.IsActive());
        EXPECT_EQ(MergeHints(), 0);
        ExpectBoardMatchesSave();
    }
}

TEST_F(DeploymentBoardTest, TouchesOnTheInterfaceOrASwitchedOffGridPickNothing)
{
    Deploy({{JianShi, 1, 3}});
    Zone().gridFingerDown.SetEnabled(false);
    Drag(3, 4);
    Zone().gridFingerDown.SetEnabled(true);
    // Reports the interface under every point, so from here on a plain touch never reaches the
    // board.
    engine.input.guiHitTest = [this](Vec2) { return &engine.scene.Root(); };
    Drag(3, 4);
    EXPECT_EQ(Board(), "JianShi1@3");

    // A card takes its finger away from the interface only until it lifts.
    PullOut(save.AddMySoldierDataInCard(GongBing, 1, kCardSlot));
    Carry(Cell(20));
    Lift();
    // The hit test still answers for the interface, and with the card's finger lifted the board is
    // out of reach again.
    Drag(3, 4);
    EXPECT_EQ(Board(), "JianShi1@3 GongBing1@20");
}

TEST_F(DeploymentBoardTest, ACardTakesTheCellItIsDroppedOn)
{
    struct Case {
        SoldierType type;
        int level, cell;
        const char* board;
        const char* cards;
    };
    // A matching card merges, and another type sends the group on the cell to the cards. The
    // AiRenZhanShi cases show that a second one may not join the board: it merges when dropped on
    // its equal at cell 9, but is refused at cell 3 with level 2, and even on the empty cell 20.
    for (const Case& c : {Case{JianShi, 1, 3, "JianShi2@3 AiRenZhanShi1@9", ""},
                          Case{GongBing, 1, 3, "GongBing1@3 AiRenZhanShi1@9", "JianShi1"},
                          Case{JingYingQiBing, 1, 3, "JingYingQiBing1@3 AiRenZhanShi1@9", "JianShi1"},
                          Case{AiRenZhanShi, 1, 9, "JianShi1@3 AiRenZhanShi2@9", ""},
                          Case{AiRenZhanShi, 2, 3, "JianShi1@3 AiRenZhanShi1@9", "AiRenZhanShi2"},
                          Case{AiRenZhanShi, 1, 20, "JianShi1@3 AiRenZhanShi1@9", "AiRenZhanShi1"}}) {
        Deploy({{JianShi, 1, 3}, {AiRenZhanShi, 1, 9}});
        // Cards sent back in the previous case would otherwise show up in this one's result.
        CardList().clear();
        PullOut(save.AddMySoldierDataInCard(c.type, c.level, kCardSlot));
        Carry(Cell(c.cell));
        Lift();

        EXPECT_EQ(Board(), c.board);
        EXPECT_EQ(Cards(), c.cards);
        // The slot used while a group is carried must be vacated, whether the drop was accepted or
        // refused.
        EXPECT_FALSE(battle.HaveUnitInSlot(DragGroup::kHandSlot));
        ExpectBoardMatchesSave();
    }
}

TEST_F(DeploymentBoardTest, ACardInTheHandIsNeitherLostNorDoubled)
{
    Deploy({{JianShi, 1, 3}});
    const SoldierDataPtr card = save.AddMySoldierDataInCard(GongBing, 1, kCardSlot);
    PullOut(card);
    // Restarting the level while the card is in the air has to return it, so the Lift that follows
    // finds nothing to drop.
    battle.StartLevel(1);
    Lift();
    EXPECT_EQ(Board(), "JianShi1@3");
    EXPECT_EQ(Cards(), "GongBing1");
    EXPECT_FALSE(DragGroup::currSelected || tip.shown);

    // Carried back into the list, it is merged away while the finger still shows it.
    const SoldierDataPtr twin = save.AddMySoldierDataInCard(GongBing, 1, kCardSlot);
    save.SetAutoMergeEndTime(kStartTime + 600);
    battle.RemoveDragGroupInCard(*PullOut(twin));
    // The finger has not been lifted since the card went back, and a second pull of the same card
    // gives no group.
    EXPECT_EQ(battle.AddDragGroupToTouch(twin, true), nullptr);
    // Both cards must be used up in the merge: one GongBing of level 2 is left and nothing reaches
    // the board.
    battle.Upgrade(card, twin);
    EXPECT_EQ(Board(), "JianShi1@3");
    EXPECT_EQ(Cards(), "GongBing2");
}

TEST_F(DeploymentBoardTest, AGuestNeverMergesOrReachesTheSave)
{
    Deploy({{JianShi, 1, 3}});
    // The `true` makes this soldier a guest. It equals the player's group at cell 3 in type and
    // level, so it would merge if guests could.
    battle.AddSoldierInLevel(MakeSoldierData(JianShi, 1, 0), true, 0, false);
    battle.AutoMergedAll();
    Drag(0, 3);
    battle.RemoveAllDragGroup(true);
    // The drag swapped the two. Recalling the army sends the player's group to the cards, and the
    // guest still stands on cell 3.
    EXPECT_TRUE(battle.HaveUnitInSlot(3));
    EXPECT_EQ(Cards(), "JianShi1");

    // A restart builds the board from the save, where the guest was never written and no group is
    // left.
    battle.StartLevel(1);
    EXPECT_THAT(battle.GetMySoldierUnits(), testing::IsEmpty());
}

TEST_F(DeploymentBoardTest, AGuestInTheArenaLeavesItsCellWhenTheFightStarts)
{
    battle.StartPVP({MakeSoldierData(DunBing, 9, 3)});
    battle.AddSoldierInLevel(MakeSoldierData(JingYingQiBing, 5, 48), true, 0, false);
    battle.StartPVPBattle();
    RunFor(2);

    // The guest joined last, so it is taken from the end of the list. Having moved more than 2
    // units shows that it fights and is not pinned to its cell.
    EXPECT_GT(glm::distance(battle.GetSoldierUnits().back()->soldierPos, Zone().GetUnitPos(48, true, 0)), 2);
}

TEST_F(DeploymentBoardTest, AGuestKeepsItsCellBetweenTrialStagesWhileItLives)
{
    SetArmy({{DunBing, 1, 0}});
    battle.StartTrialLevel(1);
    // Cell 0 is taken by the army, so the guests get cells 1 and 2.
    for (const SoldierType guest : {AiRenZhanShi, JingYingQiBing})
        battle.AddSoldierInLevel(MakeSoldierData(guest, 1, battle.GetEmptySlot()), true, 0, true);
    battle.StartTrialBattle();
    // Kills the guest on cell 2, the last to join, and leaves the one on cell 1 alive.
    battle.GetSoldierUnits().back()->Kill();
    KillSide(false);

    ASSERT_EQ(FightOn().gameState, GameState::TurnTrialSpin);
    // Cell 1 is still held by the living guest, so the first free one is that of the dead guest.
    EXPECT_EQ(battle.GetEmptySlot(), 2);
}

TEST_F(DeploymentBoardTest, TheAutomaticMergeKeepsTheEarlierCells)
{
    // Earlier means earlier in the army, not a lower cell number. 10 takes 4 and 30 takes 1, each
    // reaching level 3; then 10 takes 30 and reaches level 4. The fifth group at 20 finds no
    // partner.
    Deploy({{GongBing, 2, 10},
            {GongBing, 2, 4},
            {GongBing, 2, 30},
            {GongBing, 2, 1},
            {GongBing, 2, 20},
            {JianShi, 9, 40},
            {JianShi, 9, 41}});
    battle.AutoMergedAll();

    EXPECT_EQ(Board(), "GongBing4@10 GongBing2@20 JianShi9@40 JianShi9@41");
    ExpectBoardMatchesSave();
}

TEST_F(DeploymentBoardTest, ARecallOrARecruitThatDoesNotFitIsRefused)
{
    std::vector<ShowViewType> windows;
    const Subscription listener = MessageHub::Subscribe<ShowViewMessage>(
        [&](const ShowViewMessage& message) { windows.push_back(message.type); });
    // One AiRenZhanShi stands on cell 0 and JianShi fill the rest, so a recall that leaves heroes
    // behind still has to move 48 groups.
    std::vector<SoldierData> fullBoard{{AiRenZhanShi, 1, 0}};
    for (int slot = 1; slot < kBoardSlotCount; ++slot)
        fullBoard.push_back({JianShi, 1, slot});
    Deploy(fullBoard);

    // A group that has passed through the hand must not leave a free cell behind.
    battle.RemoveDragGroupInCard(*PullOut(save.AddMySoldierDataInCard(GongBing, 1, kCardSlot)));
    EXPECT_FALSE(battle.IsIdleUnitInSlot());
    EXPECT_EQ(battle.GetEmptySlot(), -1);
    save.SetBarracksUpperLimit(1);
    // The GongBing put back above is already in the barracks, so one more would make two where one
    // fits.
    EXPECT_TRUE(battle.IsNeedSoldierBarracksUpperLimitTips(1, false));

    save.SetBarracksUpperLimit(48);
    // One card and 47 more make exactly 48, which still fits.
    EXPECT_FALSE(battle.IsNeedSoldierBarracksUpperLimitTips(47, true));
    // The 48 groups and the card would need 49 places. The recall is refused as a whole: nobody
    // leaves, and one window says so.
    battle.RemoveAllDragGroup(false);
    EXPECT_EQ(battle.GetInBattleSoldierNum(false), 48);
    EXPECT_THAT(windows, ElementsAre(ShowViewType::BattlePocketMenuLackOfSpaceWindow));

    save.SetBarracksUpperLimit(49);
    battle.RemoveAllDragGroup(false);
    EXPECT_EQ(Board(), "AiRenZhanShi1@0");
    // The barracks are now full at 49, but the board has free cells: one recruit raises no tip,
    // two do.
    EXPECT_FALSE(battle.IsNeedSoldierBarracksUpperLimitTips(1, false));
    EXPECT_TRUE(battle.IsNeedSoldierBarracksUpperLimitTips(2, false));
}

TEST_F(DeploymentBoardTest, AHeroOutOfTheHandSendsNobodyIntoAFullBarracks)
{
    std::vector<ShowViewType> windows;
    const Subscription listener = MessageHub::Subscribe<ShowViewMessage>(
        [&](const ShowViewMessage& message) { windows.push_back(message.type); });
    Deploy({{JianShi, 1, 3}, {GongBing, 1, 4}});
    save.SetBarracksUpperLimit(1);
    save.AddMySoldierDataInCard(GongBing, 2, kCardSlot);

    // Dropped on cell 3, the hero would push the JianShi into the barracks. Beside the GongBing of
    // level 2 that makes two where one fits, so the drop is undone and the hero returns to the
    // cards.
    PullOut(save.AddMySoldierDataInCard(AiRenZhanShi, 1, kCardSlot));
    Carry(Cell(3));
    Lift();
    EXPECT_EQ(Board(), "JianShi1@3 GongBing1@4");
    EXPECT_EQ(Cards(), "GongBing2 AiRenZhanShi1");
    EXPECT_THAT(windows, ElementsAre(ShowViewType::BattlePocketMenuLackOfSpaceWindow));
    ExpectBoardMatchesSave();

    save.SetBarracksUpperLimit(2);
    // The refused hero went back to the end of the list. With room for two the same drop now
    // succeeds.
    PullOut(CardList().back());
    Carry(Cell(3));
    Lift();
    EXPECT_EQ(Board(), "AiRenZhanShi1@3 GongBing1@4");
    EXPECT_EQ(Cards(), "GongBing2 JianShi1");
}

TEST_F(DeploymentBoardTest, AMovedGroupWalksToItsNewCellOnTheNextTrialStage)
{
    Deploy({{JianShi, 1, 3}}, true);
    Drag(3, 22);
    battle.StartTrialBattle();
    KillSide(false);
    FightOn();

    // The 1 asks for cell 22 on the second stage's board, where Cell uses 0 for the first. The
    // group has to follow its new cell there, not the one it was deployed on.
    for (const auto& unit : battle.GetMySoldierUnits())
        EXPECT_LT(glm::distance(unit->soldierPos - unit->localPos, Zone().GetUnitPos(22, true, 1)), 0.2f);
}

TEST_F(DeploymentBoardTest, NothingThePlayerDoesCreatesOrLosesASoldier)
{
    constexpr std::array kTypes{JianShi, GongBing, AiRenZhanShi};
    // Few cells keep the board crowded, so that drops often meet another group and the board fills
    // up.
    constexpr int kCellsInPlay = 14;
    Deploy({});
    Random& dice = engine.random;
    const auto anyCell = [&] { return dice.Range(0, kCellsInPlay); };

    std::map<SoldierType, int> recruited;
    const auto recruit = [&] {
        const SoldierType type = dice.Pick(kTypes);
        // Counted before the game sees the recruit, so one that is dropped for lack of room shows
        // up as a loss.
        ++recruited[type];
        const int slot = dice.Value() < 0.5f ? battle.GetEmptySlot() : kCardSlot;
        battle.AddSoldierInLevel(MakeSoldierData(type, 1, slot), false, 0, false);
    };
    const auto takeHold = [&] {
        if (CardList().empty() || dice.Value() < 0.5f)
            Press(Cell(anyCell()));
        else
            PullOut(SoldierDataPtr(dice.Pick(CardList())));
        Carry(Cell(anyCell()));
    };
    const auto mergeCards = [&] {
        // Runs over a copy, because Upgrade changes the card list. Picking the same card twice is
        // possible and must do no harm either.
        for (const SoldierDataPtr& one : SoldierDatas(CardList())) {
            const SoldierDataPtr two = dice.Pick(CardList());
            if (one->type == two->type && one->level == two->level)
                return battle.Upgrade(one, two);
        }
    };

    // Each may strike while a group is in the air.
    const std::vector<std::function<void()>> events{
        [] {},
        [] {},
        recruit,
        recruit,
        recruit,
        mergeCards,
        [&] {
            if (DragGroup::currSelected)
                battle.RemoveDragGroupInCard(*DragGroup::currSelected);
        },
        [&] { dice.Value() < 0.3f ? battle.AutoMergedAll() : battle.StartLevel(1); },
        [&] { dice.Value() < 0.2f ? battle.RemoveAllDragGroup(dice.Value() < 0.5f) : void(); },
        [&] { save.SetAutoMergeEndTime(dice.Value() < 0.3f ? kStartTime + 9999 : 0); },
    };

    // Stops at the first failure, since later steps would just repeat the damage.
    for (int step = 0; step < 1500 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        takeHold();
        dice.Pick(events)();
        Lift();
        // A mere tap leaves its group selected and raised, which would fail the position check
        // below.
        DragGroup::DeselectCurrent();

        std::map<SoldierType, int> owned;
        for (const SoldierDatas& list : {save.GetMySoldierData(), CardList()}) {
            // A merge turns two groups into one a level higher, so a group of level n stands for
            // 2^(n-1) recruits. Three recruits, two of them merged, count 2 + 1 = 3 before and
            // after.
            for (const SoldierDataPtr& data : list)
                owned[data->type] += 1 << (data->level - 1);
        }
        EXPECT_EQ(owned, recruited);
        ExpectBoardMatchesSave();
    }
}

} // namespace
} // namespace fc
