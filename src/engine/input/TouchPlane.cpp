/*
 * Projects screen points onto a level plane and confines points to a rectangle on it.
 */
#include "engine/input/TouchPlane.h"

#include "engine/scene/Camera.h"

namespace fc {

std::optional<Vec3> TouchPlane::Under(const Camera& camera, Vec2 screenPoint) const
{
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const std::optional<float> distance = ray.HitPlane(origin, kUp);
    if (!distance)
        return std::nullopt;

    const Vec3 hit = ray.At(*distance);
    // Takes the height from `origin`, so rounding along the ray cannot lift the point off the
    // plane.
    return Vec3(hit.x, origin.y, hit.z);
}

Vec3 TouchPlane::Confine(Vec3 point) const
{
    if (!clamp)
        return point;

    const Vec2 inside = glm::clamp(Vec2(point.x - origin.x, point.z - origin.z), bounds.min, bounds.max);
    return origin + Vec3(inside.x, 0, inside.y);
}

} // namespace fc
