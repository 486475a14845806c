/*
 * Turns finger movement over the ground into camera movement, once a frame. New movement joins a
 * remainder that is paid out at once or gradually, the result is held within the bounds, and with
 * no finger down the camera drifts back out of the margin.
 */
#include "battle/camera/WarDragCamera.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/TouchPlane.h"

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

Vec3 Clamped(Vec3 position, Vec2 min, Vec2 max)
{
    const Vec2 inside = glm::clamp(Vec2(position.x, position.z), min, max);
    return {inside.x, position.y, inside.y};
}

} // namespace

Vec3 WarDragCamera::ComputeOverdragSpringBackVector(Vec3 camPos, Vec2 margin) const
{
    // With bounds from -20 to 25 and a margin of 5, a camera at x = -18 gets +3, and one between
    // -15 and 20 gets 0.
    return Clamped(camPos, boundaryMin + margin, boundaryMax - margin) - camPos;
}

void WarDragCamera::LateUpdate()
{
    const Clock& clock = GetClock();
    // Subtracted because the camera moves against the finger to keep the ground under it.
    m_remainingDelta -= FingerMovement() * Sensitivity;
    // With a dampening of 10 and a frame of 0.1 seconds, about 63 percent of the remainder is paid
    // out.
    const Vec3 step = m_remainingDelta * (Dampening < 0 ? 1 : 1 - std::exp(-Dampening * clock.DeltaTime()));
    m_remainingDelta -= step;

    bool pressed = false;
    for (const TouchFinger& finger : GetEngine().input.Fingers()) {
        pressed |= !finger.up;
        if (finger.up)
            RemoveFinger(finger);
    }
    if (std::exchange(m_pressed, pressed) != pressed)
        Log::Debug("{}", pressed ? "*** OnFingerDown ***" : "*** OnFingerUp ***");

    Vec3& position = GetNode().position;
    position = Clamped(position + step, boundaryMin, boundaryMax);
    // Counts fingers on the interface too, so they also hold off the spring.
    if (m_pressed)
        return;

    // A long frame takes the camera to the edge of the margin, never beyond it.
    const float spring = std::min(clock.RealDeltaTime() * dragBackSpringFactor, 1.0f);
    position += ComputeOverdragSpringBackVector(position, camOverdragMargin2d) * spring;
}

void WarDragCamera::OnDisable()
{
    // Otherwise the unpaid remainder would move the camera when it is next enabled.
    m_remainingDelta = Vec3(0);
    RemoveAllFingers();
}

Vec3 WarDragCamera::FingerMovement() const
{
    Vec2 from(0);
    Vec2 to(0);
    float count = 0;
    for (const TouchFinger& finger : GetEngine().input.Fingers()) {
        if (finger.StartedOverGui && std::ranges::count(m_addedFingers, finger.id) == 0)
            continue;
        // Both sums cover the same fingers, so one that joins or lifts does not make the average
        // jump.
        from += finger.lastPosition;
        to += finger.position;
        ++count;
    }
    if (count == 0)
        return Vec3(0);

    const TouchPlane ground;
    const std::optional<Vec3> start = ground.Under(m_camera, from / count);
    const std::optional<Vec3> end = ground.Under(m_camera, to / count);
    return start && end ? *end - *start : Vec3(0);
}

} // namespace fc
