#pragma once

#include "engine/input/TouchInput.h"
#include "engine/scene/Camera.h"

namespace fc {

/// While it runs, fingers pan the camera over the field within bounds, and it springs back from their edges.
class WarDragCamera : public Component {
public:
    WarDragCamera(Node& node, const Camera& camera) : Component(node), m_camera(camera) {}

    /// Fingers that began on the interface do not pan, unless they are added here. They go when they lift.
    void AddFinger(const TouchFinger& finger) { m_addedFingers.push_back(finger.id); }
    void RemoveFinger(const TouchFinger& finger) { std::erase(m_addedFingers, finger.id); }
    void RemoveAllFingers() { m_addedFingers.clear(); }

    /// The way from a position within `margin` of the bounds to the nearest one that is not.
    Vec3 ComputeOverdragSpringBackVector(Vec3 camPos, Vec2 margin) const;

    /// At 1 the ground stays under the finger.
    float Sensitivity = 1;

    /// How quickly the camera catches up with the finger; negative for at once.
    float Dampening = -1;

    /// Where the camera may stand, as x and z.
    Vec2 boundaryMin{0};
    Vec2 boundaryMax{0};
    Vec2 camOverdragMargin2d{5, 5};
    float dragBackSpringFactor = 10;

private:
    void LateUpdate() override;
    void OnDisable() override;

    /// How far the fingers moved over the ground in this frame.
    Vec3 FingerMovement() const;

    const Camera& m_camera;
    Vec3 m_remainingDelta{0};
    std::vector<int> m_addedFingers;
    /// A finger is down anywhere on the screen.
    bool m_pressed = false;
};

} // namespace fc
