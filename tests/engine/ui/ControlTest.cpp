/*
 * Builds small widget trees from XML, queues touches, wheel turns and keys, and runs frames so
 * that buttons and lists respond. Counted hooks up a button so that a click adds its name to
 * `clicks`, which the tests compare or empty. Middle gives the point of a widget to touch, in
 * coordinates where y grows upward.
 */
#include "support/CanvasTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"

namespace fc {
namespace {

class ControlTest : public CanvasTest {
protected:
    Button& Counted(const Widget& root, std::string_view name)
    {
        Button& button = root.Find<Button>(name);
        // The connection is handed to the button itself, whose reference the handler captures.
        button.Keep(button.used.Connect([this, &button] { clicks.push_back(button.name); }));
        return button;
    }

    std::vector<std::string> clicks;
};

TEST_F(ControlTest, OnlyAButtonThatAFingerCanReachIsClicked)
{
    // A later sibling lies on top, but stops the tap just when it blocks touches and its group
    // lets it. The other unreachable buttons are disabled, in a group that is not interactable,
    // scaled to nothing or clipped away: that clip ends 50 from its middle, and the button starts
    // at 150.
    const std::pair<std::string_view, bool> cases[] = {
        {R"(<BareButton name="b" size="200"/><Image size="200"/>)", true},
        {R"(<Group scale="2" rotation="90"><BareButton name="b" size="40" at="100 0"/></Group>)", true},
        {R"(<BareButton name="b" size="200"/><Group blocksRaycasts="false"><Image size="200" blocks="true"/></Group>)",
         true},
        {R"(<BareButton name="b" size="200"/><Image size="200" blocks="true"/>)", false},
        {R"(<BareButton name="b" size="200" enabled="false"/>)", false},
        {R"(<Group interactable="false"><BareButton name="b" size="200"/></Group>)", false},
        {R"(<Group size="100" clip="true"><BareButton name="b" size="100" at="200 0"/></Group>)", false},
        {R"(<Group scale="0"><BareButton name="b" size="200"/></Group>)", false},
    };
    for (const auto& [body, reachable] : cases) {
        Widget& root = Build(fmt::format("<Group>{}</Group>", body));
        const Button& button = Counted(root, "b");
        EXPECT_EQ(engine.canvas.TakesTouches(button), reachable) << body;
        Tap(Middle(button));
        EXPECT_EQ(std::exchange(clicks, {}).size(), reachable ? 1u : 0u) << body;
        // Otherwise the trees would pile up on the layer and cover one another.
        root.Destroy();
    }
}

TEST_F(ControlTest, ANoticeIsDrawnOverTheOverlayAndLetsItsTouchesThrough)
{
    Widget& sheet = engine.views.Instantiate(Template(R"(<Group><BareButton name="b" size="200"/></Group>)"),
                                             engine.canvas.Overlay());
    Widget& notice = engine.views.Instantiate(Template(R"(<Image size="400" blocks="true"/>)"),
                                              engine.canvas.AddNoticeLayer("notes"));
    RunFrames();
    const Button& button = Counted(sheet, "b");
    // The notice is larger than the button and blocks touches, yet its layer has to let the tap
    // through.
    Tap(Middle(button));
    EXPECT_EQ(clicks.size(), 1u);

    const std::vector<Widget*> drawn = engine.canvas.ActiveWidgets();
    // The list is in drawing order, so a later place means drawn on top.
    EXPECT_GT(std::ranges::find(drawn, &notice), std::ranges::find(drawn, &button));
    sheet.Destroy();
}

TEST_F(ControlTest, SlidingOffCancelsAndTwoFingersClickOnce)
{
    const Vec2 point = Middle(Counted(Build(R"(<Group><BareButton name="b" size="200"/></Group>)"), "b"));
    // The button reaches 100 from its middle, so the finger lifts well outside it.
    Swipe(point, point + Vec2(300, 0));
    EXPECT_TRUE(clicks.empty());

    engine.input.QueueDown(1, point);
    engine.input.QueueDown(2, point);
    engine.input.QueueUp(1, point);
    engine.input.QueueUp(2, point);
    RunFrames(3);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ControlTest, WidgetsMayBeDestroyedUnderTheFinger)
{
    const auto xml =
        R"(<ScrollView size="400"><Group size="400 2000"><BareButton name="b" fill="Both"/></Group></ScrollView>)";
    Widget& clicked = Build(xml);
    // The handler destroys the tree holding the very button that is reporting the click.
    clicked.Keep(clicked.Find<Button>("b").used.Connect([&] { clicked.Destroy(); }));
    Tap(Middle(clicked));
    EXPECT_TRUE(layer.Children().empty());

    // Without travel the button is held down; with 100 the finger drags the scroll view. Either
    // way the tree goes while the finger is still down, and the release that follows must not
    // click.
    for (const float travel : {0.0f, 100.0f}) {
        Widget& held = Build(xml);
        Counted(held, "b");
        const Vec2 point = Middle(held);
        engine.input.QueueDown(0, point);
        engine.input.QueueMove(0, point + Vec2(0, travel));
        RunFrames(2);
        held.Destroy();
        RunFrames(2);
        engine.input.QueueUp(0, point);
        RunFrames(2);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ControlTest, ListGlidesAfterASwipeSpringsBackAndSwallowsTheClick)
{
    auto& list = dynamic_cast<ScrollView&>(Build(
        R"(<ScrollView size="400"><Group size="400 5000"><BareButton name="b" fill="Both"/></Group></ScrollView>)"));
    Counted(list, "b");
    const Vec2 point = Middle(list);

    Swipe(point, point + Vec2(0, 150));
    const float atRelease = list.Offset();
    RunFor(3);
    EXPECT_GT(list.Offset(), atRelease + 100);
    EXPECT_FALSE(list.IsMoving());
    // The button fills the content, so the finger was on it all along; the swipe must scroll
    // without clicking.
    EXPECT_TRUE(clicks.empty());

    engine.input.QueueWheel(point, -1000);
    RunFrames();
    EXPECT_EQ(list.Offset(), list.MaxOffset());

    // Position 1 is the top. Pulling down from there takes the offset below 0, and the list has to
    // spring back.
    list.SetNormalizedPosition(1);
    Swipe(point, point - Vec2(0, 150));
    EXPECT_LT(list.Offset(), 0);
    RunFor(1);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(ControlTest, RecyclingListHoldsOnlyTheCellsInView)
{
    auto& list = dynamic_cast<RecyclingList&>(Build(R"(<RecyclingList size="400" columns="4" cell="100"/>)"));
    list.SetCells([](Widget& parent) -> Widget& { return parent.AddChild<Widget>(); },
                  [](Widget& cell, int index) { cell.name = std::to_string(index); });
    list.Refill(502);
    EXPECT_EQ(Middle(list.Find("0")), Middle(list) + Vec2(-150, 150));

    for (int i = 0; i < 100; ++i) {
        engine.input.QueueWheel(Middle(list), -1);
        RunFrames();
    }
    // 502 cells in four columns make 126 rows, the last holding 500 and 501, so 501 sits in the
    // second column of the bottom row.
    EXPECT_EQ(Middle(list.Find("501")), Middle(list) + Vec2(-50, -150));
    // Four rows fit, and a fifth may show in part while scrolling: 5 * 4 = 20 cells.
    EXPECT_LE(list.Content().Children().size(), 20u);

    list.Refill(3);
    EXPECT_EQ(list.CellsInUse().size(), 3u);
}

TEST_F(ControlTest, EscapePressesTheTopmostBackButtonUnlessSomethingCoversIt)
{
    Counted(Build(R"(<Group><BareButton name="back" size="100" back="true"/></Group>)"), "back");
    Widget& dialog = Build(
        R"(<Group fill="Both" blocks="true"><BareButton name="close" size="100" at="0 300" back="true"/></Group>)");
    Button& close = Counted(dialog, "close");
    const auto escape = [this] {
        engine.input.QueueKey("Escape");
        RunFrames();
    };

    // The first press goes to "close", the topmost. At the second it is inactive, but its dialog
    // still blocks the button beneath, so nothing is clicked. With the dialog gone, the third
    // reaches "back".
    escape();
    close.SetActive(false);
    escape();
    dialog.Destroy();
    escape();
    EXPECT_THAT(clicks, testing::ElementsAre("close", "back"));
}

} // namespace
} // namespace fc
