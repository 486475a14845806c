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

void TouchDragAlong::InitTranslation()
{
    const TouchFinger* finger = GetEngine().input.GetOnFingerDownFinger();
    if (!finger)
        return;

    m_fingerId = finger->id;
    m_grip = Vec3(0);
    Follow(*finger);
}

void TouchDragAlong::TakeHold(const TouchFinger* finger)
{
    m_fingerId.reset();
    if (const std::optional<Vec3> point = finger ? PointUnder(*finger) : std::nullopt) {
        m_fingerId = finger->id;
        m_grip = GetNode().WorldPosition() - *point;
    }
}

void TouchDragAlong::Follow(const TouchFinger& finger)
{
    if (const std::optional<Vec3> point = PointUnder(finger))
        GetNode().SetWorldPosition(plane->Confine(*point + m_grip));
}

std::optional<Vec3> TouchDragAlong::PointUnder(const TouchFinger& finger) const
{
    const Ref<Camera>& camera = GetNode().GetScene().mainCamera;
    return plane && camera ? plane->Under(*camera, finger.position) : std::nullopt;
}

} // namespace fc
