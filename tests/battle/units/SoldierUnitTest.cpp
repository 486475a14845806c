/*
 * Checks single units: the arithmetic of damage, healing and bonuses first, then how a unit
 * chooses targets, strikes, casts and returns from death. The arithmetic tests call the unit's
 * methods directly and never start a battle. The later ones start a fight and run it until a state
 * or a loss appears. Amounts are compared exactly, so rounding and limits are part of what is
 * fixed here.
 */
#include "battle/units/BattleModifiers.h"
#include "battle/units/IKillUI.h"
#include "support/FightTest.h"

#include <limits>

namespace fc {
namespace {

using testing::ElementsAre;

constexpr int kMost = std::numeric_limits<int>::max();

using SoldierUnitTest = FightTest;

struct NoteRecorder : IKillUI {
    // Kills without a text are ignored, so that notes holds just the texts.
    void NewKill(bool, Vec3) override {}
    void NewKill(bool, Vec3, std::string_view textKey, Color) override { notes.emplace_back(textKey); }

    std::vector<std::string> notes;
};

TEST_F(SoldierUnitTest, DamageRoundsHalvesToEvenAndStopsAtZero)
{
    struct Case {
        float extraShare;
        int damage;
        int hpLeft;
    };
    // A share of 0.5 makes the damages 4.5, 16.5 and 7.5, which round to 4, 16 and 8. The last two
    // cases go far past the hit points and must end at 0, not below or wrapped around.
    for (const Case& c : {Case{0.5f, 3, kHp - 4}, Case{0.5f, 11, kHp - 16}, Case{0.5f, 5, kHp - 8},
                          Case{0, kHp + 1, 0}, Case{1000, kMost, 0}}) {
        SoldierUnit& unit = Friend(Post(), {});
        unit.AddLevelStrength(0, c.extraShare);
        unit.Damage(c.damage, ElementAttr::None);
        EXPECT_EQ(unit.hp, c.hpLeft) << c.damage;
    }
}

TEST_F(SoldierUnitTest, AmountsStopAtThe32BitLimit)
{
    SoldierProp giant = Post();
    giant.type = SoldierType::AiRenZhanShi;
    // One below the largest int, so almost any gain would overflow if it were not capped.
    giant.hp = giant.attack = giant.attackToGainEnergyPoints = kMost - 1;
    giant.splashDamage = 3;

    SoldierUnit& enemy = Enemy(giant, {});
    enemy.ApplyFailHelp(1);
    EXPECT_EQ(enemy.hp, kMost - 1);
    enemy.AddLevelStrength(50, 0);
    EXPECT_EQ(enemy.hp, kMost);
    EXPECT_EQ(enemy.GetSplashDamage(), kMost);

    SoldierUnit& mine = Friend(giant, {});
    mine.ApplySpinBuff({.myHPAdd = 2});
    // Taking one point shows that the bonus had raised hp to exactly kMost.
    mine.Damage(1, ElementAttr::None);
    EXPECT_EQ(mine.hp, kMost - 1);
    mine.BloodReturn(kMost);
    EXPECT_EQ(mine.hp, kMost);
    mine.AddEnergyPoint(true);
    EXPECT_EQ(mine.curEnergyPoint, kMost);
    mine.TakeElementDamage(kMost, ElementAttr::Light);
    EXPECT_EQ(mine.hp, 0);
}

TEST_F(SoldierUnitTest, TheWheelsBonusesReachTheRightSide)
{
    SoldierProp rider = Fighter();
    rider.type = SoldierType::QiBing;
    SoldierUnit& foot = Friend(Fighter(), {});
    SoldierUnit& horse = Friend(rider, {});
    SoldierUnit& enemy = Enemy(rider, {});
    SoldierUnit& cursed = Enemy(Post(), {});

    // The results follow from 1000 hit points. The foot soldier has 1000 * 1.1 - 10 = 1090. For
    // the horseman the shares are added before multiplying: 1000 * (1 + 0.1 + 0.2) = 1300. The
    // enemy keeps 750 and loses 10 doubled by myAttackAdd, which leaves 730; being a horseman
    // earns it neither the health nor the speed.
    const BattleModifiers wheel{.myHPAdd = 0.1f,
                                .myAttackAdd = 1,
                                .enemyHPReduce = 0.25f,
                                .yiDongJiaSuAdd = 0.5f,
                                .qiBingHuJiaAdd = 0.2f};
    for (SoldierUnit* unit : {&foot, &horse, &enemy}) {
        unit->ApplySpinBuff(wheel);
        unit->Damage(10, ElementAttr::None);
    }
    // A reduction by the whole would leave nothing, but the unit keeps 1 hit point.
    cursed.ApplySpinBuff({.enemyHPReduce = 1});

    EXPECT_EQ(foot.hp, 1090);
    EXPECT_EQ(horse.maxHp, 1300);
    EXPECT_EQ(horse.runSpeed, 6);
    EXPECT_EQ(enemy.hp, 730);
    EXPECT_EQ(enemy.runSpeed, 4);
    EXPECT_EQ(cursed.hp, 1);
}

TEST_F(SoldierUnitTest, AHeroNotesOnlyTheElementsThatBeatItOrThatItBeats)
{
    struct Case {
        SoldierType victim;
        ElementAttr attacker;
        int lost;
        std::vector<std::string> notes;
    };
    // A hit of 7 is doubled to 14 or halved to 3, the half point being dropped. The last row is no
    // hero and takes the plain 7 without a note.
    const Case cases[] = {
        {SoldierType::JingYingHuoFaShi, ElementAttr::Water, 14, {"tips.restrain"}},
        {SoldierType::JingYingSheShou, ElementAttr::Fire, 3, {"tips.BeRestrained"}},
        {SoldierType::JingYingDianFaShi, ElementAttr::Electricity, 7, {}},
        {SoldierType::JingYingQiBing, ElementAttr::Dark, 14, {"tips.restrain"}},
        {SoldierType::AiRenZhanShi, ElementAttr::Dark, 3, {}},
        {SoldierType::AiRenZhanShi, ElementAttr::None, 7, {}},
        {SoldierType::JianShi, ElementAttr::Fire, 7, {}},
    };
    for (const Case& c : cases) {
        // Nobody is handed this recorder: notes reach it simply because it exists, so each case
        // gets a fresh one.
        NoteRecorder popUps;
        SoldierProp prop = Post();
        prop.type = c.victim;
        SoldierUnit& victim = Enemy(prop, {});
        victim.TakeElementDamage(7, c.attacker);
        // The second hit must add neither a loss nor a note, so the expected values are those of
        // one hit.
        victim.neverDead = true;
        victim.TakeElementDamage(7, c.attacker);
        EXPECT_EQ(Lost(victim), c.lost);
        EXPECT_EQ(popUps.notes, c.notes);
    }
}

TEST_F(SoldierUnitTest, RunsUpStrikesOncePerIntervalAndCheers)
{
    SoldierUnit& swordsman = Friend(Fighter(), {0, 0, 0});
    SoldierUnit& enemy = Enemy(Post(), {10, 0, 0});
    Start();
    RunFor(1);
    EXPECT_EQ(swordsman.currState, AIState::Run);
    EXPECT_GT((swordsman.soldierRot * kForward).x, 0.9f);

    RunUntil([&] { return Lost(enemy) > 0; });
    EXPECT_NEAR(swordsman.soldierPos.x, 8.2f, 0.3f);
    // The first blow has just landed; three more fit into 3.5 seconds at about one a second.
    RunFor(3.5);
    EXPECT_EQ(Lost(enemy), 4 * kAttack);

    enemy.Kill();
    RunFor(0.3);
    EXPECT_EQ(swordsman.currState, AIState::Win);
    EXPECT_EQ(enemy.soldierScale, Vec3(0));
}

TEST_F(SoldierUnitTest, KeepsItsTargetUntilThatDies)
{
    SoldierUnit& swordsman = Friend(Fighter(), {0, 0, 0});
    SoldierUnit& first = Enemy(Post(), {0, 0, 10});
    SoldierUnit& passer = Enemy(Fighter(), {0, 0, -11});
    // The passer starts 1 away from this friend and 11 from the swordsman, which is why it has to
    // be provoked into attacking him.
    Friend(Post(), {0, 0, -12});
    swordsman.runSpeed = 0;
    Start();
    RunFrames(2);
    passer.Ridicule(swordsman);
    RunUntil([&] { return Lost(swordsman) > 0; });
    // By now the passer is within striking distance and the first enemy still 10 away, but the
    // target has not changed.
    EXPECT_EQ(swordsman.target, &first);

    first.Kill();
    RunFrames(2);
    EXPECT_EQ(swordsman.target, &passer);
}

TEST_F(SoldierUnitTest, OnlyAChargePicksAFarEnemyBeyondItsReach)
{
    SoldierProp sniper = Post();
    sniper.findTargetType = SoldierFindTargetType::Farest;
    sniper.attackRange = 30;
    SoldierProp shortSniper = sniper;
    shortSniper.attackRange = 10;
    SoldierProp rider = Post();
    rider.buffer = SoldierBuffer::ChongFeng;

    // Reach decides between the first two: 30 covers the enemy at 20, while 10 does not, so the
    // second falls back on the one at 5. The rider takes the far one through its charge, without
    // asking for it in findTargetType.
    const std::array units{&Friend(sniper, {-2, 0, 0}), &Friend(shortSniper, {0, 0, 0}),
                           &Friend(rider, {2, 0, 0})};
    SoldierUnit& near = Enemy(Post(), {0, 0, 5});
    SoldierUnit& far = Enemy(Post(), {0, 0, 20});
    Start();
    RunFrames();
    EXPECT_THAT((std::array{units[0]->target.Get(), units[1]->target.Get(), units[2]->target.Get()}),
                ElementsAre(&far, &near, &far));
}

TEST_F(SoldierUnitTest, ACastGainsDoubleEnergyAndPutsTheNextBlowOff)
{
    SoldierProp dwarf = Fighter();
    dwarf.type = SoldierType::AiRenZhanShi;
    dwarf.skill = SoldierSkill::LeiTingZhengJi;
    dwarf.skillCD = 1.8f;
    dwarf.attackToGainEnergyPoints = 10;
    SoldierUnit& mine = Friend(dwarf, {0, 0, 0});
    SoldierUnit& theirs = Enemy(dwarf, {0, 0, 1.5f});
    Start();

    RunUntil([&] { return mine.currState == AIState::Skill; });
    // Twice the 10 that the prop grants.
    EXPECT_EQ(mine.curEnergyPoint, 20);
    const double castAt = engine.clock.Time();
    RunUntil([&] { return mine.currState == AIState::Attack; });
    // RunUntil stops on whole frames, so the measured time may be off by about one.
    EXPECT_NEAR(engine.clock.Time() - castAt, 1.2, 1.5 * kFrame);
    EXPECT_EQ(mine.curEnergyPoint, 40);
    // The enemy has the same prop and fights too, but gathers no energy.
    EXPECT_EQ(theirs.curEnergyPoint, 0);
}

TEST_F(SoldierUnitTest, TheDemonstrationsFallenComeBackWhereTheyStarted)
{
    battle.StartShowLevel();
    SoldierUnit& enemy = *battle.GetSoldierUnits().back();
    battle.GetSoldierUnits().front()->SetDizziness(true);
    RunFor(1);
    // Drops the whole enemy side at once, which in an ordinary battle would be a victory; the last
    // check makes sure the demonstration goes on.
    for (const auto& unit : battle.GetSoldierUnits())
        unit->hp = unit->local ? unit->hp : 0;
    RunFor(0.9);
    EXPECT_EQ(enemy.currState, AIState::Death);

    RunUntil([&] { return enemy.hp > 0; });
    // Read in the very frame of the return, before the unit can walk away from its starting place.
    EXPECT_EQ(enemy.soldierPos, enemy.oriSoliderPos);
    // Health and size are compared with their full values a little later, not at the moment of
    // return.
    RunFor(0.4);
    EXPECT_EQ(enemy.hp, enemy.prop.hp);
    EXPECT_EQ(enemy.soldierScale, enemy.maxSize);
    EXPECT_FALSE(battle.IsBattleOver());
}

} // namespace
} // namespace fc
