#pragma once

#include "engine/base/Math.h"

#include <array>

namespace fc {

/// Where a picture is taken from.
struct Viewpoint {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    /// About how many triangles the machine can spare for finer detail than a picture needs.
    int triangleBudget = 0;

    /// `fieldOfView` is vertical, in degrees; `aspect` is width over height.
    static Viewpoint LookAt(const Vec3& eye, const Vec3& target, float fieldOfView, float aspect);

    /// The eye's own axes and position in the world, as the columns of a transform.
    Mat4 Pose() const { return glm::inverse(view); }
};

/// The space that a viewpoint takes in.
class Frustum {
public:
    explicit Frustum(const Viewpoint& viewpoint);

    /// False only when no part of the box can be in the picture.
    bool Touches(const Vec3& boxMin, const Vec3& boxMax) const;

private:
    std::array<Vec4, 6> m_planes;
};

} // namespace fc
