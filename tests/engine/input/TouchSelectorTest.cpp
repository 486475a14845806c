#include "engine/input/TouchSelector.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using testing::ElementsAre;

/// Two selectable cards: one left of x = 100, the other right of it. The finger hits a child of each.
class TouchSelectorTest : public EngineTest {
protected:
    TouchSelectorTest()
    {
        engine.scene.Root().Add<TouchSelector>();
        // The hit is a card's child, which has no TouchSelectable of its own, so the selector has
        // to find the one on the parent.
        engine.input.guiHitTest = [this](Vec2 point) {
            return (point.x < 100 ? left : right).GetNode().Children()[0];
        };
    }

    TouchSelectable& AddCard(const std::string& name)
    {
        Node& node = engine.scene.Root().AddChild();
        node.AddChild();
        auto& card = node.Add<TouchSelectable>();
        // The handler takes whatever arguments a signal passes, and copies the name because it
        // outlives this call.
        const auto note = [this, name](const char* what) {
            return [=, this](auto&&...) { events.push_back(name + what); };
        };
        card.Keep(card.selected.Connect(note(" selected")));
        card.Keep(card.selectSet.Connect(note(" held")));
        card.Keep(card.selectUp.Connect(note(" up")));
        card.Keep(card.deselected.Connect(note(" deselected")));
        return card;
    }

    void Tap(float x)
    {
        engine.input.QueueDown(0, {x, 0});
        engine.input.QueueUp(0, {x, 0});
        RunFrames(3);
    }

    std::vector<std::string> events;
    TouchSelectable& left = AddCard("left");
    TouchSelectable& right = AddCard("right");
};

TEST_F(TouchSelectorTest, OneWidgetStaysSelectedAndHearsEveryPress)
{
    Tap(50);
    Tap(50);
    Tap(150);
    right.GetNode().SetActive(false);

    // The second tap on the left card selects it again with no deselection in between.
    // Deactivating the right card deselects it without another touch or frame.
    EXPECT_THAT(events, ElementsAre("left selected", "left held", "left up", "left selected", "left held",
                                    "left up", "left deselected", "right selected", "right held", "right up",
                                    "right deselected"));
}

TEST_F(TouchSelectorTest, OnlyTheLastFingerToLiftDeselects)
{
    left.DeselectOnUp = true;
    // Finger 1 stays down while finger 0 taps, so the first lift must not deselect.
    engine.input.QueueDown(1, {50, 0});
    Tap(50);
    EXPECT_TRUE(left.IsSelected());

    engine.input.QueueUp(1, {50, 0});
    RunFrames();
    EXPECT_FALSE(left.IsSelected());
}

} // namespace
} // namespace fc
