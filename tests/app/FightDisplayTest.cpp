#include "battle/units/IKillUI.h"
#include "battle/units/SoldierUnit.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/GameStateMessages.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace fc {
namespace {

class FightDisplayTest : public GameTest {
protected:
    /// Past the wheel, with no bonus from it.
    void Enter(GameState fight)
    {
        player->Step();
        Level().GetLevelData().jinBiSpin = 1;
        Goto(fight);
    }

    void EnterCampaignFight()
    {
        Goto(GameState::Battle);
        Enter(GameState::PVEBattle);
    }

    /// A running fight in which nobody falls unless the test says so.
    void StageFight()
    {
        EnterCampaignFight();
        for (const auto& unit : Level().GetSoldierUnits())
            unit->neverDead = true;
        player->Until("UI/Skill");
    }

    void KillEnemies(int count)
    {
        for (const auto& unit : Level().GetSoldierUnits()) {
            if (!unit->local && unit->hp > 0 && count-- > 0)
                unit->Kill();
        }
        player->Step(2);
    }

    SoldierUnit& Hero()
    {
        return **std::ranges::find_if(Level().GetSoldierUnits(),
                                      [](const auto& unit) { return unit->local && unit->IsHero(); });
    }

    void ChargeHero(float share)
    {
        Hero().curEnergyPoint = static_cast<int>(share * static_cast<float>(Hero().prop.maxEnergyPoint));
        player->Step(1);
    }

    float FillOf(const std::string& place) { return player->Find<Image>(place).fillAmount; }
    float TimeScale() { return player->GetEngine().clock.timeScale; }

    int casts = 0;

private:
    Subscription m_casts = MessageHub::Subscribe<ActiveSkillMessage>([this](const auto&) { ++casts; });
};

TEST_F(FightDisplayTest, BarsAndCoinsFollowTheKills)
{
    StageFight();
    player->Wait(0.5);
    const int enemies = Level().GetLevelData().enemyUnitNum;
    const int mine = Level().GetLevelData().myUnitNum;
    KillEnemies(2);

    EXPECT_EQ(player->TextOf("enemyBar/num"), fmt::format("{}/{}", enemies - 2, enemies));
    EXPECT_EQ(player->TextOf("myBar/num"), fmt::format("{0}/{0}", mine));
    EXPECT_EQ(player->TextOf("coinTipsText"), std::to_string(2 * Level().GetKillCoin()));
    const float fill = FillOf("enemyBar/hp");
    EXPECT_FLOAT_EQ(fill, 1 - 2.0f / static_cast<float>(enemies));
    EXPECT_GT(FillOf("enemyBar/hpBG"), fill);

    player->Wait(3);
    EXPECT_EQ(FillOf("enemyBar/hpBG"), fill);
}

TEST_F(FightDisplayTest, ABossShowsItsHitPointsAndPaysByItsWounds)
{
    MessageHub::Publish(GotoGameStateMessage::BossSpin({}, SoldierType::AiRenZhanShi, 1, 90, 0, 1));
    Enter(GameState::BossBattle);
    player->Until([&] { return player->IsVisible("enemyBar"); }, "the boss's bar");
    const int full = Level().GetBossHp();
    ASSERT_GT(full, 0);

    for (const auto& unit : Level().GetSoldierUnits()) {
        unit->neverDead = true;
        if (!unit->local)
            unit->hp = full / 2;
    }
    player->Step(2);
    EXPECT_NEAR(std::stoi(player->TextOf("enemyBar/num")), full / 2.0, 1);
    EXPECT_THAT(player->TextOf("enemyBar/num"), testing::EndsWith(fmt::format("/{}", full)));
    EXPECT_EQ(player->TextOf("coinTipsText"), "45");
    EXPECT_FALSE(player->IsVisible("myBingNum"));
}

TEST_F(FightDisplayTest, ATrialCarriesItsCoinsFromWaveToWaveButNotToTheNextTrial)
{
    const auto startTrial = [&] {
        Goto(GameState::TrialBattle);
        Enter(GameState::Trial);
        player->Wait(0.6);
    };
    startTrial();
    const int enemies = Level().GetLevelData().enemyUnitNum;
    KillEnemies(enemies);
    player->Until("TurnTrialSpin");
    player->Wait(1);
    Enter(GameState::TurnTrial);
    player->Wait(0.6);
    EXPECT_EQ(player->TextOf("coinTipsText"), std::to_string(Level().GetKillCoin() * enemies));

    player->Tap("pauseButton");
    player->Tap("OnQuit");
    startTrial();
    EXPECT_EQ(player->TextOf("coinTipsText"), "0");
}

TEST_F(FightDisplayTest, ThePauseStopsTheFightAndCoversTheHeroes)
{
    StageFight();
    player->Key("Escape");
    player->Wait(0.4);
    const Vec3 before = Hero().soldierPos;
    player->Wait(1);
    EXPECT_EQ(Hero().soldierPos, before);
    EXPECT_FALSE(player->GetEngine().canvas.TakesTouches(player->Find("head")));

    player->Key("Escape");
    player->Wait(0.4);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(player->IsVisible("popButton"));
}

TEST_F(FightDisplayTest, AFightDecidedWhileThePauseOpensDoesNotFreezeTheGame)
{
    StageFight();
    player->Tap("pauseButton");
    KillEnemies(1000);
    player->Until("UI/ShengLi");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(player->IsVisible("popButton"));
}

TEST_F(FightDisplayTest, QuittingBeforeTheFightBeginsLeavesTheDemonstrationAlone)
{
    EnterCampaignFight();
    player->Tap("pauseButton");
    player->Tap("OnQuit");
    ASSERT_EQ(player->Get("state"), "Startup");

    player->Wait(2);
    EXPECT_EQ(Level().GetBattleType(), BattleType::Show);
    EXPECT_FALSE(player->IsVisible("Skill"));
    EXPECT_FALSE(player->IsVisible("pauseButton"));
}

TEST_F(FightDisplayTest, AFightAgainstAnotherPlayerCannotBePaused)
{
    MessageHub::Publish(GotoGameStateMessage::PVPSpin({}, {{MakeSoldierData(SoldierType::JianShi, 1, 3)}}));
    Enter(GameState::PVPBattle);
    EXPECT_TRUE(player->IsVisible("myBar"));
    EXPECT_FALSE(player->IsVisible("pauseButton"));
}

TEST_F(FightDisplayTest, AHeroCastsByHandOnlyWhenFull)
{
    StageFight();
    ChargeHero(0.25f);
    EXPECT_NEAR(player->Find<Image>("head/mask").fillAmount, 0.75, 0.01);
    player->Tap("head");
    EXPECT_EQ(player->Find("hint").alpha, 1);

    ChargeHero(1);
    player->Wait(1.5);
    EXPECT_EQ(player->Find("hint").alpha, 0);
    EXPECT_EQ(casts, 0);
    player->Tap("head");
    EXPECT_EQ(casts, 1);
    EXPECT_LT(Hero().curEnergyPoint, Hero().prop.maxEnergyPoint);
}

TEST_F(FightDisplayTest, AHeroCastsAutomaticallyUntilFallen)
{
    StageFight();
    player->Tap("OnBtnSelectClick");
    EXPECT_EQ(player->TextOf("modeText"), "Auto");
    ChargeHero(1);
    EXPECT_EQ(casts, 1);

    Hero().Kill();
    player->Step(2);
    ChargeHero(1);
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(player->Find<Image>("head/mask").fillAmount, 1);
    EXPECT_FALSE(player->GetEngine().canvas.TakesTouches(player->Find("head")));
}

TEST_F(FightDisplayTest, AGhostGetsNoHead)
{
    Save().SetGhostHelp(true);
    Save().ClearMySoldierData();
    Save().AddMySoldierData(SoldierType::DunBing, 1, 45);
    EnterCampaignFight();
    player->Wait(1.5);
    EXPECT_TRUE(Hero().ghost);
    EXPECT_FALSE(player->IsVisible("Skill"));
}

TEST_F(FightDisplayTest, AGhostWhoFindsTheBoardFullSaysSoAndTheFightGoesOn)
{
    Save().SetGhostHelp(true);
    Save().ClearMySoldierData();
    for (int slot = 0; IsBoardSlot(slot); ++slot)
        Save().AddMySoldierData(SoldierType::TouShiChe, 1, slot);
    EnterCampaignFight();
    player->Wait(1.1);
    EXPECT_TRUE(player->IsVisible("messageErrorFull"));
    EXPECT_FALSE(std::ranges::any_of(Level().GetSoldierUnits(), &SoldierUnit::ghost));
    EXPECT_FALSE(Level().IsBattleOver());
}

TEST_F(FightDisplayTest, APopUpThatWasANoteShowsCoinsAgain)
{
    StageFight();
    player->Wait(0.5);
    IKillUI::instance->NewKill(false, Vec3(0), "tips.restrain", kBlack);
    EXPECT_EQ(player->TextOf("field/text"), "Weakness!");
    EXPECT_FALSE(player->IsVisible("field/img"));
    player->Wait(1);
    EXPECT_FALSE(player->IsVisible("field/text"));

    IKillUI::instance->NewKill(false, Vec3(0));
    EXPECT_EQ(player->TextOf("field/text"), fmt::format("+{}", Level().GetKillCoin()));
    EXPECT_TRUE(player->IsVisible("field/img"));
}

} // namespace
} // namespace fc
