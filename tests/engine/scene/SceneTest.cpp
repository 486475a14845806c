/*
 * Checks the order of component callbacks, what survives a scene load, message delivery while
 * subscribers come and go, and the agreement between camera rays and projection. The first three
 * change the scene and then run frames, since part of the work is left to the next frame. A shared
 * list of strings records the callbacks and messages in the order in which they happen.
 */
#include "support/EngineTest.h"

#include "engine/base/Error.h"
#include "engine/scene/Camera.h"

namespace fc {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Ping : GameMessage {};

class Tracer : public Component, public SceneSingleton<Tracer> {
public:
    Tracer(Node& node, Trace& trace) : Component(node), SceneSingleton(this), m_trace(trace) {}

private:
    void OnEnable() override { m_trace.push_back("enable"); }
    void Start() override { m_trace.push_back("start"); }
    void FixedUpdate() override { m_trace.push_back("fixed"); }
    void Update(float) override { m_trace.push_back("update"); }
    void LateUpdate() override { m_trace.push_back("late"); }
    void OnDisable() override { m_trace.push_back("disable"); }
    void OnDestroy() override { m_trace.push_back("destroy"); }

    // Only a reference is kept, so the trace must outlive the component; the test destroys the
    // node before its trace goes.
    Trace& m_trace;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, ComponentsFollowTheLifeCycleOfTheirAncestors)
{
    Trace trace;
    Node& parent = engine.scene.Root().AddChild();
    // The parent is switched off before the child is added, so the tracer must not receive even
    // OnEnable until the parent is active.
    parent.SetActive(false);
    const Ref<Tracer> tracer = parent.AddChild().Add<Tracer>(trace);
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre());

    parent.SetActive(true);
    RunFrames(1);
    parent.Destroy();
    // The reference is empty as soon as Destroy returns, before another frame has run.
    EXPECT_FALSE(tracer);
    RunFrames(1);
    // Joins repeated neighbours, since a frame may hold several fixed steps: "fixed", "fixed",
    // "update" becomes "fixed", "update".
    trace.erase(std::unique(trace.begin(), trace.end()), trace.end());
    EXPECT_THAT(trace, ElementsAre("enable", "start", "fixed", "update", "late", "disable", "destroy"));
    EXPECT_EQ(Tracer::instance, nullptr);
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyPersistentNodes)
{
    const Ref<Node> passing = engine.scene.Root().AddChild();
    const Ref<Node> lasting = engine.scene.Persistent().AddChild();
    engine.scene.Register("Next", [](Node& root) { root.AddChild("built"); });
    // An unregistered name throws straight from Load, and the scene can still load another one
    // afterwards.
    EXPECT_THROW(engine.scene.Load("Nowhere"), Error);

    engine.scene.Load("Next");
    RunFrames(1);
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
    EXPECT_NE(engine.scene.Root().FindNode("built"), nullptr);
}

TEST_F(SceneTest, PublicationSurvivesHandlersThatDestroyAndSubscribe)
{
    Trace trace;
    Node& first = engine.scene.Root().AddChild();
    Node& second = engine.scene.Root().AddChild();
    // While its message is still being delivered, this handler removes itself and the next
    // subscriber and adds two more. Neither the removed one nor the newcomers may hear that first
    // message.
    first.Subscribe<Ping>([&](const Ping&) {
        first.Destroy();
        second.Destroy();
        for (int i = 0; i < 2; ++i)
            engine.executor.Subscribe<Ping>([&](const Ping&) { trace.push_back("newcomer"); });
        trace.push_back("first");
    });
    second.Subscribe<Ping>([&](const Ping&) { trace.push_back("second"); });

    MessageHub::Publish(Ping{});
    RunFrames(1);
    MessageHub::Publish(Ping{});
    EXPECT_THAT(trace, ElementsAre("first", "newcomer", "newcomer"));
}

TEST_F(SceneTest, CameraRaysAndProjectionAgreeOnEveryScreenShape)
{
    Node& eye = engine.scene.Root().AddChild();
    eye.position = {0, 58, -48};
    // Looking along the negated position aims the camera at the origin, so a point to the right
    // and farther away appears in the upper right of the screen.
    eye.rotation = ToEuler(LookRotation(-eye.position));
    const Camera& camera = eye.Add<Camera>();
    const Vec3 farRight{6, 0, 9};

    for (const IVec2 pixels : {IVec2{540, 960}, IVec2{450, 1050}, IVec2{1600, 900}}) {
        engine.screen.Resize(pixels);
        const Vec2 canvas = engine.screen.CanvasSize();
        const Vec2 point = camera.WorldToScreenPoint(farRight);
        EXPECT_TRUE(point.x > canvas.x / 2 && point.y > canvas.y / 2);

        const Ray ray = camera.ScreenPointToRay(point);
        EXPECT_LT(glm::distance(ray.At(ray.HitPlane(Vec3(0), kUp).value()), farRight), 1e-3);

        // Repeats the projection by hand: dividing by w gives -1 to 1, which is moved to 0 to 1
        // and scaled to the canvas, so 0 lands in the middle.
        const Vec4 clip =
            camera.ProjectionMatrix(canvas.x / canvas.y) * camera.ViewMatrix() * Vec4(farRight, 1);
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * canvas, point), 0.1);
    }
}

} // namespace
} // namespace fc
