#include "battle/board/DragGroup.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/GameStateMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/IUserDataService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace fc {
namespace {

using enum SoldierType;
using testing::ElementsAre;
using testing::Pair;

class DeploymentViewTest : public GameTest {
protected:
    void Deploy(GameState state = GameState::Battle)
    {
        Goto(state);
        player->Until("UI/Battle");
        player->Wait(0.2);
    }

    void DeployArmy(const std::vector<SoldierData>& groups)
    {
        Save().ClearMySoldierData();
        for (const SoldierData& group : groups)
            Save().AddMySoldierData(group.type, group.level, group.slot);
        Save().UpdateSoldierDicAndSave();
        Deploy();
    }

    /// Levels by cell.
    std::map<int, int> Board()
    {
        std::map<int, int> levels;
        for (const SoldierDataPtr& group : Save().GetMySoldierData())
            levels[group->slot] = group->level;
        return levels;
    }

    bool TakesTouches(const std::string& place)
    {
        return player->IsVisible(place) && player->GetEngine().canvas.TakesTouches(player->Find(place));
    }
};

TEST_F(DeploymentViewTest, DragsMoveSwapAndMergeGroups)
{
    DeployArmy({{JianShi, 1, 0}, {JianShi, 1, 6}, {GongBing, 3, 42}});
    const auto size = [&](SoldierType type, int level) {
        return Service<IGameDataService>().GetSoldierProp(type, level)->num;
    };

    player->Drag("cell:42", "cell:48");
    EXPECT_THAT(Board(), ElementsAre(Pair(0, 1), Pair(6, 1), Pair(48, 3)));
    player->Drag("cell:48", "cell:0");
    EXPECT_THAT(Board(), ElementsAre(Pair(0, 3), Pair(6, 1), Pair(48, 1)));
    EXPECT_EQ(player->TextOf("myBingNum"), std::to_string(2 * size(JianShi, 1) + size(GongBing, 3)));
    player->Drag("cell:6", "cell:48");
    EXPECT_THAT(Board(), ElementsAre(Pair(0, 3), Pair(48, 2)));
    EXPECT_EQ(player->TextOf("myBingNum"), std::to_string(size(JianShi, 2) + size(GongBing, 3)));
}

TEST_F(DeploymentViewTest, NoButtonCoversTheBoardAtAnyScreenShape)
{
    for (const IVec2 size : {IVec2(540, 960), IVec2(450, 1050), IVec2(900, 1200)}) {
        player.reset();
        player = std::make_unique<Player>(options, size);
        player->Until("Startup");
        Deploy();

        const Canvas& canvas = player->GetEngine().canvas;
        for (const char* corner : {"cell:0", "cell:6", "cell:42", "cell:48"}) {
            const Vec2 lowerEdge = player->Locate(corner).value() - Vec2(0, 60);
            EXPECT_TRUE(canvas.ContainsPoint(lowerEdge) && !canvas.Raycast(lowerEdge)) << size.x << corner;
        }
    }
}

TEST_F(DeploymentViewTest, TheTipNamesTheTappedGroupAndStaysOnTheScreen)
{
    DeployArmy({{XiaoFaShi, 4, 42}, {JianShi, 5, 6}});

    player->Tap("cell:42");
    player->Wait(0.2);
    EXPECT_EQ(player->TextOf("soliderName"), "Apprentice Mage");
    EXPECT_TRUE(player->IsVisible("star4") && !player->IsVisible("starLevel"));
    EXPECT_GE(player->Find("plate").WorldRect().min.x, -0.01f);

    player->Tap("cell:6");
    EXPECT_FALSE(player->IsVisible("star1"));
    EXPECT_EQ(player->TextOf("starLevelText"), "5");

    std::vector<int> asked;
    const auto listening = MessageHub::Subscribe<ShowShuXingDialogMessage>(
        [&](const ShowShuXingDialogMessage& message) { asked.push_back(message.level); });
    player->Tap("shuXing");
    EXPECT_THAT(asked, ElementsAre(5));
    EXPECT_EQ(DragGroup::currSelected, nullptr);
    EXPECT_FALSE(player->IsVisible("soliderName"));
}

TEST_F(DeploymentViewTest, AnEmptyBoardCannotFightUntilACardIsCalled)
{
    Save().AddMySoldierDataInCard(QiBing, 2, -1);
    DeployArmy({});
    EXPECT_TRUE(player->IsVisible("startBattleMask"));
    EXPECT_FALSE(TakesTouches("startBattle"));

    player->Tap("OnSoldierCardLevel1");
    EXPECT_TRUE(Board().empty());
    player->Tap("OnSoldierCardLevel2");
    EXPECT_THAT(Board(), ElementsAre(Pair(0, 2)));
    EXPECT_EQ(player->TextOf("OnSoldierCardLevel2/count"), "0");
    EXPECT_TRUE(TakesTouches("startBattle"));

    // The only group cannot be recycled.
    player->Tap("cell:0");
    player->Wait(0.2);
    EXPECT_TRUE(player->IsVisible("soliderName"));
    EXPECT_FALSE(TakesTouches("huiShou"));
}

TEST_F(DeploymentViewTest, ASecondHeroOfAKindStaysACardAndIsNotAnnounced)
{
    Save().AddMySoldierDataInCard(AiRenZhanShi, 2, -1);
    DeployArmy({{AiRenZhanShi, 1, 3}});
    const auto listening = MessageHub::Subscribe<BingBornMessage>([](const auto&) { ADD_FAILURE(); });

    player->Tap("OnSoldierCardLevel3");
    EXPECT_THAT(Board(), ElementsAre(Pair(3, 1)));
    EXPECT_EQ(player->TextOf("OnSoldierCardLevel3/count"), "1");
}

TEST_F(DeploymentViewTest, AFullBoardRefusesACardWithOnePopUp)
{
    std::vector<SoldierData> army;
    for (int slot = 0; IsBoardSlot(slot); ++slot)
        army.push_back({JianShi, 1, slot});
    Save().AddMySoldierDataInCard(GongBing, 1, -1);
    DeployArmy(army);

    player->Tap("OnSoldierCardLevel1");
    player->Wait(0.8);
    player->Tap("OnSoldierCardLevel1");
    player->Wait(1.2);
    EXPECT_TRUE(player->IsVisible("messageErrorFull"));
    player->Wait(0.4);
    EXPECT_FALSE(player->IsVisible("messageErrorFull"));
    EXPECT_EQ(Save().GetSoldierCardNum(), 1);
}

TEST_F(DeploymentViewTest, ThePriceAndTheCountdownFollowTheSave)
{
    Deploy();
    player->Set("chouBingCount", "90");
    for (const int coins : {5000, 4999}) {
        player->Set("coin", std::to_string(coins));
        player->Step(2);
        const auto& price = player->Find<Text>("chouKaText");
        EXPECT_EQ(price.GetText(), "5000");
        EXPECT_EQ(price.color == kWhite, coins == 5000);
        EXPECT_EQ(player->IsVisible("chouBingTips"), coins == 5000);
    }

    Save().SetAutoMergeEndTime(player->GetEngine().clock.UnixSeconds() + 3);
    player->Step(2);
    EXPECT_THAT(player->TextOf("autoMegeEndTimeText"), testing::StartsWith("00:00:0"));
    EXPECT_FALSE(player->IsVisible("autoMegeTitleText"));
    player->Wait(3);
    EXPECT_TRUE(player->IsVisible("autoMegeTitleText"));
}

TEST_F(DeploymentViewTest, APaidMergePeriodMergesTheBoardTwoSecondsAfterItOpens)
{
    for (const int secondsLeft : {0, 600}) {
        SCOPED_TRACE(secondsLeft);
        Goto(GameState::Startup);
        Save().SetAutoMergeEndTime(player->GetEngine().clock.UnixSeconds() + secondsLeft);
        DeployArmy({{JianShi, 1, 0}, {JianShi, 1, 6}});
        player->Wait(1);
        EXPECT_EQ(Board().size(), 2u);
        player->Wait(1.5);
        EXPECT_EQ(Board().size(), secondsLeft > 0 ? 1u : 2u);
    }
}

TEST_F(DeploymentViewTest, ATrialKeepsItsOwnLabelInAnotherLanguage)
{
    Save().SetTrialLevel(7);
    Deploy(GameState::TrialBattle);
    player->GetEngine().localization.language = Language::Japanese;
    MessageHub::Publish(ChangeLanguageMessage{});
    EXPECT_EQ(player->TextOf("levelText"), "試練 7");
}

TEST_F(DeploymentViewTest, AShowDuringAHideWins)
{
    Deploy();
    Goto(GameState::Startup);
    player->Step(3);
    Deploy();
    player->Wait(1);
    EXPECT_TRUE(player->IsOpen("UI/Battle"));
    EXPECT_TRUE(player->IsVisible("myBingNum"));
}

} // namespace
} // namespace fc
