#include "engine/render/Viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fc {

Viewpoint Viewpoint::LookAt(const Vec3& eye, const Vec3& target, float fieldOfView, float aspect)
{
    const float distance = glm::distance(eye, target);
    return {glm::lookAtLH(eye, target, Vec3(0.0f, 1.0f, 0.0f)),
            glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, distance * 0.05f, distance * 20.0f)};
}

bool Viewpoint::Sees(const Vec3& boxMin, const Vec3& boxMax) const
{
    const Mat4 rows = glm::transpose(projection * view);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const Vec3 innermost = glm::mix(boxMin, boxMax, glm::greaterThan(Vec3(plane), Vec3(0.0f)));
            if (glm::dot(plane, Vec4(innermost, 1.0f)) < 0.0f)
                return false;
        }
    }
    return true;
}

} // namespace fc
