#pragma once

#include "engine/base/Math.h"

namespace fc {

class Camera;

/// A level plane that fingers drag things along.
struct TouchPlane {
    /// The point of the plane under a screen point, bounds or no bounds; none above the horizon.
    std::optional<Vec3> Under(const Camera& camera, Vec2 screenPoint) const;

    /// The nearest point that `bounds` allow; the point itself while `clamp` is off.
    Vec3 Confine(Vec3 point) const;

    Vec3 origin{0};

    /// Measured from `origin`: x across, y along the world's z.
    Rect bounds{};
    bool clamp = false;
};

} // namespace fc
