#pragma once

#include "engine/base/Element.h"

namespace fc {

/// An authored place in the world and the way it faces.
struct Pose {
    /// From the attributes `position` and, if there is one, `rotation` in degrees.
    static Pose Read(const Element& element)
    {
        return {element.Get<Vec3>("position"), FromEuler(element.Get("rotation", Vec3(0)))};
    }

    Vec3 Forward() const { return rotation * kForward; }

    Vec3 position{0};
    Quat rotation = kNoRotation;
};

} // namespace fc
