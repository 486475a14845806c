/*
 * Checks what soldiers and the hero preview hand to the renderer, and what comes out as pixels.
 * Most tests gather instance batches through Collect and look at meshes, sizes and animation
 * coordinates without drawing. The rest render into bitmaps and count coloured pixels, which needs
 * an offscreen context or window. Units enter through AddSoliderUnit, so the batches come from the
 * battle's own list.
 */
#include "battle/drawing/SoldierRenderManager.h"
#include "battle/models/SoldierMesh.h"
#include "battle/preview/ShowUIHero.h"
#include "battle/preview/UIHeroAnim.h"
#include "engine/host/OffscreenWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/BattleTest.h"

namespace fc {
namespace {

using enum SoldierType;
using testing::IsEmpty;
using testing::SizeIs;

template <class Predicate>
std::ptrdiff_t Count(const Bitmap& picture, Predicate predicate)
{
    return std::ranges::count_if(picture.pixels, predicate);
}

bool IsBlue(Rgba8 pixel)
{
    return pixel.b > 150 && pixel.r < 100;
}

bool IsRed(Rgba8 pixel)
{
    return pixel.r > 150 && pixel.g < 90 && pixel.b < 100;
}

class SoldierDrawingTest : public BattleTest {
protected:
    SoldierUnit& Add(SoldierType type, int level = 1, bool local = true, bool ghost = false)
    {
        return Add(*tables.GetSoldierProp(type, level), local, ghost);
    }

    SoldierUnit& Add(const SoldierProp& prop, bool local = true, bool ghost = false)
    {
        return *battle.AddSoliderUnit(ghost, Vec3(1), prop, local, Vec3(0), kNoRotation, Vec3(0), 0, 0);
    }

    // A budget of 0, the default, gives the coarse crowd meshes.
    static DrawList Collect(Drawable& drawable, int triangleBudget = 0)
    {
        DrawList batches;
        drawable.Collect({.triangleBudget = triangleBudget}, batches);
        return batches;
    }

    static std::shared_ptr<const Mesh> MeshOf(SoldierType type, int skin, Look look)
    {
        return Zone().GetSoldierAnim(type).mesh[skin]->Baked(look).mesh;
    }

    static float SizeOf(const InstanceBatch* batch)
    {
        // The first column of the transform is the scaled x axis. Rotation keeps its length, so
        // what remains is the scale.
        return glm::length(batch->instances.front().transform[0]);
    }

    SoldierRenderManager& soldiers = *SoldierRenderManager::instance;
};

TEST_F(SoldierDrawingTest, TwoAnimationCoordinatesGiveTwoPosesAndTwoSidesTwoColours)
{
    // Declared before the renderer, so it exists first and is destroyed last.
    const OffscreenContext context;
    BatchRenderer renderer(engine.assets);
    // Without shadows the outline is that of the soldier alone.
    Zone().blobShadowMesh = nullptr;
    const auto photograph = [&](bool local, int frame) {
        SoldierUnit& unit = Add(JianShi, 1, local);
        // The animation coordinate is the frame's share of all frames in the asset.
        unit.animV = static_cast<float>(frame) / static_cast<float>(unit.animationAsset.animFrameSum);
        Bitmap picture =
            renderer.Capture(Collect(soldiers), Viewpoint::LookAt({6, 4, 0}, kUp, 30, 1), 96, 96);
        // The next picture must not show this soldier as well.
        battle.RemoveSoldierUnit(unit);
        return picture;
    };
    const auto outlineDifference = [](const Bitmap& a, const Bitmap& b) {
        int pixels = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            pixels += (a.pixels[i].a > 127) != (b.pixels[i].a > 127);
        return pixels;
    };

    const GPUAnimationAsset& asset = Zone().GetSoldierAnim(JianShi);
    const Bitmap standing = photograph(true, asset.idleFrameStart);
    const Bitmap striking = photograph(true, asset.attackFrameStart + asset.attackFrame / 2);
    const Bitmap enemy = photograph(false, asset.idleFrameStart);

    EXPECT_GT(outlineDifference(standing, striking), 150);
    EXPECT_EQ(outlineDifference(standing, enemy), 0);
    // The margin grows with stray pixels of the other colour: 20 red ones demand more than 300
    // blue.
    EXPECT_GT(Count(standing, IsBlue), 100 + 10 * Count(standing, IsRed));
    EXPECT_GT(Count(enemy, IsRed), 100 + 10 * Count(enemy, IsBlue));
}

TEST_F(SoldierDrawingTest, OneBatchForEachTypeSkinAndSideAndOneForTheShadows)
{
    // Levels 1 to 3 share a skin and so a batch. Level 4, the enemy, the ghost and the QiBing add
    // one each, which with the shadows makes six.
    for (const int level : {1, 2, 3})
        Add(GongBing, level);
    Add(GongBing, 4);
    Add(GongBing, 1, false);
    Add(GongBing, 1, true, true);
    Add(QiBing);

    const DrawList batches = Collect(soldiers);
    ASSERT_THAT(batches, SizeIs(6));
    // The shadows come last, one for each of the seven units, whatever their type or side.
    EXPECT_THAT(batches.back()->instances, SizeIs(7));
    const auto isSeeThrough = [](const auto* batch) {
        return batch->material.order == DrawOrder::Translucent;
    };
    EXPECT_EQ(std::ranges::count_if(batches, isSeeThrough), 1);
}

TEST_F(SoldierDrawingTest, SkinsAreClampedAndDetailFollowsTheBudget)
{
    SoldierProp beyond = *tables.GetSoldierProp(NuBing, 1);
    // Skin 7 does not exist for this type and falls back to the last one, index 2.
    beyond.skin = 7;
    SoldierUnit& unit = Add(beyond);

    EXPECT_EQ(Collect(soldiers).front()->mesh, MeshOf(NuBing, 2, {Detail::Crowd, false}));
    EXPECT_EQ(Collect(soldiers, 500).front()->mesh, MeshOf(NuBing, 2, {Detail::Crowd, true}));
    EXPECT_EQ(Collect(soldiers, 50'000).front()->mesh, MeshOf(NuBing, 2, {Detail::Close}));
    battle.RemoveSoldierUnit(unit);
}

TEST_F(SoldierDrawingTest, ThePopOvershootsAndTheDyingShrinkAboveAFullShadow)
{
    SoldierUnit& unit = Add(JianShi);
    soldiers.DoSoldierPop();
    // The pop starts from nothing, passes 1.1 after 0.2 seconds and is given another 0.2 to
    // settle.
    EXPECT_EQ(SizeOf(Collect(soldiers).front()), 0);
    RunFor(0.2);
    EXPECT_GT(SizeOf(Collect(soldiers).front()), 1.1f);
    RunFor(0.2);

    unit.currState = AIState::Death;
    unit.soldierScale = Vec3(0.25f);
    EXPECT_FLOAT_EQ(SizeOf(Collect(soldiers).front()), 0.25f);
    // The shadow keeps its full size while the body shrinks to a quarter.
    EXPECT_FLOAT_EQ(SizeOf(Collect(soldiers).back()), unit.animationAsset.blobShadowScale.x);
    unit.soldierScale = Vec3(0.01f);
    // Below some small size the unit is left out altogether, its shadow included.
    EXPECT_THAT(Collect(soldiers), IsEmpty());
}

TEST_F(SoldierDrawingTest, ThePreviewShowsOneModelWhichCheersOnceAndHoldsItsPose)
{
    ShowUIHero& preview = *ShowUIHero::instance;
    const auto shown = [&] { return engine.scene.Running<UIHeroAnim>(); };
    EXPECT_THAT(shown(), IsEmpty());

    preview.Show(GongBing, 1, 0);
    preview.Show(AiRenZhanShi, 9, 1);
    ASSERT_THAT(shown(), SizeIs(1));
    UIHeroAnim& hero = *shown().front();
    EXPECT_EQ(Collect(hero).front()->mesh, MeshOf(AiRenZhanShi, 2, {Detail::Showcase}));

    const GPUAnimationAsset& asset = Zone().GetSoldierAnim(AiRenZhanShi);
    const auto frame = [&] {
        // Undoes the coordinate: times the frame sum it is a frame of the asset, and less the
        // start it is one within the win clip.
        return Collect(hero).front()->instances.front().params.x * asset.animFrameSum - asset.winFrameStart;
    };
    RunFor(0.4);
    // After 0.4 seconds the model has reached full size, and the cheer is still at its first
    // frame.
    EXPECT_NEAR(frame(), 0, 0.01);
    EXPECT_EQ(hero.GetNode().scale, Vec3(1));
    RunFor(3);
    // Long past the end it stays on the last frame and does not start over.
    EXPECT_NEAR(frame(), asset.winFrame, 0.01);

    preview.Show(None, 1, 0);
    EXPECT_TRUE(preview.uiHeroCamera.IsActive());
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(SoldierDrawingTest, PortraitsAndThePreviewResolveWithoutAContextAndShowOnTheCanvas)
{
    engine.screen.Resize({108, 192});
    // With no scene camera, the blue pixels counted below come from the canvas.
    engine.scene.mainCamera = nullptr;
    Image& image = engine.canvas.AddLayer("test").AddChild<Image>();
    image.SetSize(Vec2(800));
    // Fetched before a window exists, so looking them up must not need a graphics context.
    const std::array sprites{&engine.sprites.Get("portraits/JianShi"),
                             &engine.sprites.Get("portraits/NuChe_2"), &engine.sprites.Get("preview/hero")};
    ShowUIHero::instance->Show(XiaoFaShi, 1, 0);
    RunFor(0.5);

    OffscreenWindow window(engine);
    for (const Sprite* sprite : sprites) {
        image.sprite = sprite;
        EXPECT_GT(Count(window.Screenshot(), IsBlue), 100) << sprite->name;
    }

    // The preview is drawn anew up to its last move, and then no more.
    ShowUIHero::instance->Show(XiaoFaShi, 1, 0);
    RunFrames();
    const Bitmap entering = window.Screenshot();
    RunFor(2);
    const Bitmap still = window.Screenshot();
    // Read before the next screenshot. That one needs one draw fewer, since the preview no longer
    // moves and its picture is reused.
    const int draws = window.GetRenderer().Stats().draws;
    RunFrames();
    EXPECT_NE(still.pixels, entering.pixels);
    EXPECT_EQ(window.Screenshot().pixels, still.pixels);
    EXPECT_EQ(window.GetRenderer().Stats().draws, draws - 1);
}

} // namespace
} // namespace fc
