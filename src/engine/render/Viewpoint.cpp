/*
 * Builds left-handed view and projection matrices, then takes six planes from their product to
 * test boxes against.
 */
#include "engine/render/Viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fc {

Viewpoint Viewpoint::LookAt(const Vec3& eye, const Vec3& target, float fieldOfView, float aspect)
{
    const float distance = glm::distance(eye, target);
    return {glm::lookAtLH(eye, target, Vec3(0.0f, 1.0f, 0.0f)),
            glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, distance * 0.05f, distance * 20.0f)};
}

Frustum::Frustum(const Viewpoint& viewpoint)
{
    // GLM indexes columns, so the transpose makes rows[i] a row. Clip space keeps -w <= x <= w,
    // hence w + x and w - x; likewise y and z.
    const Mat4 rows = glm::transpose(viewpoint.projection * viewpoint.view);
    m_planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Vec3& boxMin, const Vec3& boxMax) const
{
    for (const Vec4& plane : m_planes) {
        // Takes the corner farthest along the plane's normal: if that one is outside, the whole
        // box is.
        const float innermost = plane.x * (plane.x > 0.0f ? boxMax.x : boxMin.x) +
                                plane.y * (plane.y > 0.0f ? boxMax.y : boxMin.y) +
                                plane.z * (plane.z > 0.0f ? boxMax.z : boxMin.z);
        if (innermost + plane.w < 0.0f)
            return false;
    }
    return true;
}

} // namespace fc
