/*
 * Has heroes cast one ultimate at a time on command and checks whom it hurts, heals, weakens or
 * draws away. Caster builds a hero around a given skill, StartWith places it and starts the fight,
 * and CastUltimate sets the skill off. Other units must be added before StartWith, since it is the
 * call that starts the battle. Damage is read per enemy in the order in which the enemies were
 * added.
 */
#include "support/FightTest.h"

namespace fc {
namespace {

using testing::ElementsAre;

constexpr int kUltimate = 100;

class SkillsTest : public FightTest {
protected:
    /// A hero who has that skill as its ultimate, so that it casts when told to and does nothing else.
    static SoldierProp Caster(SoldierSkill skill, SoldierBuffer buffer = SoldierBuffer::None)
    {
        SoldierProp prop = Fighter();
        prop.type = SoldierType::JingYingHuoFaShi;
        prop.attackRange = 10;
        // Enough energy for one cast, which uses it up.
        prop.initEnergyPoint = 50;
        prop.ultimateSkill = skill;
        prop.ultimateSkillDamage = kUltimate;
        prop.ultimateSkillRadius = 3;
        prop.ultimateSkillBuffer = buffer;
        prop.ultimateSkillBuffDamage = 20;
        prop.ultimateSkillBuffDuration = 5;
        return prop;
    }

    SoldierUnit& StartWith(const SoldierProp& caster)
    {
        SoldierUnit& hero = Friend(caster, {});
        // A dizzy hero does not attack, so the losses measured later come from the cast.
        hero.SetDizziness(true);
        Start();
        RunFrames();
        return hero;
    }

    std::vector<int> EnemyLosses() const
    {
        std::vector<int> losses;
        for (const auto& unit : battle.GetSoldierUnits()) {
            if (!unit->local)
                losses.push_back(Lost(*unit));
        }
        return losses;
    }
};

struct SkillCase {
    SoldierSkill skill;
    /// Of enemies straight ahead at 1, 2, 3, 4, 5, 6, 9 and 20, and of one at 9 along the edge of a fan.
    std::vector<int> losses;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SkillCase; without it a failing case would be named by its raw bytes.
void PrintTo(const SkillCase& skillCase, std::ostream* out)
{
    *out << "skill " << static_cast<int>(skillCase.skill);
}

class SkillDamageTest : public SkillsTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(SkillDamageTest, HurtsWhomItShould)
{
    for (const float z : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 9.0f, 20.0f})
        Enemy(Post(), {0, 0, z});
    // This is 9 away from the caster and about 12.5 degrees off the straight line.
    Enemy(Post(), {1.95f, 0, 8.79f});
    const SoldierUnit& hero = StartWith(Caster(GetParam().skill, SoldierBuffer::ShengGuang));

    CastUltimate(GetParam().skill);
    EXPECT_EQ(hero.curEnergyPoint, 0);
    EXPECT_GT(Shown(), 0);
    // Longer than the 5 seconds a caster's buffer lasts, so its effect must be gone as well.
    RunFor(7);
    EXPECT_EQ(EnemyLosses(), GetParam().losses);
    EXPECT_EQ(Shown(), 0);
}

constexpr int kS = FightTest::kSplash;
constexpr int kU = kUltimate;

// A multiple means repeated hits: HuoJianDan strikes the enemy at 2 three times and the one at 4
// once. Rows in kS use the splash damage, rows in kU the ultimate's own. The kU rows fit a circle
// of radius 3 around the nearest enemy, at 1: the one at 1 + 3 = 4 is hurt, the one at 5 is not.
INSTANTIATE_TEST_SUITE_P(
    Skills, SkillDamageTest,
    testing::Values(SkillCase{SoldierSkill::YunShi, {kS, kS, 0, 0, 0, 0, 0, 0, 0}},
                    SkillCase{SoldierSkill::ShanDian, {kS, kS, kS, kS, kS, kS, 0, 0, 0}},
                    SkillCase{SoldierSkill::ShanXingGuangJian,
                              {3 * kS, 3 * kS, 3 * kS, 3 * kS, 3 * kS, 3 * kS, kS, 0, kS}},
                    SkillCase{SoldierSkill::LeiTingZhengJi, {kS, 0, 0, 0, 0, 0, 0, 0, 0}},
                    SkillCase{SoldierSkill::HuoJianDan, {2 * kS, 3 * kS, 2 * kS, kS, 0, 0, 0, 0, 0}},
                    SkillCase{SoldierSkill::HanBingJianYu, {kU, kU, kU, kU, 0, 0, 0, 0, 0}},
                    SkillCase{SoldierSkill::LeiDianTuXi, {3 * kU, 3 * kU, 3 * kU, 3 * kU, 0, 0, 0, 0, 0}},
                    SkillCase{SoldierSkill::ShenHuoJiangLin, {kU, kU, kU, kU, 0, 0, 0, 0, 0}}));

TEST_F(SkillsTest, OnlyTheSurvivorsOfAnUltimateGetItsBuffer)
{
    SoldierProp frail = Post();
    frail.hp = 1;
    SoldierUnit& survivor = Enemy(Post(), {0, 0, 2});
    SoldierUnit& fallen = Enemy(frail, {0, 0, 3});
    Friend(Caster(SoldierSkill::HanBingJianYu, SoldierBuffer::GongJiLiJiangDi), {1, 0, 0}).SetDizziness(true);
    // No buffer is named here, yet Paralysis is expected below: it comes with the skill itself.
    Friend(Caster(SoldierSkill::LeiDianTuXi), {-1, 0, 0}).SetDizziness(true);
    StartWith(Caster(SoldierSkill::ShenHuoJiangLin, SoldierBuffer::RanShao));

    for (const auto skill :
         {SoldierSkill::HanBingJianYu, SoldierSkill::LeiDianTuXi, SoldierSkill::ShenHuoJiangLin})
        CastUltimate(skill);
    // Long enough for the three skills to strike, but within the 5 seconds of the casters'
    // buffers, so the survivor must still carry them.
    RunFor(2);
    for (const auto buffer :
         {SoldierBuffer::GongJiLiJiangDi, SoldierBuffer::Paralysis, SoldierBuffer::RanShao}) {
        EXPECT_TRUE(survivor.IsHaveBuff(buffer));
        EXPECT_FALSE(fallen.IsHaveBuff(buffer));
    }
}

TEST_F(SkillsTest, TheIceRainComesDownInRealTimeEvenIfItsCasterFalls)
{
    Enemy(Post(), {0, 0, 2});
    Enemy(Post(), {0, 0, 90});
    // With this unit standing, the caster's death does not leave its side empty.
    Friend(Post(), {0, 0, -9});
    SoldierProp marksman = Caster(SoldierSkill::HanBingJianYu);
    // With a radius of 0 the rain falls on the whole field, so the enemy at 90 is hurt like the
    // one at 2.
    marksman.ultimateSkillRadius = 0;
    SoldierUnit& hero = StartWith(marksman);

    CastUltimate(SoldierSkill::HanBingJianYu);
    hero.Kill();
    // Game time stands still from here. The damage has to arrive between 1.4 and 1.7 seconds of
    // real time, from a caster who is already dead.
    engine.clock.timeScale = 0;
    RunFor(1.4);
    EXPECT_EQ(Shown("HanBingJianYu_Luo"), 1);
    EXPECT_THAT(EnemyLosses(), ElementsAre(0, 0));
    RunFor(0.3);
    EXPECT_THAT(EnemyLosses(), ElementsAre(kUltimate, kUltimate));
}

TEST_F(SkillsTest, TheThunderClapHurtsTwelveAtMost)
{
    // The twenty stand within 0.95 of one another, so that the limit and not the distance decides
    // how many are hurt.
    for (int i = 0; i < 20; ++i)
        Enemy(Post(), {0.05f * static_cast<float>(i), 0, 1});
    StartWith(Caster(SoldierSkill::LeiTingZhengJi));
    CastUltimate(SoldierSkill::LeiTingZhengJi);
    EXPECT_EQ(std::ranges::count(EnemyLosses(), kSplash), 12);
}

TEST_F(SkillsTest, TheTauntDrawsEveryEnemyButHeroesOntoAnInvincibleCaster)
{
    SoldierProp enemyHero = Post();
    enemyHero.type = SoldierType::JingYingSheShou;
    // The bait stands about 5 from both enemies and the caster 25 or more, so without the taunt
    // they go for the bait, as the hero among them still does below.
    SoldierUnit& bait = Friend(Post(), {0, 0, 20});
    SoldierUnit& soldier = Enemy(Post(), {0, 0, 25});
    SoldierUnit& proud = Enemy(enemyHero, {2, 0, 25});
    SoldierUnit& dwarf = StartWith(Caster(SoldierSkill::AoManTiaoXin, SoldierBuffer::WuDi));

    CastUltimate(SoldierSkill::AoManTiaoXin);
    EXPECT_EQ(Shown("chaofeng"), 1);
    RunFor(0.6);
    EXPECT_EQ(Shown("chaofeng"), 0);
    EXPECT_EQ(soldier.target, &dwarf);
    EXPECT_EQ(proud.target, &bait);
    EXPECT_TRUE(dwarf.isInvincible);
}

TEST_F(SkillsTest, HolyProtectionHealsTheLivingOfItsOwnSide)
{
    SoldierUnit& wounded = Friend(Post(), {3, 0, 0});
    SoldierUnit& fallen = Friend(Post(), {6, 0, 0});
    SoldierUnit& enemy = Enemy(Post(), {0, 0, 20});
    fallen.Kill();
    SoldierUnit& knight = StartWith(Caster(SoldierSkill::ShengGuangBiHu));
    wounded.hp = enemy.hp = 1;
    // One point short of full health: the heal of 100 has to stop at the maximum.
    knight.hp -= 1;

    // The knight does not own this skill, so nothing is cast and its energy stays.
    CastUltimate(SoldierSkill::YunShi);
    EXPECT_EQ(knight.curEnergyPoint, 50);
    CastUltimate(SoldierSkill::ShengGuangBiHu);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_THAT((std::array{knight.hp, wounded.hp, fallen.hp, enemy.hp}),
                ElementsAre(kHp, 1 + kUltimate, 0, 1));
}

} // namespace
} // namespace fc
