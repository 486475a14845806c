#pragma once

#include "engine/base/Math.h"

namespace fc {

/// Where a picture is taken from.
struct Viewpoint {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};

    /// `fieldOfView` is vertical, in degrees; `aspect` is width over height.
    static Viewpoint LookAt(const Vec3& eye, const Vec3& target, float fieldOfView, float aspect);

    /// The eye's own axes and position in the world, as the columns of a transform.
    Mat4 Pose() const { return glm::inverse(view); }

    /// False only when no part of the box can be in the picture.
    bool Sees(const Vec3& boxMin, const Vec3& boxMax) const;
};

} // namespace fc
