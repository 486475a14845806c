/*
 * Converts between Euler angles, quaternions and matrices, and tests rays against planes and
 * boxes. FromEuler and ToEuler share one order of turns, roll, then pitch, then yaw, and must
 * change together. Ray distances count in lengths of `direction`.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace fc {

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the element just past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));

    // Looking straight up or down, yaw and roll turn about the same axis.
    if (std::abs(m[2][1]) > 0.99999f)
        return glm::degrees(Vec3{pitch, std::atan2(-m[0][2], m[0][0]), 0});
    return glm::degrees(Vec3{pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
}

Quat LookRotation(Vec3 direction)
{
    // By half-angle identities, without trigonometry: every soldier and arrow asks for this in every frame.
    const auto [x, y, z] = std::array{direction.x, direction.y, direction.z};
    const float level = std::sqrt(x * x + z * z);
    // Half of angle a needs only the ratio of 1 + cos a to sin a, here level + z to x. Facing
    // backwards both near 0, so the other form serves: z = -1 gives (0, 0, 2, 0), a half turn.
    const Quat yaw = level == 0 ? kNoRotation : z >= 0 ? Quat(level + z, 0, x, 0) : Quat(x, 0, level - z, 0);
    const Quat pitch = y == 0 ? kNoRotation : Quat(glm::length(direction) + level, -y, 0, 0);
    // Neither factor has unit length until here. A zero direction gives no rotation.
    return glm::normalize(yaw * pitch);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    Mat4 matrix = rotation == kNoRotation ? Mat4(1) : glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

std::optional<float> Ray::HitPlane(Vec3 point, Vec3 normal) const
{
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < 1e-6f)
        return std::nullopt;

    const float distance = glm::dot(point - origin, normal) / approach;
    // A negative distance means the plane lies behind the origin.
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> Ray::HitBox(Vec3 center, Vec3 size) const
{
    // Starting at 0 ignores what lies behind; from inside the box the hit is at 0.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = center[axis] - size[axis] / 2 - origin[axis];
        const float high = low + size[axis];
        // Parallel to these two faces, the ray misses if outside them; otherwise this axis sets no
        // limit.
        if (direction[axis] == 0) {
            if (low > 0 || high < 0)
                return std::nullopt;
            continue;
        }
        enter = std::max(enter, std::min(low / direction[axis], high / direction[axis]));
        leave = std::min(leave, std::max(low / direction[axis], high / direction[axis]));
    }
    // The ray must be between the faces on all axes at once: spans 2 to 5 and 4 to 7 hit at 4, but
    // 2 to 3 and 4 to 7 miss.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace fc
