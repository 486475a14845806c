#pragma once

#include "engine/input/TouchPlane.h"
#include "engine/input/TouchSelectable.h"

namespace fc {

/// While it runs, moves its node along a plane with the finger that last took hold of `selectable`.
class TouchDragAlong : public Component {
public:
    TouchDragAlong(Node& node, TouchSelectable& selectable);

    /// Takes the first finger from the interface and puts the node right under it.
    void InitTranslation();

    /// Must outlive the component.
    const TouchPlane* plane = nullptr;

private:
    void TakeHold(const TouchFinger* finger);
    void Follow(const TouchFinger& finger);
    std::optional<Vec3> PointUnder(const TouchFinger& finger) const;

    std::optional<int> m_fingerId;
    std::optional<Vec3> m_takenAt;

    /// From the point under the finger to the node, so that the node does not jump when it is taken.
    Vec3 m_grip{0};
};

} // namespace fc
