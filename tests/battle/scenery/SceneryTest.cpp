/*
 * Builds the battle scene and inspects it from the player's point of view, mostly through
 * offscreen screenshots. Tests place the main camera, render, and judge the pixels; the check for
 * obstacles works on bounding boxes alone. The renderer needs a current graphics context, so an
 * OffscreenContext is created before it.
 */
#include "battle/BattleScene.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/scenery/LandscapeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlContext.h"
#include "engine/scene/Camera.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

class SceneryTest : public EngineTest {
protected:
    SceneryTest() { BuildBattleScene(engine.scene.Root()); }

    void MoveCamera(Vec3 position, Vec3 rotation)
    {
        engine.scene.mainCamera->GetNode().position = position;
        engine.scene.mainCamera->GetNode().rotation = rotation;
    }

    /// Pixels below the horizon on which nothing was drawn.
    int CountHoles(Renderer& renderer)
    {
        Camera& camera = *engine.scene.mainCamera;
        // Pure magenta marks the pixels that no geometry covered, so scenery must not use exactly
        // this colour.
        camera.background = Rgb(0xff00ff);
        const Bitmap shot = renderer.Screenshot();
        int holes = 0;
        for (int y = 0; y < shot.height; ++y) {
            // The ray at the left edge stands for its whole row, which holds while the camera is
            // not rolled. Rows looking level or upwards may show the background.
            if (camera.ScreenPointToRay(engine.screen.ToCanvas(Vec2(0, y))).direction.y < 0)
                holes += std::count(&shot.At(0, y), &shot.At(0, y) + shot.width, Rgba8{255, 0, 255, 255});
        }
        return holes;
    }
};

TEST_F(SceneryTest, NoCameraShowsTheEdgeOfTheWorld)
{
    const Element stations = Element::Load(engine.assets, "Level/cameras.xml");
    std::vector<std::pair<Vec3, const Element*>> poses;
    for (const Element& station : stations.children)
        poses.emplace_back(station.Get<Vec3>("position"), &station);
    const Element& fight = stations.Child("StartBattle");
    // The four corners of the panning range, at the height, angle and field of view of the fight
    // camera. The poses point into stations, which must outlive them.
    for (const Vec2 furthestPan : {Vec2(-20, -180), Vec2(25, -180), Vec2(-20, -30), Vec2(25, -30)})
        poses.emplace_back(Vec3(furthestPan.x, fight.Get<Vec3>("position").y, furthestPan.y), &fight);

    const OffscreenContext context;
    Renderer renderer(engine);
    for (const auto& [position, station] : poses) {
        MoveCamera(position, station->Get<Vec3>("rotation"));
        engine.scene.mainCamera->fieldOfView = station->Get<float>("fieldOfView");
        for (const IVec2 size : {IVec2(90, 210), IVec2(150, 200)}) {
            engine.screen.Resize(size);
            EXPECT_EQ(CountHoles(renderer), 0) << position.x << ' ' << position.z << " at " << size.x;
        }
    }
}

TEST_F(SceneryTest, NothingStandsWhereTheArmiesGo)
{
    BattleZoneProp& zone = *BattleZoneProp::instance;
    const int lastSlot = zone.xNum * zone.zNum - 1;
    // Taken before UseGrid(true), while nearLeft is taken after it, so the road covers the armies'
    // ground in both modes. Half a unit leads from a cell's centre to its outer edge.
    const Vec3 farRight = zone.GetUnitPos(lastSlot, false, 0) + zone.unit / 2;
    zone.UseGrid(true);
    const Vec3 nearLeft = zone.GetUnitPos(lastSlot + 1 - zone.xNum, true, 0) - zone.unit / 2;
    const Rect road{{nearLeft.x, nearLeft.z}, {farRight.x, farRight.z}};

    for (const LandscapePiece& prop : BuildLandscape(LandscapePlan::Load(engine.assets)).props) {
        const Rect footprint{{prop.boxMin.x, prop.boxMin.z}, {prop.boxMax.x, prop.boxMax.z}};
        EXPECT_TRUE(road.Intersection(footprint).IsEmpty()) << prop.boxMin.x << ' ' << prop.boxMin.z;
    }
}

TEST_F(SceneryTest, TheBoardAndItsHighlightAppearOnTheirCells)
{
    const OffscreenContext context;
    Renderer renderer(engine);
    BattleZoneProp& zone = *BattleZoneProp::instance;
    MoveCamera({0, 70, -15}, {90, 0, 0});
    // Renders anew on each call, so it sees the current state of the board. Screen points count
    // upwards and bitmap rows downwards, hence the flipped y.
    const auto colorOf = [&](int slot) {
        const Vec3 point = engine.scene.mainCamera->WorldToScreenPoint(zone.GetUnitPos(slot, true, 0));
        const Bitmap shot = renderer.Screenshot();
        const IVec2 pixel = Vec2(point) * engine.screen.PixelsPerUnit();
        return shot.At(pixel.x, shot.height - 1 - pixel.y);
    };

    // Cells alternate in colour: 0, 40 and 48 share one, and 47 has the other. The highlight must
    // then change 48 and leave 40 alone.
    zone.ShowGrid(true, false);
    const Rgba8 cell = colorOf(0);
    EXPECT_EQ(colorOf(48), cell);
    EXPECT_NE(colorOf(47), cell);

    zone.hlightQuad.SetWorldPosition(zone.GetUnitPos(48, true, 0));
    zone.hlightQuad.SetActive(true);
    EXPECT_NE(colorOf(48), cell);
    EXPECT_EQ(colorOf(40), cell);

    zone.ShowGrid(false, false);
    EXPECT_NE(colorOf(0), cell);
}

} // namespace
} // namespace fc
