/*
 * Runs coroutines on a scene node or on the engine's executor and checks when they resume, which
 * clock a pause follows and what ends them. They note their steps in `trace`, whose order the
 * tests compare. Thirty frames make a second here, so a pause of one second ends on the thirtieth
 * frame.
 */
#include "support/EngineTest.h"

#include "engine/base/Error.h"

namespace fc {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
protected:
    Routine Mark(std::string name, Pause pause)
    {
        co_await pause;
        trace.push_back(name);
    }

    Routine Timeline()
    {
        trace.push_back("begun");
        Routine inner = Mark("inner", Seconds(1));
        co_await inner;
        trace.push_back("outer");
    }

    Routine DestroyOwnNode()
    {
        co_await NextFrame();
        node.Destroy();
        // This still runs: destroying the node does not cut the step short, but the routine never
        // comes back from its next pause.
        trace.push_back(node.name);
        co_await NextFrame();
        trace.push_back("too late");
    }

    static Routine Fail()
    {
        co_await NextFrame();
        throw Error("broken");
    }

    static Routine AwaitFailure() { co_await Fail(); }

    std::vector<std::string> trace;
    Node& node = engine.scene.Root().AddChild("owner");
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndNestedRoutinesResumeTheirCaller)
{
    node.Run(Timeline());
    RunFrames(29);
    EXPECT_THAT(trace, ElementsAre("begun"));
    RunFrames(1);
    EXPECT_THAT(trace, ElementsAre("begun", "inner", "outer"));
}

TEST_F(RoutineTest, PauseHoldsGameTimeOnly)
{
    node.Run(Mark("game", Seconds(0.5)));
    node.Run(Mark("real", RealSeconds(0.5)));
    engine.clock.timeScale = 0;
    RunFor(2);
    EXPECT_THAT(trace, ElementsAre("real"));

    engine.clock.timeScale = 1;
    RunFor(0.5);
    EXPECT_THAT(trace, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, StallCountsAsOneShortFrame)
{
    node.Run(Mark("game", Seconds(0.5)));
    // The step of 60 seconds must pass less than half a second of game time, or the pause would be
    // over.
    engine.Step(60);
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(RoutineTest, EndsWithItsNodeEvenFromInside)
{
    node.Run(DestroyOwnNode());
    node.Run(Timeline());
    // The executor is not bound to the node, so this routine outlives it.
    engine.executor.Run(Mark("executor", Seconds(1)));
    RunFor(2);
    EXPECT_THAT(trace, ElementsAre("begun", "owner", "executor"));
}

TEST_F(RoutineTest, FailureIsLoggedAndSparesTheOthers)
{
    // The error rises from Fail through the routine awaiting it and ends up in `unhandled`.
    node.Run(AwaitFailure());
    node.Run(Mark("other", NextFrame()));
    RunFrames(2);
    EXPECT_THAT(std::exchange(unhandled, {}), ElementsAre("broken"));
    EXPECT_THAT(trace, ElementsAre("other"));
}

} // namespace
} // namespace fc
