#pragma once

#include "engine/base/Math.h"

#include <cmath>
#include <span>

namespace fc {

/// The velocities v with dot(normal, v) >= offset. The normal has length 1.
struct HalfPlane {
    Vec2 normal;
    float offset;

    /// How far outside a velocity lies; negative inside.
    float Violation(Vec2 velocity) const { return offset - glm::dot(normal, velocity); }
};

/// The changes of relative velocity after which two discs that are apart stay apart for 1 / `inverseHorizon`
/// seconds. `towards` leads from us to the other disc, `closing` is our velocity less the other's, and
/// `contact` the sum of the radii.
///
/// The closing velocities that collide form a cone around `towards`, its tip rounded off by the horizon. The
/// answer is the outside of the cone's tangent at the point nearest to `closing`.
inline HalfPlane EscapeCone(Vec2 towards, Vec2 closing, float contact, float inverseHorizon)
{
    const Vec2 fromTip = closing - towards * inverseHorizon;
    const float fromTipSquared = glm::dot(fromTip, fromTip);
    const float ahead = glm::dot(fromTip, towards);
    if (ahead < 0.0f && ahead * ahead > contact * contact * fromTipSquared) {
        const float length = std::sqrt(fromTipSquared);
        return {fromTip / length, contact * inverseHorizon - length};
    }

    const float distanceSquared = glm::dot(towards, towards);
    const float tangent = std::sqrt(distanceSquared - contact * contact);
    const Vec2 left(-towards.y, towards.x);
    const float side = glm::dot(left, closing) > 0.0f ? tangent : -tangent;
    const Vec2 normal = (left * side - towards * contact) / distanceSquared;
    return {normal, -glm::dot(normal, closing)};
}

/// The velocity nearest to `preferred` that lies in every half-plane and is no faster than `maxSpeed`.
///
/// In a crush there is none. The half-planes are then honoured in order for as long as they agree, so the
/// most urgent must come first.
Vec2 NearestAllowedVelocity(std::span<const HalfPlane> planes, Vec2 preferred, float maxSpeed);

} // namespace fc
