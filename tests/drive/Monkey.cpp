#include "drive/Monkey.h"

#include "engine/ui/Canvas.h"

namespace fc {

void Monkey::Play(int actions)
{
    for (int i = 0; i < actions; ++i)
        Act();
}

void Monkey::Act()
{
    const int roll = m_random.Range(0, 100);
    if (roll < 50)
        return m_player.Tap(AnyControl());
    if (roll < 62)
        return m_player.Tap(Anywhere());
    if (roll < 66)
        return TapWithTwoFingers();
    if (roll < 70)
        return m_player.Key("Escape");
    if (roll < 73)
        return m_player.GetEngine().input.QueueWheel(AnyPoint(), m_random.Range(-5.0f, 5.0f));
    if (roll < 90)
        return m_player.Wait(m_random.Range(0.05f, 1.0f));

    m_player.Press(Anywhere());
    m_player.MoveTo(Anywhere());
    if (roll < 92)
        m_player.Key("Escape");
    else if (roll < 93)
        TapWithTwoFingers();
    m_player.Lift();
}

void Monkey::TapWithTwoFingers()
{
    TouchInput& input = m_player.GetEngine().input;
    const std::array points{AnyControl(), Anywhere()};
    input.QueueDown(1, points[0]);
    input.QueueDown(2, points[1]);
    input.QueueUp(1, points[0]);
    input.QueueUp(2, points[1]);
    m_player.Step(2);
}

Vec2 Monkey::AnyControl()
{
    const Canvas& canvas = m_player.GetEngine().canvas;
    std::vector<Widget*> live = canvas.ActiveWidgets();
    std::erase_if(live, [](Widget* widget) { return !dynamic_cast<Control*>(widget); });
    while (!live.empty()) {
        std::swap(m_random.Pick(live), live.back());
        if (canvas.TakesTouches(*live.back()))
            return live.back()->WorldRect().Center();
        live.pop_back();
    }
    return AnyPoint();
}

// The armies of a young save stand in the front rows.
Vec2 Monkey::AnyCell()
{
    const int cell = m_random.Range(0, m_random.Range(0, 3) == 0 ? 49 : 14);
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
