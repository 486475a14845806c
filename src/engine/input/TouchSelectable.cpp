/*
 * Tracks which fingers hold a node and passes on their movement and release. `Select` adds a
 * finger, the input's signals drive the rest, and the last finger to lift may deselect.
 */
#include "engine/input/TouchSelectable.h"

#include "engine/Engine.h"

#include <algorithm>

namespace fc {

TouchSelectable::TouchSelectable(Node& node) : Component(node)
{
    TouchInput& input = GetEngine().input;
    Keep(input.fingerSet.Connect([this](TouchFinger& finger) { HandleFingerSet(finger); }));
    Keep(input.fingerUp.Connect([this](TouchFinger& finger) { HandleFingerUp(finger); }));
}

void TouchSelectable::Select(TouchFinger* finger)
{
    m_selected = true;
    // A null or lifted finger still selects the node, but nothing is tracked for it.
    if (finger && !finger->up && std::ranges::count(m_fingerIds, finger->id) == 0)
        m_fingerIds.push_back(finger->id);
    selected.Emit(finger);
}

void TouchSelectable::Deselect()
{
    m_fingerIds.clear();
    // Cleared before emitting, so a listener that calls `Deselect` again causes no second signal.
    if (std::exchange(m_selected, false))
        deselected.Emit();
}

void TouchSelectable::HandleFingerSet(TouchFinger& finger)
{
    if (std::ranges::count(m_fingerIds, finger.id) > 0)
        selectSet.Emit(finger);
}

void TouchSelectable::HandleFingerUp(TouchFinger& finger)
{
    if (std::erase(m_fingerIds, finger.id) == 0)
        return;

    if (m_fingerIds.empty() && (DeselectOnUp || (DeselectOnMoveUp && haveMoved)))
        Deselect();
    else
        selectUp.Emit(finger);
}

} // namespace fc
