/*
 * Puts buffers on units in a running fight and checks hit points, state and visible effects at
 * moments chosen to fall between two ticks or two endings. Simulated time adds up over the RunFor
 * calls of a test, so changing one wait shifts the checks after it. The charge is not added by
 * hand but starts from the buffer named in the rider's prop.
 */
#include "support/FightTest.h"

namespace fc {
namespace {

using BuffersTest = FightTest;

TEST_F(BuffersTest, BurningTicksOnceASecondAndARefreshKeepsTheBeat)
{
    SoldierUnit& victim = Enemy(Post(), {});
    victim.AddBuffer(SoldierBuffer::RanShao, 40, 3.5f);
    RunFor(2.5);
    EXPECT_EQ(Lost(victim), 80);

    // The burn has ticked at 1 and 2 seconds. The refresh comes at 2.5 and ends at 3.3, so keeping
    // the beat gives one tick of 100 at 3 and a loss of 180; a beat begun anew would first tick at
    // 3.5, too late.
    victim.AddBuffer(SoldierBuffer::RanShao, 100, 0.8f);
    EXPECT_EQ(Shown("dianran"), 1);
    RunFor(3);
    EXPECT_EQ(Lost(victim), 180);
    EXPECT_EQ(Shown("dianran"), 0);
}

TEST_F(BuffersTest, EachBufferEndsOnItsOwnTimeAndTakesOnlyItselfAway)
{
    SoldierProp marksman = Post();
    marksman.ultimateSkillBuffDamage = 30;
    SoldierUnit& unit = Enemy(Fighter(), {});
    // The amount passed is 0, so the drop in attack has to come from the marksman given as its
    // source.
    unit.AddBuffer(SoldierBuffer::GongJiLiJiangDi, Friend(marksman, {}), 0, 4);
    unit.AddBuffer(SoldierBuffer::WuDi, 0, 1);
    unit.AddBuffer(SoldierBuffer::ShengGuang, 0, 1.5f);
    unit.AddBuffer(SoldierBuffer::XuanYun, 0, 9);
    unit.Damage(5, ElementAttr::None);
    EXPECT_EQ(Lost(unit), 0);

    // At 1.8 seconds WuDi, given 1 second, no longer stops the damage, while ShengGuang has had
    // its 1.5 seconds rounded up to 2.
    RunFor(1.8);
    unit.Damage(5, ElementAttr::None);
    EXPECT_EQ(Lost(unit), 5);
    EXPECT_TRUE(unit.IsHaveBuff(SoldierBuffer::ShengGuang)) << "holy light lasts whole seconds";

    RunFor(0.4);
    EXPECT_FALSE(unit.IsHaveBuff(SoldierBuffer::ShengGuang));
    EXPECT_EQ(unit.GetAttack(), 7);
    RunFor(2);
    EXPECT_EQ(unit.GetAttack(), kAttack);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(BuffersTest, AStunnedUnitStandsIdleAndDeathEndsItsBuffers)
{
    SoldierUnit& runner = Enemy(Fighter(), {0, 0, 20});
    SoldierUnit& mage = Friend(Post(), {});
    // Keeps an enemy standing when the runner is killed, so that the fight goes on.
    Enemy(Post(), {9, 0, 20});
    Start();
    RunFor(0.5);

    runner.AddBuffer(SoldierBuffer::Paralysis, mage, 0, 1);
    const Vec3 stunnedAt = runner.soldierPos;
    RunFor(0.9);
    EXPECT_EQ(runner.soldierPos, stunnedAt);
    EXPECT_EQ(runner.currState, AIState::Idle);
    RunFor(0.5);
    EXPECT_LT(runner.soldierPos.z, stunnedAt.z - 0.5f);

    runner.AddBuffer(SoldierBuffer::Paralysis, mage, 0, 9);
    // Both buffers have 9 seconds to run, so their effects can vanish this soon only through the
    // death.
    runner.AddBuffer(SoldierBuffer::RanShao, 1, 9);
    runner.Kill();
    RunFrames();
    EXPECT_EQ(runner.currState, AIState::Death);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(BuffersTest, AChargeRidesThroughTheLineAndHurtsEachEnemyOnce)
{
    SoldierProp rider = Fighter();
    rider.buffer = SoldierBuffer::ChongFeng;
    rider.skillCD = 60;
    SoldierUnit& horse = Friend(rider, {0, 0, 0});
    SoldierUnit& inTheWay = Enemy(Post(), {0, 0, 6});
    SoldierUnit& aside = Enemy(Post(), {4, 0, 6});
    SoldierUnit& rear = Enemy(Post(), {0, 0, 16});
    Start();

    RunFor(1);
    EXPECT_EQ(Shown("ChongFeng"), 1);
    RunUntil([&] { return Shown("ChongFeng") == 0; });
    // The charge makes for the rear enemy and stops short of it, which is why that one is still
    // unhurt below.
    EXPECT_NEAR(horse.soldierPos.z, 16 - rider.attackRange - rider.splashRadius, 0.2f);
    EXPECT_EQ(Lost(inTheWay), kSplash);
    EXPECT_EQ(Lost(aside) + Lost(rear), 0);

    // Two enemies are left to charge at, so it is the 60-second cooldown that holds the rider
    // back.
    rear.Kill();
    RunFor(1);
    EXPECT_EQ(Shown("ChongFeng"), 0) << "the next charge waits for its cooldown";
}

TEST_F(BuffersTest, AChargeThatLosesItsTargetEndsHalfASecondLaterEvenInAPause)
{
    SoldierProp rider = Fighter();
    rider.buffer = SoldierBuffer::ChongFeng;
    Friend(rider, {0, 0, 0});
    SoldierUnit& onlyEnemy = Enemy(Post(), {0, 0, 30});
    Start();
    // Out of the fight, it is counted as living but found by nobody once it has no hit points.
    onlyEnemy.battle = false;
    RunFor(0.5);

    onlyEnemy.Kill();
    RunFrames();
    // With game time stopped, the half second has to pass in real time: the charge is still shown
    // after 0.4 seconds and gone after 0.6.
    engine.clock.timeScale = 0;
    RunFor(0.4);
    EXPECT_EQ(Shown("ChongFeng"), 1);
    RunFor(0.2);
    EXPECT_EQ(Shown("ChongFeng"), 0);
}

} // namespace
} // namespace fc
