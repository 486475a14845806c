/*
 * Plays the boss dialog through taps and messages, and reads tip texts, ticket counts and the game
 * state to see that a refused fight costs nothing and that a tip's own button starts its boss.
 */
#include "core/messages/ViewMessages.h"
#include "support/GameTest.h"

namespace fc {
namespace {

using testing::HasSubstr;

using BossDialogTest = GameTest;

TEST_F(BossDialogTest, OneLevelShortOfAChallengeGivesItsWarningAndCostsNothing)
{
    player->Set("boxRewardLevel", "9999");
    player->Set("level", "29");
    player->Tap("match");
    player->Until("UI/PVPWarning");
    EXPECT_THAT(player->TextOf("tips"), HasSubstr("level 30"));
    player->Tap("ok");

    player->Tap("boss");
    // Each boss is tried one level below its gate, so boss1 is tapped at level 49 and the tip must
    // name level 50. Three tickets left show that the refusal took none.
    for (const auto& [boss, level] : {std::pair{"boss1", 50}, {"boss2", 100}, {"boss3", 200}}) {
        player->Set("level", std::to_string(level - 1));
        player->Tap(Format("{0}Button", boss));
        player->Until("UI/PVPWarning");
        EXPECT_THAT(player->TextOf("tips"), HasSubstr(Format("level {0}", level)));
        player->Tap("ok");
        player->Until("UI/BossView");
        EXPECT_EQ(player->GetInt(Format("{0}Count", boss)), 3);
    }
}

TEST_F(BossDialogTest, ABossWithoutTicketsCannotBeFought)
{
    player->Set("boxRewardLevel", "9999");
    player->Set("level", "51");
    player->Set("boss1Count", "0");
    player->Tap("boss");
    player->Until("UI/BossView");
    EXPECT_EQ(player->TextOf("boss1CountText"), "0 / 3");

    player->Tap(*player->Locate("boss1Button"));
    // Gives a fight that started by mistake time to change the state.
    player->Wait(1);
    EXPECT_EQ(player->Get("state"), "Startup");
}

TEST_F(BossDialogTest, TheTipOfABossStartsThatBoss)
{
    MessageHub::Publish(ShowViewMessage{{}, ShowViewType::PVPTips, static_cast<int>(PVPTipsType::Boss2)});
    player->Tap("OnBattle");
    player->Until("BossSpin");
    EXPECT_EQ(player->GetInt("boss1Count"), 3);
    EXPECT_EQ(player->GetInt("boss2Count"), 2);
}

} // namespace
} // namespace fc
