/*
 * Drags a node with a finger by projecting the finger onto a plane. The selectable's `selected`
 * signal records the finger and the grip, and each later `selectSet` from that finger moves the
 * node while the component runs.
 */
#include "engine/input/TouchDragAlong.h"

#include "engine/Engine.h"
#include "engine/scene/Camera.h"

namespace fc {

TouchDragAlong::TouchDragAlong(Node& node, TouchSelectable& selectable) : Component(node)
{
    Keep(selectable.selected.Connect([this](const TouchFinger* finger) { TakeHold(finger); }));
    Keep(selectable.selectSet.Connect([this](const TouchFinger& finger) {
        if (IsRunning() && finger.id == m_fingerId)
            Follow(finger);
    }));
}

// Zero grip centres the node on the finger, and without `m_takenAt` the bounds hold strictly.
// Later movement still comes through the selectable, so the finger must be selected there too.
void TouchDragAlong::InitTranslation()
{
    const TouchFinger* finger = GetEngine().input.GetOnFingerDownFinger();
    if (!finger)
        return;

    m_fingerId = finger->id;
    m_grip = Vec3(0);
    m_takenAt.reset();
    Follow(*finger);
}

void TouchDragAlong::TakeHold(const TouchFinger* finger)
{
    m_fingerId.reset();
    if (const std::optional<Vec3> point = finger ? PointUnder(*finger) : std::nullopt) {
        m_fingerId = finger->id;
        m_takenAt = GetNode().WorldPosition();
        m_grip = *m_takenAt - *point;
    }
}

void TouchDragAlong::Follow(const TouchFinger& finger)
{
    const std::optional<Vec3> point = PointUnder(finger);
    if (!point)
        return;

    // A node that was taken outside the bounds may stay that far out, so that a mere tap does not move it.
    const Vec3 wanted = *point + m_grip;
    // With bounds ending at x = 5 and a node taken at 7, the range is 5 to 7: a wanted 7 stays,
    // and 8 becomes 7.
    const Vec3 confined = plane->Confine(wanted);
    const Vec3 allowed = m_takenAt.value_or(confined);
    GetNode().SetWorldPosition(glm::clamp(wanted, glm::min(confined, allowed), glm::max(confined, allowed)));
}

std::optional<Vec3> TouchDragAlong::PointUnder(const TouchFinger& finger) const
{
    const Ref<Camera>& camera = GetNode().GetScene().mainCamera;
    return plane && camera ? plane->Under(*camera, finger.position) : std::nullopt;
}

} // namespace fc
