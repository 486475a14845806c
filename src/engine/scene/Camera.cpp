/*
 * Derives view and projection matrices from the node's world placement and converts between canvas
 * points and world space. HalfExtent is shared by the projection and both conversions, so that
 * they agree on what is visible.
 */
#include "engine/scene/Camera.h"

#include "engine/Engine.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace fc {

Mat4 Camera::ViewMatrix() const
{
    const Node& node = GetNode();
    // Moves the world by minus the position, then undoes the rotation. The node's scale is left
    // out.
    return glm::translate(glm::mat4_cast(glm::inverse(node.WorldRotation())), -node.WorldPosition());
}

Mat4 Camera::ProjectionMatrix(float aspect) const
{
    return glm::perspectiveLH_NO(2 * std::atan(HalfExtent(aspect).y), aspect, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    const Vec2 canvas = GetEngine().screen.CanvasSize();
    // Maps the canvas to -1..1 and then onto the plane one unit ahead; its middle gives (0, 0, 1).
    const Vec3 direction((point / canvas * 2.0f - 1.0f) * HalfExtent(canvas.x / canvas.y), 1);
    return {GetNode().WorldPosition(), GetNode().WorldRotation() * glm::normalize(direction)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    const Vec2 canvas = GetEngine().screen.CanvasSize();
    const Vec3 seen = ViewMatrix() * Vec4(world, 1);
    // The floor avoids dividing by zero or a negative depth; the returned z keeps its sign, so
    // callers can tell a point behind the camera.
    const Vec2 centered = Vec2(seen) / std::max(seen.z, 1e-3f) / HalfExtent(canvas.x / canvas.y);
    return {(centered + 1.0f) / 2.0f * canvas, seen.z};
}

// Half the width and height of the view, one unit in front of the camera.
Vec2 Camera::HalfExtent(float aspect) const
{
    constexpr float kReferenceAspect = Screen::kReferenceSize.x / Screen::kReferenceSize.y;
    // At half the reference aspect the height doubles, so height * aspect stays the same.
    const float height = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, kReferenceAspect / aspect);
    return {height * aspect, height};
}

} // namespace fc
