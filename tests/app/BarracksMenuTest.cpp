/*
 * Drives the barracks menu with simulated fingers and checks that cards, groups on the board and
 * the saved record stay in step. A test writes an army into the save, enters a battle from it and
 * opens the menu; from there on it drags, taps or leaves, and reads the result from the record,
 * the widgets and the running groups. Two rules are checked again and again: no move or merge
 * changes what the army is worth, and once nothing is carried the groups on the board are those in
 * the record.
 */
#include "support/GameTest.h"

#include "battle/board/DragGroup.h"
#include "battle/field/BattleZoneProp.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/GameStateMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/save/SoldierLists.h"
#include "core/services/IUserDataService.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "support/MessageLog.h"

#include <map>
#include <set>

namespace fc {
namespace {

using enum SoldierType;
using testing::ElementsAre;

constexpr int kOtherFinger = 1;

class BarracksMenuTest : public GameTest {
protected:
    // Replaces the whole army, then enters the battle by `button`. A soldier with a negative slot
    // becomes a card, any other stands on the board at its slot. The lists have to be written
    // before the tap, as the battle is set up from them.
    void Deploy(const std::vector<SoldierData>& soldiers, const std::string& button = "startBattle")
    {
        SoldierDataList board;
        SoldierDataList cards;
        for (const SoldierData& soldier : soldiers)
            (soldier.slot < 0 ? cards : board).list.push_back(std::make_shared<SoldierData>(soldier));
        player->Set("soldiers", ToJson(board));
        player->Set("soldiersCard", ToJson(cards));
        player->Tap(button);
    }

    // Comes back once a board cell can be reached, so that a drag may follow at once.
    void OpenMenu(const std::string& button = "pocket")
    {
        player->Tap(button);
        player->Reach("cell:45");
    }

    // Leaves the finger down: the test that calls it decides how the gesture ends.
    void CarryFirstCardTo(const std::string& place)
    {
        player->Press(player->Reach("cardCell:0"));
        player->MoveTo(*player->Locate(place));
    }

    // Reads one field of each soldier in the order of the list, so `ElementsAre` on the result
    // checks the order as well. The dereference binds tighter than `.*`, so the field is taken
    // from the soldier and not from the pointer.
    static std::vector<int> Values(const SoldierDataList& soldiers, int SoldierData::*field)
    {
        std::vector<int> values;
        for (const SoldierDataPtr& soldier : soldiers.list)
            values.push_back(*soldier.*field);
        return values;
    }
    std::vector<int> CardLevels() { return Values(Record().soldiersCard, &SoldierData::level); }
    std::vector<int> BoardSlots() { return Values(Record().soldiers, &SoldierData::slot); }

    /// The army in level-1 soldiers of each type, which no move or merge may change.
    std::map<SoldierType, int> Worth()
    {
        // A merge turns two groups into one a level higher, so each level counts double: level 3
        // is worth 1 << 2 = 4, the same as two of level 2.
        std::map<SoldierType, int> worth;
        for (const SoldierDataList* soldiers : {&Record().soldiers, &Record().soldiersCard}) {
            for (const SoldierDataPtr& soldier : soldiers->list)
                worth[soldier->type] += 1 << (soldier->level - 1);
        }
        return worth;
    }

    // To be called only when nothing is carried, because a group in the hand has a slot that is
    // not on the board. The last check finds two groups on one cell, which the comparison with the
    // record would miss if the record had them too.
    void ExpectBoardMatchesRecord()
    {
        std::vector<int> standing;
        for (const DragGroup* group : player->GetEngine().scene.Running<DragGroup>())
            standing.push_back(group->slot);
        EXPECT_THAT(standing, testing::UnorderedElementsAreArray(BoardSlots()));
        EXPECT_THAT(standing, testing::Each(testing::Truly(IsBoardSlot)));
        EXPECT_EQ(std::set(standing.begin(), standing.end()).size(), standing.size());
    }

    // Takes events for a given finger, which take effect with the next frames. This allows a
    // second finger and presses of an exact number of frames.
    TouchInput& Input() { return player->GetEngine().input; }
    RecyclingList& List() { return player->Find<RecyclingList>("cardList"); }
};

TEST_F(BarracksMenuTest, APressIsATapALiftOrNothing)
{
    struct Press {
        int frames;
        float slip;
        bool taps;
        bool lifts;
    };
    Deploy({{JianShi, 3, kCardSlot}});
    OpenMenu();

    // A tap has to be short and nearly still: 4 frames with 6 units is one, while 8 frames or 15
    // units are too many. A lift needs a longer hold, and there 15 units of slip are forgiven but
    // 25 are not.
    for (const Press& press :
         {Press{8, 0, false, false}, Press{3, 15, false, false}, Press{12, 15, false, true},
          Press{12, 25, false, false}, Press{4, 6, true, false}}) {
        SCOPED_TRACE(testing::Message() << press.frames << " frames, " << press.slip << " units");
        // A new log for each press, so that it counts the details opened by this press alone.
        MessageLog<ShowShuXingDialogMessage> details;
        const Vec2 start = player->Reach("cardCell:0");
        const Vec2 end = start + Vec2(press.slip, 0);
        Input().QueueDown(0, start);
        Input().QueueMove(0, end);
        player->Step(press.frames);
        EXPECT_EQ(player->IsVisible("dragItem"), press.lifts);

        Input().QueueUp(0, end);
        player->Step();
        EXPECT_EQ(details.messages.size(), press.taps ? 1u : 0u);
        EXPECT_FALSE(player->IsVisible("dragItem"));
    }
}

TEST_F(BarracksMenuTest, OneGestureCrossesTheEdgeAnyNumberOfTimes)
{
    Deploy({{JianShi, 3, kCardSlot}, {JianShi, 3, kCardSlot}, {GongBing, 1, 10}});
    OpenMenu();

    // Over the board the carried card is already a group in the record, but with the hand's slot
    // instead of 24.
    CarryFirstCardTo("cell:24");
    EXPECT_THAT(BoardSlots(), ElementsAre(10, DragGroup::kHandSlot));
    EXPECT_FALSE(player->IsVisible("cardCell/select"));

    // Back over the list it is a card again, and the only one marked as selected.
    player->MoveTo(*player->Locate("cardList"));
    EXPECT_THAT(BoardSlots(), ElementsAre(10));
    EXPECT_EQ(player->Widgets("cardCell/select").size(), 1u);

    player->MoveTo(*player->Locate("cell:10"));
    player->Lift();
    EXPECT_THAT(CardLevels(), ElementsAre(3, 1)) << "the archers make way";
    EXPECT_EQ(player->TextOf("value"), "2/50");
    EXPECT_TRUE(List().scrollable);

    // Cell 10 holds the level 3 group just dropped and the first card is the other level 3. They
    // make one card of level 4, which goes to the end of the list.
    player->Drag("cell:10", "cardCell:0");
    EXPECT_THAT(CardLevels(), ElementsAre(1, 4)) << "a group merges with the card it is let go on";
    ExpectBoardMatchesRecord();
}

TEST_F(BarracksMenuTest, CardsMergeWithinReachAndBelowTheTopLevel)
{
    Deploy(
        {{JianShi, 9, kCardSlot}, {JianShi, 9, kCardSlot}, {JianShi, 3, kCardSlot}, {JianShi, 3, kCardSlot}});
    OpenMenu();
    EXPECT_EQ(player->Widgets("cardCell/heCheng").size(), 2u);

    const auto dropBeside = [&](const std::string& from, const std::string& to, float distance) {
        player->Press(player->Reach(from));
        player->MoveTo(*player->Locate(to) + Vec2(distance, 0));
        player->Lift();
    };
    // Neither of these merges: 9 is the top level, 9 and 3 differ, and 71 units is out of reach.
    // The same pair of level 3 merges below at 69.
    dropBeside("cardCell:0", "cardCell:1", 0);
    dropBeside("cardCell:1", "cardCell:2", 0);
    dropBeside("cardCell:2", "cardCell:3", 71);
    EXPECT_THAT(CardLevels(), ElementsAre(9, 9, 3, 3));

    dropBeside("cardCell:2", "cardCell:3", 69);
    EXPECT_THAT(CardLevels(), ElementsAre(9, 9, 4));
}

TEST_F(BarracksMenuTest, TheListTakesOnlySavedGroupsOfItsKind)
{
    Deploy({{JianShi, 1, 10}, {AiRenZhanShi, 2, 12}});
    OpenMenu("heroBtn");
    EXPECT_FALSE(player->IsVisible("recall"));
    Level().AddSoldierInLevel(MakeSoldierData(JingYingQiBing, 5, 14), true, 0, false);

    // Only the group on cell 12 may become a card. The one on 10 is no hero, which is the kind
    // this menu lists, and the one on 14 was added to the level as a guest.
    for (const char* cell : {"cell:10", "cell:12", "cell:14"})
        player->Drag(cell, "cardList");
    EXPECT_THAT(CardLevels(), ElementsAre(2));
    EXPECT_TRUE(Level().IsSameTypeHeroInBattle(JianShi));
    EXPECT_TRUE(Level().IsSameTypeHeroInBattle(JingYingQiBing)) << "the guest";
}

TEST_F(BarracksMenuTest, ACardInTheHandGoesBackHoweverTheMenuIsLeft)
{
    const std::map<std::string, std::function<void()>> exits{
        {"close", [&] { player->Key("Escape"); }},
        {"leave", [&] { Goto(GameState::Startup); }},
        {"quit", [&] { QuitAndRestart(); }},
        {"crash", [&] { player->Wait(2), CrashAndRestart(); }},
    };
    // Each way out is tried with the card over a cell, where the record has it as a group in the
    // hand, and over the list, where it is a card. Both must end as one card of level 3.
    for (const auto& [name, exit] : exits) {
        for (const char* place : {"cell:24", "cardList"}) {
            SCOPED_TRACE(name + " over " + place);
            Deploy({{JianShi, 3, kCardSlot}, {GongBing, 1, 10}});
            OpenMenu();
            CarryFirstCardTo(place);
            exit();
            player->Wait(0.5);
            // The finger is still down after the menu has gone; its late release must not drop
            // anything.
            player->Lift();

            EXPECT_THAT(CardLevels(), ElementsAre(3));
            EXPECT_THAT(BoardSlots(), ElementsAre(10));
            Goto(GameState::Startup);
        }
    }
}

TEST_F(BarracksMenuTest, AGroupThatASecondFingerHasDroppedIsNoLongerCarried)
{
    Deploy({{JianShi, 3, kCardSlot}, {JianShi, 3, 24}});
    OpenMenu();
    CarryFirstCardTo("cell:24");
    // The second finger makes the carried group drop on cell 24, where it merges with the level 3
    // group to level 4. What the first finger does afterwards must not take that group along.
    Input().QueueDown(kOtherFinger, *player->Locate("cell:0"));
    player->Step();
    player->MoveTo(*player->Locate("cardList"));
    player->Lift();
    EXPECT_THAT(Values(Record().soldiers, &SoldierData::level), ElementsAre(4));
    EXPECT_THAT(CardLevels(), testing::IsEmpty());
}

TEST_F(BarracksMenuTest, RandomDragsWithASecondFingerNeverCreateOrLoseASoldier)
{
    std::vector<SoldierData> army;
    // Four types in levels 1 to 3. Even numbers become cards and odd ones stand on the cell of
    // their number, which gives 18 of each to begin with.
    for (int i = 0; i < 36; ++i)
        army.push_back({static_cast<SoldierType>(1 + i % 4), 1 + i % 3, i % 2 == 0 ? kCardSlot : i});
    Deploy(army);
    OpenMenu();
    const auto worth = Worth();

    // The fixed seed makes every run play the same drags, so a failing round can be played again.
    Random dice(7);
    const auto pick = [&](std::size_t count) {
        return std::to_string(dice.Range(0, static_cast<int>(count)));
    };
    const auto somewhere = [&] {
        const std::vector<int> taken = BoardSlots();
        const std::size_t cards = std::min<std::size_t>(player->Widgets("cardCell").size(), 10);
        // One in four picks is one of the first ten cards, one in four an occupied cell, and the
        // rest any of the 49 cells. Without cards or groups the pick falls back to any cell, so
        // there is always a place to return.
        const int kind = dice.Range(0, 3);
        if (kind == 0 && cards > 0)
            return *player->Locate("cardCell:" + pick(cards));
        const bool group = kind == 1 && !taken.empty();
        // `taken` may include the slot of a group in the hand; the remainder keeps the number
        // below 49.
        return *player->Locate("cell:" + (group ? std::to_string(dice.Pick(taken) % 49) : pick(49)));
    };

    for (int round = 0; round < 70 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        // The last rounds are played while cards merge by themselves as they come in.
        if (round == 50)
            player->Set("autoMergeEndTime", std::to_string(kStartTime + 3600));

        player->Press(somewhere());
        player->MoveTo(somewhere());
        // In rounds 9, 29 and 69 the second finger presses the recall button and stays on it.
        // Round 49 would too, but it has no second finger, as 49 % 3 is 1.
        const Vec2 other = round % 20 == 9 ? *player->Locate("recall") : somewhere();
        const Vec2 otherEnd = round % 20 == 9 ? other : somewhere();
        if (round % 3 != 1) {
            Input().QueueDown(kOtherFinger, other);
            Input().QueueMove(kOtherFinger, otherEnd);
        }
        // By the remainder of the round: with 0 the second finger comes and goes while the first
        // still carries, with 1 it stays away, and with 2 it remains down until after the first is
        // lifted.
        if (round % 3 == 0)
            Input().QueueUp(kOtherFinger, otherEnd);
        player->MoveTo(somewhere());
        // The worth must hold in the middle of the gesture too, since a carried group stays in the
        // record. The board is compared only after the lift.
        EXPECT_EQ(Worth(), worth);

        player->Lift();
        player->Step(2);
        Input().QueueUp(kOtherFinger, otherEnd);
        player->Step(2);
        EXPECT_EQ(Worth(), worth);
        ExpectBoardMatchesRecord();
        EXPECT_EQ(List().TotalCount(), std::ssize(CardLevels()));
        EXPECT_TRUE(List().scrollable);
        EXPECT_FALSE(player->IsVisible("dragItem"));
        EXPECT_TRUE(player->IsOpen("UI/BattlePocketMenuView"));
    }
}

TEST_F(BarracksMenuTest, FiveHundredCardsNeedOnlyTheCellsInView)
{
    // The one card of another level is put last, so that its level tells whether the end of the
    // list was really reached.
    std::vector<SoldierData> cards(499, {JianShi, 2, kCardSlot});
    cards.push_back({GongBing, 1, kCardSlot});
    Deploy(cards);
    OpenMenu();

    while (List().Offset() < List().MaxOffset()) {
        Input().QueueWheel(List().WorldRect().Center(), -7);
        player->Step();
    }
    EXPECT_LE(List().Content().Children().size(), 20u);

    const std::vector<Widget*> cells = List().CellsInUse();
    // Grows to the right and, ten times as fast, downwards, so the greatest value belongs to the
    // last cell of the lowest row.
    const auto order = [](const Widget* cell) { return cell->position.x - 10 * cell->position.y; };
    player->Press(std::ranges::max(cells, {}, order)->WorldRect().Center());
    player->MoveTo(*player->Locate("cell:24"));
    player->Lift();
    EXPECT_THAT(Values(Record().soldiers, &SoldierData::level), ElementsAre(1))
        << "the last card of the list";
}

TEST_F(BarracksMenuTest, TheWholeBoardShowsBetweenTheTipAndThePanel)
{
    player->Set("level", "60");
    for (const char* deployment : {"startBattle", "trialStartBattle"}) {
        Deploy({{JianShi, 1, 10}}, deployment);
        OpenMenu();
        for (const IVec2 screen : {IVec2(450, 1050), IVec2(900, 1200), IVec2(540, 960)}) {
            SCOPED_TRACE(testing::Message() << deployment << " at " << screen.x);
            Engine& engine = player->GetEngine();
            engine.screen.Resize(screen);
            player->Wait(0.5);

            // The free space runs from the upper edge of the panel to the lower edge of the tip; y
            // grows upwards.
            const Rect room{{0, player->Find("pocketMenu").WorldRect().max.y},
                            {engine.canvas.Size().x, player->Find("tip").WorldRect().min.y}};
            const BattleZoneProp& zone = *BattleZoneProp::instance;
            const Vec3 middle = zone.GetUnitPos(24, true, 0);
            for (const int slot : {0, 6, 42, 48}) {
                // Cell 24 is the middle of the 7 by 7 board. The centre of a corner cell is three
                // cells away from it along each side, but the cell ends at three and a half, so
                // the distance is stretched by 3.5 / 3 to reach the corner of the board itself.
                const Vec3 corner = middle + (zone.GetUnitPos(slot, true, 0) - middle) * (3.5f / 3);
                EXPECT_TRUE(room.Contains(engine.scene.mainCamera->WorldToScreenPoint(corner))) << slot;
            }
        }
        player->Tap("close");
        EXPECT_EQ(player->Get("state"), deployment == std::string("startBattle") ? "Battle" : "TrialBattle");
        player->Tap("OnReturn");
    }
}

TEST_F(BarracksMenuTest, TheTipOfAFrontRowGroupHangsClearOfTheHintAndStillAnswers)
{
    Deploy({{JianShi, 1, 3}, {JianShi, 1, 45}});
    OpenMenu();
    player->Wait(0.5);
    player->Tap("cell:3");
    // The button has to lie below the lower edge of the hint, and the tap after it shows that
    // nothing covers it.
    EXPECT_LT(player->Reach("shuXing").y, player->Find("tip").WorldRect().min.y);
    player->Tap("shuXing");
    player->Until("UI/SoldierDetail");
}

TEST_F(BarracksMenuTest, ARecallThatDoesNotFitLeadsToTheUnlock)
{
    // 49 cards and two groups make 51, one more than the 50 places. One group would still fit, but
    // the recall moves both or neither.
    std::vector<SoldierData> army(49, {JianShi, 1, kCardSlot});
    army.insert(army.end(), {{GongBing, 1, 0}, {GongBing, 2, 1}});
    Deploy(army);
    OpenMenu();
    player->Set("gem", "99");

    player->Tap("recall");
    player->Tap("OnConfirm");
    player->Tap("jewelButton");
    player->Until("UI/ResourceWarning");
    EXPECT_THAT(BoardSlots(), ElementsAre(0, 1));
    EXPECT_EQ(player->Get("gem"), "99");
    EXPECT_EQ(player->Get("barracksUpperLimit"), "50");
}

TEST_F(BarracksMenuTest, AFullBarracksTakesNoGroupFromTheBoard)
{
    std::vector<SoldierData> army(50, {JianShi, 1, kCardSlot});
    army.insert(army.end(), {{GongBing, 1, 0}, {GongBing, 2, 1}, {AiRenZhanShi, 1, 2}});
    Deploy(army);
    OpenMenu();

    // Both the level 1 and the level 2 archers are refused, and each refusal opens the window
    // again. It has to be closed before the next drag.
    for (const char* cell : {"cell:0", "cell:1"}) {
        player->Drag(cell, "cardList");
        player->Until("UI/BattlePocketMenuLackOfSpaceWindowView");
        player->Tap("OnClose");
    }
    EXPECT_THAT(BoardSlots(), ElementsAre(0, 1, 2));
    EXPECT_EQ(Record().soldiersCard.list.size(), 50);
    EXPECT_EQ(player->Find<Text>("value").GetText(), "50/50");
    ExpectBoardMatchesRecord();

    player->Tap("close");
    OpenMenu("heroBtn");
    player->Drag("cell:2", "cardList");
    EXPECT_THAT(BoardSlots(), ElementsAre(0, 1)) << "a hero takes no room";
}

TEST_F(BarracksMenuTest, TheUnlockIsPaidByAWholeVideoOrByVip)
{
    Deploy({});
    OpenMenu();
    const auto askForFree = [&] {
        player->Tap("unlock");
        player->Tap("freeButton");
    };

    askForFree();
    // Closing the video early earns nothing, so the limit stays at 50; watched to its end, it adds
    // 50.
    player->Tap("adClose");
    player->Wait(5);
    EXPECT_EQ(player->TextOf("value"), "0/50");

    askForFree();
    player->Wait(5);
    EXPECT_EQ(player->TextOf("value"), "0/100");

    Save().SetVIP(true);
    askForFree();
    // With VIP the 50 places come at once, without a video. The second look, five seconds later,
    // shows that they are not added twice.
    EXPECT_EQ(player->Get("barracksUpperLimit"), "150");
    player->Wait(5);
    EXPECT_EQ(player->Get("barracksUpperLimit"), "150");
}

TEST_F(BarracksMenuTest, TheTimedMergeIsPaidByAWholeVideoOrByVip)
{
    const auto secondsLeft = [&] {
        return Record().autoMergeEndTime - player->GetEngine().clock.UnixSeconds();
    };
    Deploy({{JianShi, 1, 0}, {JianShi, 1, 1}, {GongBing, 2, kCardSlot}, {GongBing, 2, kCardSlot}});
    player->Tap("autoMegedUnitGroup");
    player->Tap("freeButton");
    player->Tap("adClose");
    player->Wait(5);
    // No period has begun, so the end time still lies in the past.
    EXPECT_LT(secondsLeft(), 0);
    EXPECT_THAT(player->TextOf("desText"), testing::HasSubstr("600"));

    player->Tap("freeButton");
    player->Until([&] { return secondsLeft() > 0; }, "the video", 10);
    EXPECT_EQ(secondsLeft(), 600);
    // The merge comes with the write of the period.
    player->Wait(0.5);
    // The two groups of level 1 become one on cell 0, and the two cards of level 2 become one of
    // level 3.
    EXPECT_THAT(BoardSlots(), ElementsAre(0));
    EXPECT_THAT(CardLevels(), ElementsAre(3));
    player->Wait(3);
    EXPECT_FALSE(player->IsVisible("freeButton"));

    Save().SetVIP(true);
    MessageHub::Publish(ShowViewMessage{{}, ShowViewType::AutoMergePanel});
    player->Tap("freeButton");
    // Over three seconds of the first period have passed, so exactly 600 can only be a fresh
    // start; adding the two would give almost 1200.
    EXPECT_EQ(secondsLeft(), 600) << "a new period replaces the old";
}

TEST_F(BarracksMenuTest, ARunningPeriodMergesTheBoardSoonAfterItIsEntered)
{
    // A period with one second left runs out before the board is merged, and both groups stay.
    // With 60 left they are one after 2.2 seconds.
    for (const auto& [secondsLeft, groups] : {std::pair(1, 2u), std::pair(60, 1u)}) {
        Record().autoMergeEndTime = player->GetEngine().clock.UnixSeconds() + secondsLeft;
        Deploy({{JianShi, 1, 0}, {JianShi, 1, 1}});
        player->Wait(2.2);
        EXPECT_EQ(BoardSlots().size(), groups);
        player->Tap("OnReturn");
    }
}

TEST_F(BarracksMenuTest, RecyclingPaysNothingForAGroupThatIsGoneOrIsTheLast)
{
    ILevelService& levelService = Level();
    const auto askToSell = [&](const std::string& cell) {
        player->Tap(cell);
        player->Tap("huiShou");
    };
    player->Set("coin", "0");
    Deploy({{JianShi, 1, 23}, {JianShi, 1, 24}, {GongBing, 1, 25}});

    // The merged group is given the pooled object of the one on sale.
    askToSell("cell:24");
    // Merges the groups on 23 and 24 while the sale of 24 is still open. The object on sale now
    // stands for the merged group, so the object alone does not tell that the group asked about is
    // gone.
    levelService.AutoMergedAll();
    player->Tap("huiShouButton");
    EXPECT_THAT(BoardSlots(), ElementsAre(25, 23));

    askToSell("cell:23");
    // Goes through a copy, because removing a group changes the set of running ones.
    for (DragGroup* group : std::vector(player->GetEngine().scene.Running<DragGroup>())) {
        if (group->slot == 25)
            levelService.RemoveDragGroupInCard(*group);
    }
    // With 25 removed the group on sale is the last on the board, so it stays and no coins are
    // paid.
    player->Tap("huiShouButton");
    player->Wait(4);
    EXPECT_THAT(BoardSlots(), ElementsAre(23));
    EXPECT_EQ(player->Get("coin"), "0");
}

} // namespace
} // namespace fc
