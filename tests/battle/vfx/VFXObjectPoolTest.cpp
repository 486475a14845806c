/*
 * Runs a VFXObjectPool on the engine's test clock and follows its effects from creation to
 * release. Tests hold effects by EffectHandle, let time pass with RunFor(), and compare the copies
 * that Shown() takes. The pool belongs to a scene node, so it is gone once the scene is cleared,
 * while a HeldEffect may still be around. The last test gives VFXDatabase::Parse() faulty entries
 * and needs no engine.
 */
#include "battle/vfx/VFXObjectPool.h"

#include "battle/vfx/HeldEffect.h"
#include "engine/base/Error.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kDatabase = R"([
    {"name": "flash", "poolSize": 1},
    {"name": "spark", "autoRelease": {"playTime": 0.5}},
    {"name": "wisp", "poolSize": 0, "projectile": {"kind": "ProjectileFlyTo", "speed": 10, "yOffset": 2}},
    {"name": "CallHero"},
    {"name": "MergeTips", "mergeTips": {"worldOffset": [0, 1, 0.5]}}
])";

class VFXObjectPoolTest : public EngineTest {
protected:
    std::vector<Effect> Shown() const
    {
        std::vector<Effect> shown;
        pool.ForEachEffect([&shown](const Effect& effect) { shown.push_back(effect); });
        return shown;
    }

    VFXObjectPool& pool = engine.scene.Root().AddChild().Add<VFXObjectPool>(VFXDatabase::Parse(kDatabase));
};

TEST_F(VFXObjectPoolTest, ASpentHandleNeverReachesTheEffectThatTookItsPlace)
{
    const EffectHandle spent = pool.Create("flash");
    pool.Find(spent)->scale = Vec3(3);
    pool.Release(spent);
    pool.Release(spent);

    const EffectHandle first = pool.Create("flash");
    const EffectHandle second = pool.Create("flash");
    // Reuse of the slot is the point here: both handles have the same slot number, yet Find() must
    // tell them apart.
    ASSERT_EQ(first.slot, spent.slot);
    EXPECT_NE(first.slot, second.slot);
    // The scale of 3 set through the old handle must not stay on the reused record.
    EXPECT_EQ(pool.Find(first)->scale, Vec3(1));

    pool.Release(spent);
    pool.ReleaseDelay(spent, 0, 0);
    RunFrames();
    EXPECT_EQ(pool.Find(spent), nullptr);
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(VFXObjectPoolTest, ADelayedReleaseStopsTheEmissionFirstAndWaitsOutAPause)
{
    // Timeline in clock seconds: at 0.9 flash still emits, at 1 it stops emitting, and at 1 + 0.5
    // = 1.5 it goes, before the last look at 1.6.
    pool.Play("flash", Vec3(0), 1, 0.5f);
    pool.Play("missing", Vec3(0), 1, 0.5f);
    pool.Create("spark");
    RunFor(0.9);
    engine.clock.timeScale = 0;
    // Five seconds at time scale 0 count for nothing; spark, with a play time of 0.5, is already
    // gone.
    RunFor(5);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].stoppedAge, Effect::kEmitting);

    engine.clock.timeScale = 1;
    RunFor(0.3);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].stoppedAge, 1);
    RunFor(0.4);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(VFXObjectPoolTest, TheRecordOfALandedProjectileCanServeAsAPlainEffect)
{
    pool.FireProjectileFlyTo("wisp", Vec3(0), Vec3(10, 0, 0));
    RunFor(0.4);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_LT(glm::distance(Shown()[0].position, Vec3(5, 2, 0)), 0.01f);
    EXPECT_LT(glm::distance(Shown()[0].rotation * kForward, Vec3(1, 0, 0)), 0.01f);
    RunFor(0.6);
    EXPECT_TRUE(Shown().empty());

    const EffectHandle flash = pool.Create("flash");
    // The landed wisp gave its slot to flash, so FindProjectile() must not see the old flight in
    // it.
    EXPECT_EQ(flash.slot, 0u);
    EXPECT_EQ(pool.FindProjectile(flash), nullptr);
}

TEST_F(VFXObjectPoolTest, TheCallFallsOntoItsCellAndTheHintFloatsOverTheSoldiers)
{
    const Vec3 cell(3, 0, -4);
    pool.PlayCallVFX(cell, 0.5f);
    EXPECT_EQ(Shown().at(0).position, cell + Vec3(0, 30, 0));
    RunFor(0.7);
    EXPECT_EQ(Shown().at(0).position, cell);
    RunFor(1);
    EXPECT_TRUE(Shown().empty());

    pool.InitPos(pool.PlayMergeTips(cell), 2);
    // The height is 1 from worldOffset plus the 2 given to InitPos().
    EXPECT_EQ(Shown().at(0).arrowOffset, Vec3(0, 3, 0.5f));
}

TEST_F(VFXObjectPoolTest, AHeldEffectGoesWithItsHolderAndMayOutliveTheScene)
{
    HeldEffect late;
    late.Take("flash", true);
    {
        HeldEffect early;
        early.Take("flash", true);
        early.Take("flash", true);
        // Three Take() calls give two effects, since the second one on early adds none.
        EXPECT_EQ(Shown().size(), 2u);
    }
    EXPECT_EQ(Shown().size(), 1u);

    engine.scene.Clear();
    // The pool is gone here, so Place() and then the destructor of late must manage without it.
    late.Place(Vec3(1), kNoRotation);
}

TEST(VFXDatabaseTest, AFaultNamesTheFileAndTheEntry)
{
    for (const char* entry : {R"([{"name": "dart", "projectile": {"kind": "ProjectileDart"}}])",
                              R"([{"name": "dart", "projectile": {"kind": "ProjectileNu", "speed": 0}}])",
                              R"([{"name": "dart", "poolSize": "many"}])"}) {
        EXPECT_THAT([entry] { VFXDatabase::Parse(entry); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("effects/database.json"), HasSubstr("dart"))));
    }
}

} // namespace
} // namespace fc
