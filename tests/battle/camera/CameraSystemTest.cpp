/*
 * Checks where the battle camera goes and what follows from its views. GoTo asks for a station and
 * waits for the arrival, while Swipe and Lift play a pan in two halves so that the state under a
 * resting finger can be looked at. Distances are measured from the camera node's live position to
 * the stations the system stores.
 */
#include "battle/camera/CameraSystem.h"
#include "core/messages/ViewMessages.h"
#include "engine/scene/Camera.h"
#include "support/BattleTest.h"

namespace fc {
namespace {

class CameraSystemTest : public BattleTest {
protected:
    void GoTo(CameraType type, int index = 0)
    {
        cameras.TranslateTo(type, index);
        RunFor(1);
    }

    // Leaves the finger down; Lift has to follow for the camera to spring back.
    void Swipe(Vec2 by)
    {
        const Vec2 start(540, 960);
        engine.input.QueueDown(0, start);
        engine.input.QueueMove(0, start + by);
        RunFrames(3);
    }

    void Lift()
    {
        engine.input.QueueUp(0, engine.input.PointerPosition());
        RunFor(2);
    }

    float DistanceTo(const Pose& station) const { return glm::distance(position, station.position); }

    CameraSystem& cameras = *CameraSystem::instance;
    // A reference, so it follows the camera without being read again. It is bound through
    // `cameras`, which must therefore be declared first.
    const Vec3& position = cameras.cameraMain.GetNode().position;
};

TEST_F(CameraSystemTest, TheWholeBoardIsInViewAtEveryShapeOfScreen)
{
    // Width to height runs from about 0.43 through 0.56 to 0.75.
    for (const IVec2 size : {IVec2(540, 960), IVec2(450, 1050), IVec2(900, 1200)}) {
        engine.screen.Resize(size);
        for (const CameraType type : {CameraType::BattleView, CameraType::Barracks,
                                      CameraType::TrialBattleView, CameraType::TrialBarracks}) {
            Zone().ShowGrid(true, type == CameraType::TrialBattleView || type == CameraType::TrialBarracks);
            GoTo(type);
            // The corners of a unit quad around the origin. With w = 1 the matrix moves them as
            // points, onto the corners of the shown board.
            for (const Vec2 corner :
                 {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f)}) {
                const Vec3 world = Zone().quadUnit.WorldMatrix() * Vec4(corner, 0, 1);
                const Rect screen{Vec2(0), engine.screen.CanvasSize()};
                EXPECT_TRUE(screen.Contains(cameras.cameraMain.WorldToScreenPoint(world))) << NameOf(type);
            }
        }
    }
}

TEST_F(CameraSystemTest, OnlyTheBarracksLetsGroupsLeaveTheBoardAndHidesTheTroopCount)
{
    std::vector<bool> shown;
    const Subscription listener = MessageHub::Subscribe<ShowUIViewMessage>(
        [&](const ShowUIViewMessage& message) { shown.push_back(message.show); });

    GoTo(CameraType::Barracks);
    EXPECT_FALSE(Zone().GetDragPlane().clamp);
    GoTo(CameraType::BattleView);
    EXPECT_TRUE(Zone().GetDragPlane().clamp);
    // One message for each change of view: hidden on entering the barracks, shown again on
    // leaving.
    EXPECT_THAT(shown, testing::ElementsAre(false, true));
}

TEST_F(CameraSystemTest, AFightCanBePannedWithinBoundsAndSpringsBackFromTheirEdge)
{
    GoTo(CameraType::StartBattle);
    Swipe({5000, 0});
    RunFor(1);
    // While the finger holds on, the pan may run 5 past the bound, to -20. Lifting it lets the
    // camera return to -15.
    EXPECT_FLOAT_EQ(position.x, -20);
    Lift();
    EXPECT_NEAR(position.x, -15, 0.01f);

    // Quitting while the camera is still on its way to the fight must not switch the panning on later.
    cameras.TranslateTo(CameraType::StartBattle);
    RunFrames(3);
    GoTo(CameraType::Startup);
    Swipe({300, 300});
    EXPECT_LT(DistanceTo(cameras.cameraStartup), 0.01f);
}

TEST_F(CameraSystemTest, FollowsATrialFromStageToStage)
{
    for (int stage = 0; stage < BattleZoneProp::kTrialStageCount; ++stage) {
        // The first stage has no stage before it to travel from.
        if (stage > 0) {
            cameras.TrialStartBattleMoveCamera(stage);
            RunFor(15);
            // The glide comes to rest about 3 units short of the station.
            EXPECT_NEAR(DistanceTo(cameras.cameraTrialBattleView[stage]), 3, 0.25f);
        }
        GoTo(CameraType::TrialStartBattle, stage);
        EXPECT_LT(DistanceTo(cameras.cameraTrialStartBattle[stage]), 0.01f) << stage;
    }
}

TEST_F(CameraSystemTest, GlidesNoFasterOnAFasterScreen)
{
    const auto distanceLeft = [this](int framesPerSecond) {
        GoTo(CameraType::TrialStartBattle, 0);
        cameras.TrialStartBattleMoveCamera(1);
        // Both rates cover four seconds, in 480 steps at 120 and 120 steps at 30, so the glide
        // must depend on time and not on frames.
        for (int frame = 0; frame < 4 * framesPerSecond; ++frame)
            engine.Step(1.0 / framesPerSecond);
        return DistanceTo(cameras.cameraTrialBattleView[1]);
    };
    EXPECT_NEAR(distanceLeft(120), distanceLeft(30), 1);
}

} // namespace
} // namespace fc
