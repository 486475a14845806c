/*
 * Steps a demo through a run loop and an attack and checks the frame reached after each step.
 */
#include "devtools/scenes/AnimationControlDemo.h"

#include "support/EngineTest.h"

namespace fc {
namespace {

using AnimationControlDemoTest = EngineTest;

TEST_F(AnimationControlDemoTest, ClipsLoopAndAnAttackPlaysOnceToItsLastFrame)
{
    const GPUAnimationAsset asset{.animFrameSum = 100,
                                  .runFrameStart = 20,
                                  .runFrame = 10,
                                  .runSpeed = 4,
                                  .attackFrameStart = 50,
                                  .attackFrame = 20,
                                  .attackSpeed = 8};
    auto& demo = engine.scene.Root().Add<AnimationControlDemo>(asset);
    const auto frameAfter = [&](float seconds) {
        demo.UpdateState(seconds);
        // The demo reports a fraction of all 100 frames; this turns it back into a frame number.
        return demo.GetAnimFrame0() * 100;
    };

    demo.PlayRun();
    // 3 seconds at 4 frames make 12, which wraps in a loop of 10 to 20 + 2.
    EXPECT_FLOAT_EQ(frameAfter(3), 22);
    demo.PlayAttack();
    EXPECT_FLOAT_EQ(frameAfter(1), 58);
    demo.PlayAttack();
    // A second request does not restart the attack: 58 goes on to 66.
    EXPECT_FLOAT_EQ(frameAfter(1), 66);
    // 74 would overshoot, so the attack stops at 50 + 20, and the next step is back in the run.
    EXPECT_FLOAT_EQ(frameAfter(1), 70);
    EXPECT_FLOAT_EQ(frameAfter(1), 24);
}

} // namespace
} // namespace fc
