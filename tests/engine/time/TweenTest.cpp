/*
 * Plays tweens on a node and checks position, scale and callbacks at chosen moments. MoveX uses
 * linear easing, which keeps the expected values plain arithmetic, and Mark makes a callback that
 * notes its number, so `marks` shows which parts ran and in what order.
 */
#include "support/EngineTest.h"

namespace fc {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Tween MoveX(float to, float seconds) { return Tween::Move(node, {to, 0, 0}, seconds).With(Ease::Linear); }
    Tween::Callback Mark(int mark)
    {
        return [this, mark] { marks.push_back(mark); };
    }

    std::vector<int> marks;
    Node& node = engine.scene.Root().AddChild();
};

TEST_F(TweenTest, TimelineStepsStartFromWhereTheLastOneEnded)
{
    // The first move ends at 1, the wait at 2 and the second move at 3, while the joined scale
    // runs from 2 to 4. At 2.5, x is halfway from 10 to 30 and the scale a quarter of the way from
    // 1 to 3.
    node.Animate(MoveX(10, 1)
                     .Wait(1)
                     .Append(MoveX(30, 1))
                     .Join(Tween::Scale(node, 3, 2).With(Ease::Linear))
                     .Then(Mark(2))
                     .Insert(0.5f, Tween::Sequence().Then(Mark(1))));
    RunFor(2.5);
    EXPECT_NEAR(node.position.x, 20, 1e-3);
    EXPECT_NEAR(node.scale.x, 1.5, 1e-3);
    EXPECT_THAT(marks, ElementsAre(1));

    RunFor(1.5);
    EXPECT_EQ(node.position.x, 30);
    EXPECT_EQ(node.scale.x, 3);
    EXPECT_THAT(marks, ElementsAre(1, 2));
}

TEST_F(TweenTest, LoopsRepeatFromTheSameStart)
{
    node.Animate(MoveX(10, 1).Then(Mark(1)).Loops(3).Then(Mark(2)));
    RunFor(2.5);
    EXPECT_NEAR(node.position.x, 5, 1e-3);
    RunFor(2);
    EXPECT_THAT(marks, ElementsAre(1, 1, 1, 2));

    const TweenHandle endless = node.Animate(MoveX(20, 1).Loops(Tween::kForever, Loop::Yoyo).After(1));
    // After the delay of 1 second, 9.8 passes have run. The tenth goes back from 20 to 10 and is
    // 0.8 through: 20 - 8 = 12.
    RunFor(10.8);
    EXPECT_NEAR(node.position.x, 12, 1e-2);
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, PunchComesBackToRest)
{
    node.Animate(Tween::PunchScale(node, Vec3(0.5f), 1));
    RunFrames(1);
    EXPECT_GT(node.scale.x, 1.2);
    RunFor(1);
    EXPECT_EQ(node.scale, Vec3(1));
}

TEST_F(TweenTest, TrackReplacesItsTweenAndCompleteJumpsToTheEnd)
{
    TweenHandle track;
    node.Animate(track, MoveX(10, 1).Then(Mark(1)));
    RunFor(0.5);
    // Replacing the first tween drops its callback too, so 1 is never noted.
    node.Animate(track, MoveX(-10, 5).Then(Mark(2)));
    RunFor(1);
    track.Complete();
    EXPECT_EQ(node.position.x, -10);
    EXPECT_THAT(marks, ElementsAre(2));
}

TEST_F(TweenTest, SurvivesTheLossOfOwnerOrTarget)
{
    engine.executor.Animate(MoveX(10, 1).Append(MoveX(0, 1)).Then(Mark(1)));
    // The node goes at 0.5 and ends its own tween there; the executor's tween loses its target but
    // still reaches its callback.
    node.Animate(MoveX(10, 0.5f).Then([this] { node.Destroy(); }).Then(Mark(2)));
    RunFor(3);
    EXPECT_THAT(marks, ElementsAre(1));
}

} // namespace
} // namespace fc
