/*
 * Fires projectiles by name from a shooter that cannot act for itself and checks which of four
 * fixed enemies lose hit points, and when. The enemies are created with the fixture, SetUp then
 * starts the fight, and most tests launch through the shared effects pool. The last two tests put
 * a pool of their own into the scene, because they need templates with particular settings.
 */
#include "battle/projectiles/DroppingProjectiles.h"
#include "engine/scene/Camera.h"
#include "support/FightTest.h"

namespace fc {
namespace {

using testing::ElementsAre;

/// A shooter who fires only when told to, and four enemies: its target, one beside that, one behind it and
/// one beyond its reach.
class ProjectilesTest : public FightTest {
protected:
    // A reach of 8 takes in the enemy at 7 and leaves out the one at 12.
    static SoldierProp Shooter()
    {
        SoldierProp prop = Fighter();
        prop.attackRange = 8;
        return prop;
    }

    void Fire(std::string_view name) { effects.FireProjectile(name, shooter, &target, Vec3(0), battle); }
    // The expected arrays rely on this order: target, beside, behind, beyond.
    std::array<int, 4> Losses() const { return {Lost(target), Lost(beside), Lost(behind), Lost(beyond)}; }

    void SetUp() override
    {
        Start();
        // Dizziness keeps the shooter from attacking, so the losses come from the projectiles a
        // test fires.
        shooter.SetDizziness(true);
    }

    // These initialisers run after the base fixture is built and before SetUp, so the units are in
    // place when the fight starts.
    SoldierUnit& shooter = Friend(Shooter(), {0, 0, 0});
    SoldierUnit& target = Enemy(Post(), {0, 0, 3});
    SoldierUnit& beside = Enemy(Post(), {1.2f, 0, 3});
    SoldierUnit& behind = Enemy(Post(), {0, 0, 7});
    SoldierUnit& beyond = Enemy(Post(), {0, 0, 12});
};

TEST_F(ProjectilesTest, EachKindHurtsWhomItShouldOnArrival)
{
    struct Case {
        std::string_view name;
        std::array<int, 4> losses;
    };
    const Case cases[] = {
        {"GongJian", {kAttack, 0, 0, 0}},
        {"NuJian", {kAttack, 0, 0, 0}},
        {"TouShi", {kSplash, kSplash, 0, 0}},
        {"NuCheJian", {kSplash, kSplash, kSplash, 0}},
    };
    for (const Case& c : cases) {
        Fire(c.name);
        RunFrames();
        // After a single frame the missile is still on its way, so a loss here would mean damage
        // on firing instead of on arrival.
        EXPECT_THAT(Losses(), ElementsAre(0, 0, 0, 0)) << c.name;
        RunFor(2);
        EXPECT_EQ(Losses(), c.losses) << c.name;
        EXPECT_EQ(Shown(), 0) << c.name;
        // Healing lets the next case count from zero. The enemy beyond reach is left out, as no
        // case expects it to be hurt.
        for (SoldierUnit* unit : {&target, &beside, &behind})
            unit->hp = unit->maxHp;
    }

    Fire("DianJi");
    // No frame has run since the shot: this kind hurts at once, and just its effect takes time to
    // go away.
    EXPECT_THAT(Losses(), ElementsAre(kAttack, 0, 0, 0));
    RunFor(1.1);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(ProjectilesTest, AnArrowFollowsItsTargetButAStoneLandsWhereItStood)
{
    Fire("GongJian");
    Fire("TouShi");
    // Both missiles are in the air before the target is moved. The arrow hits it at x = -6, while
    // the stone comes down at the old place and hurts the enemy standing 1.2 beside that.
    target.SetDizziness(true);
    target.soldierPos.x = -6;
    RunUntil([&] { return Shown("BoomJian") == 1; });
    EXPECT_EQ(FindShown("BoomJian").at(0).position.x, -6);
    RunFor(1);
    EXPECT_THAT(Losses(), ElementsAre(kAttack, kSplash, 0, 0));
}

TEST_F(ProjectilesTest, AfterTheBattleOnlyAimedShotsStillHurt)
{
    for (const char* name : {"NuJian", "TouShi", "NuCheJian"})
        Fire(name);
    battle.SetBattleOver(true);
    RunFor(0.6);
    EXPECT_THAT(Losses(), ElementsAre(kAttack, 0, 0, 0));
    // The stone still lands and shows its impact, although it no longer hurts anyone.
    EXPECT_EQ(Shown("BoomTouShi"), 1);
}

TEST_F(ProjectilesTest, WithoutATargetTheyGoStraightBack)
{
    for (const char* name : {"GongJian", "NuJian", "TouShi"})
        effects.FireProjectile(name, shooter, nullptr, Vec3(0), battle);
    // Checked without running a frame, so the projectiles must already be back when FireProjectile
    // returns.
    EXPECT_EQ(Shown(), 0);
}

TEST_F(ProjectilesTest, FallingIceHurtsNoMoreThanItsLimitAndWeakensItsTarget)
{
    const ProjectileTemplate ice{
        .kind = "ProjectileHanBingJianYu", .speed = 10, .yOffset = 5, .maxDamageNum = 2};
    auto& pool =
        engine.scene.Root().AddChild().Add<VFXObjectPool>(VFXDatabase{{{"ice", {.projectile = ice}}}});
    // A cast to a reference throws if the template's kind produced another class, so the test
    // cannot go on with the wrong projectile.
    auto& projectile = dynamic_cast<ProjectileHanBingJianYu&>(*pool.FindProjectile(pool.Create("ice")));
    // Firing the projectile directly bypasses FireProjectile, which is otherwise given the battle,
    // so it is set by hand first.
    projectile.levelService = &battle;
    projectile.Fire(shooter, &target, 50, 1);
    RunFor(1);
    // Two of the four are hurt, as maxDamageNum allows; the order is left open, so the check does
    // not say which two.
    EXPECT_THAT(Losses(), testing::UnorderedElementsAre(1, 1, 0, 0));
    EXPECT_TRUE(target.IsHaveBuff(SoldierBuffer::GongJiLiJiangDi));
    EXPECT_FALSE(beside.IsHaveBuff(SoldierBuffer::GongJiLiJiangDi));
}

TEST_F(ProjectilesTest, AMissileAlignedWithTheViewTurnsItsUpAxisAlongTheLineOfSight)
{
    const ProjectileTemplate flat{.kind = "ProjectileFlyTo", .alignView = true};
    auto& pool =
        engine.scene.Root().AddChild().Add<VFXObjectPool>(VFXDatabase{{{"flat", {.projectile = flat}}}});
    const Vec3 view = engine.scene.mainCamera->GetNode().WorldRotation() * kForward;
    const Vec3 across(1, 0, 0);
    // The checks below expect the effects in firing order: first the one across the view, then the
    // one along it. For the second, forward already is the line of sight, so the up axis cannot
    // point that way too and is not checked.
    for (const Vec3 way : {across, view})
        pool.FireProjectileFlyTo("flat", Vec3(0), way * 10.0f);
    RunFrames();

    std::vector<Quat> facings;
    pool.ForEachEffect([&](const Effect& effect) { facings.push_back(effect.rotation); });
    ASSERT_EQ(facings.size(), 2u);
    EXPECT_LT(glm::distance(facings[0] * kForward, across), 0.01f);
    EXPECT_LT(glm::distance(facings[0] * kUp, view), 0.01f);
    EXPECT_LT(glm::distance(facings[1] * kForward, view), 0.01f) << "flying along the line of sight";
}

} // namespace
} // namespace fc
