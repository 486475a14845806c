#include "engine/input/TouchInput.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace fc {

void TouchInput::Dispatch()
{
    if (!m_fingers.empty() && m_fingers.front().up)
        IsUI = true;
    m_fingers.remove_if([](const TouchFinger& finger) { return finger.up; });
    for (TouchFinger& finger : m_fingers)
        finger.lastPosition = finger.position;

    m_changedThisFrame.clear();
    while (!m_queue.empty()) {
        const auto event = m_queue.front();
        if (const Touch* touch = std::get_if<Touch>(&event); touch && MustWait(*touch))
            break;
        m_queue.pop_front();
        Log::Guarded([&] { std::visit([this](const auto& queued) { Handle(queued); }, event); });
    }

    for (TouchFinger& finger : m_fingers) {
        if (!finger.up)
            Log::Guarded([&] { fingerSet.Emit(finger); });
    }
}

// However quick a gesture is, the game sees it in order: a frame where the finger went down, a frame at
// the place it was last moved to, and a frame where it lifted.
bool TouchInput::MustWait(const Touch& touch)
{
    const TouchFinger* finger = FindFinger(touch.finger);
    if (!finger)
        return false;

    const bool changed = std::ranges::count(m_changedThisFrame, touch.finger) > 0;
    return changed || (touch.phase == Phase::Up && finger->position != finger->lastPosition);
}

void TouchInput::Handle(const Touch& touch)
{
    TouchFinger* finger = FindFinger(touch.finger);
    if (touch.phase == Phase::Down && !finger) {
        m_pointer = touch.point;
        m_changedThisFrame.push_back(touch.finger);
        m_fingers.push_back({touch.finger, touch.point, touch.point, touch.point, m_clock.RealTime(), false,
                             PointOverGui(touch.point)});
        return fingerDown.Emit(m_fingers.back());
    }
    if (!finger)
        return;

    m_pointer = finger->position = touch.point;
    if (touch.phase == Phase::Up) {
        m_changedThisFrame.push_back(touch.finger);
        finger->up = true;
        fingerUp.Emit(*finger);
    }
}

TouchFinger* TouchInput::FindFinger(int id)
{
    const auto found = std::ranges::find(m_fingers, id, &TouchFinger::id);
    return found == m_fingers.end() ? nullptr : &*found;
}

TouchFinger* TouchInput::HandOver(bool toInterface)
{
    // With no finger down, none would ever lift and switch the interface back on.
    TouchFinger* finger = FirstFinger();
    IsUI = toInterface || !finger;
    if (finger)
        finger->StartedOverGui = toInterface;
    return finger;
}

void TouchInput::SetOnFingerUp()
{
    if (TouchFinger* finger = FirstFinger())
        fingerUp.Emit(*finger);
}

} // namespace fc
