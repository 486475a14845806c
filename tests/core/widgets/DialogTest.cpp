/*
 * Builds widgets from markup, drives them with taps, swipes, keys and passing frames, and checks
 * what they show and answer. The shared widgets are registered before a test builds its markup.
 * Several tests act in the middle of an opening or closing animation, so the short waits matter as
 * much as the long ones.
 */
#include "support/CanvasTest.h"

#include "core/widgets/SharedWidgets.h"
#include "core/widgets/UIRefInstance.h"
#include "engine/mvvm/WindowManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

#include <set>

namespace fc {
namespace {

class DialogTest : public CanvasTest {
protected:
    DialogTest() { RegisterSharedWidgets(engine.views); }
};

TEST_F(DialogTest, WindowAnswersOnlyWhileOpenAndLetsNothingThrough)
{
    int beneath = 0;
    int inside = 0;
    // Fills its layer, so a tap that got through the window anywhere would be counted.
    auto& below = dynamic_cast<Button&>(Build(R"(<BareButton fill="Both"/>)"));
    below.Keep(below.used.Connect([&] { ++beneath; }));

    auto& windows = engine.canvas.AddLayer("windows").Add<WindowManager>();
    const Ref<Window> window =
        windows.Load<Window>(Template(R"(<Dialog><Button name="ok" text="OK"/></Dialog>)"));
    Button& ok = window->Find<Button>("ok");
    window->Keep(ok.used.Connect([&] {
        ++inside;
        window->Dismiss();
    }));

    window->Show();
    // Four frames in, the window is still opening and must ignore the tap.
    RunFrames(4);
    Tap(Middle(ok));
    EXPECT_EQ(inside, 0);

    RunFor(0.5);
    EXPECT_EQ(windows.FindWindow(), window.Get());
    Tap({5, 5});
    Tap(Middle(ok));
    // The first tap dismisses the window; this one hits it while it leaves and must not count
    // again.
    Tap(Middle(ok));
    EXPECT_EQ(windows.FindWindow(), nullptr);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(beneath, 0);

    RunFor(0.5);
    // Once the closing is over the window is gone, the reference reads as empty, and the corner
    // tap reaches the button beneath.
    EXPECT_FALSE(window);
    Tap({5, 5});
    EXPECT_EQ(beneath, 1);
}

TEST_F(DialogTest, ViewShownWhileLeavingEndsVisibleAtFullSize)
{
    for (const auto* kind : {"Dialog", "Popup"}) {
        View& view = engine.views.Load<View>(Template(fmt::format(R"(<{} active="false"/>)", kind)), layer);
        view.Enter();
        RunFor(1);
        view.Exit();
        RunFrames(4);
        // Enters again while the exit is under way. A leftover of that exit would show as a
        // smaller scale, a lower alpha or a view that takes no touches.
        view.Enter();
        RunFor(1);
        EXPECT_TRUE(view.IsShown() && view.Root().interactable) << kind;
        EXPECT_EQ(view.Find("scaleRoot").scale, Vec3(1)) << kind;
        EXPECT_EQ(view.Root().alpha, 1) << kind;

        view.Exit();
        RunFor(1);
        EXPECT_FALSE(view.IsVisible()) << kind;
    }
}

TEST_F(DialogTest, KitControlsAnswerTouchesAndKeys)
{
    const Widget& form = Build(R"(<Column>
        <Toggle name="toggle" text="On"/><Slider name="slider"/><InputField name="input"/>
        <Dropdown name="choice" options="One|Two|Three"/>
      </Column>)");

    Tap(Middle(form.Find("toggle")));
    // One tap turns it off, so the toggle starts switched on.
    EXPECT_FALSE(form.Find<Toggle>("toggle").IsOn());

    auto& slider = form.Find<Slider>("slider");
    Tap(Middle(slider));
    EXPECT_NEAR(slider.Value(), 0.5, 0.01);
    // The drag ends far past the slider's end, and the value stops at 1.
    Swipe(Middle(slider), Middle(slider) + Vec2(500, 200));
    EXPECT_EQ(slider.Value(), 1);

    // Queued before the field is tapped, so it must not turn up in the text.
    engine.input.QueueText("unheard");
    Tap(Middle(form.Find("input")));
    engine.input.QueueText("a剑");
    // Removes the whole last character, though it takes three bytes in UTF-8, and leaves "a".
    engine.input.QueueKey("Backspace");
    RunFrames();
    EXPECT_EQ(form.Find<InputField>("input").GetText(), "a");

    Tap(Middle(form.Find("choice")));
    // The open list hangs under the canvas, not the form. Options count from 0, so this one is
    // "Three".
    Tap(Middle(engine.canvas.Find("option2")));
    EXPECT_EQ(form.Find<Dropdown>("choice").Value(), 2);
    EXPECT_TRUE(engine.canvas.Overlay().Children().empty());
}

TEST_F(DialogTest, RankIconsAndFlagsStayWithinTheirSets)
{
    const auto& references = layer.Add<UIRefInstance>();
    // 199 and 200 lie on either side of the first step; scores beyond the ends stay at tier 0 or
    // tier 20.
    for (const auto& [score, tier] : {std::pair{-250, 0}, {199, 0}, {200, 1}, {4'000'000, 20}})
        EXPECT_EQ(references.GetRankIcon(score).name, fmt::format("ranks/tier{}", tier));

    EXPECT_NE(references.GetCountryTex("PT"), nullptr);
    // Codes are case-sensitive, and a path to a picture elsewhere is not accepted as a code.
    for (const auto* unknown : {"", "XX", "pt", "../icons/coin"})
        EXPECT_EQ(references.GetCountryTex(unknown), nullptr) << unknown;
}

TEST_F(DialogTest, AFadeWaitsBeforeAndAfterAndLeavesFromTheAlphaItFinds)
{
    View& view = engine.views.Load<View>(Template(R"(<Group active="false">
        <RewardAnimation animationType="EnterAnimation" from="0.2" to="0.8" delay1="1" delay2="1"/>
        <RewardAnimation animationType="ExitAnimation" from="0" to="0" duration="1" ease="Linear"/></Group>)"),
                                         layer);
    view.Enter();
    RunFor(0.9);
    EXPECT_FLOAT_EQ(view.Root().alpha, 0.2f);
    RunFor(2.5);
    EXPECT_FLOAT_EQ(view.Root().alpha, 0.8f);
    // At 3.4 seconds the fade has arrived, but the second delay still holds back touches until
    // some time before 4.4.
    EXPECT_FALSE(view.Root().interactable);
    RunFor(1);
    EXPECT_TRUE(view.Root().interactable);

    view.Exit();
    RunFor(0.5);
    // The exit starts from the 0.8 it finds, not from its `from` of 0: halfway through a linear
    // second that gives 0.4.
    EXPECT_NEAR(view.Root().alpha, 0.4f, 0.05f);
}

TEST_F(DialogTest, AFlipBookGoesRoundByOnePictureAFrameAtMost)
{
    const auto& coin = dynamic_cast<Image&>(Build(R"(<TurningCoin speed="1000"/>)"));
    std::vector<const Sprite*> shown;
    // Six pictures make a round, so the seventh frame shows the first again. At this speed a book
    // that skipped pictures would miss some of the six.
    for (int frame = 0; frame < 7; ++frame) {
        shown.push_back(coin.sprite);
        RunFrames();
    }
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 6u);
    EXPECT_EQ(shown.back(), shown.front());
}

} // namespace
} // namespace fc
