/*
 * Plays by weighted dice: each action is drawn from a table, carried out through the player or its
 * touch input, and followed by a check of the army and a note of the state and the running views.
 * The choices all come from one seeded generator, so a seed repeats a run as long as the game
 * responds the same way. Points to touch are drawn from controls, board cells and the bare canvas,
 * with a count of uses that steers towards neglected controls.
 */
#include "drive/Monkey.h"

#include "core/services/IUserDataService.h"
#include "drive/Invariants.h"
#include "engine/base/Error.h"
#include "engine/mvvm/View.h"
#include "engine/ui/Canvas.h"

namespace fc {
namespace {

constexpr std::array kKeys{"Return", "Backspace", "Space", "A", "7"};
constexpr int kLongestAbsenceSeconds = 30 * 3600;

/// The buttons that lead to a fight and on from it.
constexpr std::array kWaysToWar{"StartWar",    "startBattle", "trialStartBattle", "match",
                                "boss",        "boss1Button", "boss2Button",      "boss3Button",
                                "googleLogin", "loginConfirm"};

/// Left to itself the monkey would pause and quit every fight within a second.
constexpr float kShareOfWatching = 0.85f;

// The view's path keeps controls of the same name in different views apart, so that each has its
// own count of uses.
std::string Identify(const Widget& control)
{
    const View* view = control.GetInParents<View>();
    return view ? view->Path() + "/" + control.name : control.name;
}

} // namespace

void Monkey::Play(int actions)
{
    // The check follows each action, so the number in the error is that of the action after which
    // the army was first found broken.
    for (int i = 1; i <= actions; ++i) {
        try {
            Act();
            CheckArmy(m_player);
        } catch (const std::exception& error) {
            throw Error("action {}, in the state {}: {}", i, m_player.Get("state"), error.what());
        }
        NoteWhereabouts();
    }
}

std::string Monkey::Itinerary() const
{
    std::vector<std::string> stops;
    for (const auto& [place, actions] : m_actionsAt)
        stops.push_back(fmt::format("{}:{}", place, actions));
    return fmt::to_string(fmt::join(stops, " "));
}

void Monkey::Act()
{
    // The shares add up to 1000, the span of the roll. A roll of 600 becomes 130 after the first
    // share, 30 after the second and -10 after the third, so it taps twice.
    static constexpr std::pair<int, void (Monkey::*)()> kActionsPerThousand[]{
        {470, &Monkey::TapControl},
        {100, &Monkey::TapAnywhere},
        {40, &Monkey::TapTwice},
        {50, &Monkey::TapWithTwoFingers},
        {90, &Monkey::Drag},
        {30, &Monkey::PressEscape},
        {10, &Monkey::PressKey},
        {33, &Monkey::TurnWheel},
        {135, &Monkey::Wait},
        {40, &Monkey::SeekAFight},
        {2, &Monkey::LeaveTheGameAWhile},
    };

    // The rest of the time a fight gets an ordinary roll, which may still turn out to be a wait.
    if (IsFighting() && m_random.Value() < kShareOfWatching)
        return Wait();

    int roll = m_random.Range(0, 1000);
    for (const auto& [share, action] : kActionsPerThousand) {
        roll -= share;
        if (roll < 0)
            return (this->*action)();
    }
}

bool Monkey::IsFighting() const
{
    // A paused fight has a time scale of 0 and does not count, so the monkey does not sit waiting
    // in front of the pause window.
    return m_player.IsOpen("UI/BattleHP") && m_player.GetEngine().clock.timeScale > 0;
}

void Monkey::NoteWhereabouts()
{
    // One action counts once for the state and once for each running view, so the numbers add up
    // to more than the actions played.
    ++m_actionsAt[m_player.Get("state")];
    for (const View* view : m_player.GetEngine().scene.Running<View>())
        ++m_actionsAt[view->Path()];
}

void Monkey::TapTwice()
{
    // Drawn once, so the second tap lands on the same spot even if the first has closed or moved
    // the control.
    const Vec2 point = AnyControl();
    m_player.Tap(point);
    m_player.Tap(point);
}

void Monkey::TapWithTwoFingers()
{
    TouchInput& input = m_player.GetEngine().input;
    const std::array points{AnyControl(), Anywhere()};
    // All four events are queued before a frame runs. Fingers 1 and 2 are not the player's own
    // finger 0, so this can also happen in the middle of a drag.
    input.QueueDown(1, points[0]);
    input.QueueDown(2, points[1]);
    input.QueueUp(1, points[0]);
    input.QueueUp(2, points[1]);
    m_player.Step(2);
}

void Monkey::Drag()
{
    m_player.Press(Anywhere());
    m_player.MoveTo(Anywhere());
    // 0 presses Escape and 1 or 2 bring in two more fingers, all while the dragging finger is
    // still down.
    const int interruption = m_random.Range(0, 10);
    if (interruption == 0)
        PressEscape();
    else if (interruption < 3)
        TapWithTwoFingers();
    m_player.Lift();
}

void Monkey::PressKey()
{
    m_player.Key(m_random.Pick(kKeys));
}

void Monkey::TurnWheel()
{
    const Vec2 point = AnyPoint();
    // No frame runs here; the turn stays queued until a later action steps the game.
    m_player.GetEngine().input.QueueWheel(point, m_random.Range(-20.0f, 20.0f));
}

void Monkey::Wait()
{
    m_player.Wait(m_random.Range(0.05f, 1.0f));
}

void Monkey::SeekAFight()
{
    for (int steps = m_random.Range(1, 6); steps > 0 && !IsFighting(); --steps) {
        std::vector<Vec2> ways;
        for (const char* button : kWaysToWar) {
            if (const std::optional<Vec2> point = m_player.TouchablePoint(button))
                ways.push_back(*point);
        }
        // Escape is the way back when none of the buttons can be touched. Looking for them has a
        // side effect: one that is visible but out of reach makes its list scroll, so a later
        // round may find it.
        ways.empty() ? PressEscape() : m_player.Tap(m_random.Pick(ways));
        Wait();
        if (m_player.IsOpen("UI/Match"))
            m_player.Wait(3);
    }
}

// As when the window is minimised. More often than not, midnight passes meanwhile.
void Monkey::LeaveTheGameAWhile()
{
    Engine& engine = m_player.GetEngine();
    engine.suspending.Emit();
    // The whole absence is a single step of the engine, past the player's own frame loop. The
    // ordinary frame at the end rethrows whatever went unhandled meanwhile.
    engine.Step(m_random.Range(1, kLongestAbsenceSeconds));
    engine.resuming.Emit();
    m_player.Step();
}

Vec2 Monkey::AnyControl()
{
    const Canvas& canvas = m_player.GetEngine().canvas;
    std::vector<Widget*> live = canvas.ActiveWidgets();
    std::erase_if(live, [](Widget* widget) {
        const auto* control = dynamic_cast<Control*>(widget);
        return !control || !control->IsUsable();
    });

    // The less used of two that take touches.
    Widget* chosen = nullptr;
    int* uses = nullptr;
    // Draws without repeats: the pick is swapped to the back, and the loop's pop_back drops it,
    // also after `continue`.
    for (int found = 0; found < 2 && !live.empty(); live.pop_back()) {
        std::swap(m_random.Pick(live), live.back());
        if (!canvas.TakesTouches(*live.back()))
            continue;
        ++found;
        // References into a std::map stay valid when entries are added, so `uses` can point at the
        // first count while the second is looked up.
        int& usesOfThis = m_usesOfControl[Identify(*live.back())];
        if (!chosen || usesOfThis < *uses) {
            chosen = live.back();
            uses = &usesOfThis;
        }
    }
    if (!chosen)
        return AnyPoint();

    ++*uses;
    return chosen->WorldRect().Center();
}

Vec2 Monkey::AnyCell()
{
    const SoldierDatas& army = m_player.GetEngine().services.Resolve<IUserDataService>().GetMySoldierData();
    // An empty army has nothing to pick from, and would break the draw below. Otherwise only a
    // roll of 0 takes a cell regardless of who stands there.
    const bool occupied = !army.empty() && m_random.Range(0, 3) > 0;
    const int cell = occupied ? m_random.Pick(army)->slot : m_random.Range(0, kBoardSlotCount);
    // The fallback point is drawn even when the cell is found, so the dice advance equally in both
    // cases.
    return m_player.Locate("cell:" + std::to_string(cell)).value_or(AnyPoint());
}

Vec2 Monkey::AnyPoint()
{
    return Vec2{m_random.Value(), m_random.Value()} * m_player.GetEngine().screen.CanvasSize();
}

Vec2 Monkey::Anywhere()
{
    switch (m_random.Range(0, 4)) {
    case 0: return AnyControl();
    case 1: return AnyPoint();
    default: return AnyCell();
    }
}

} // namespace fc
