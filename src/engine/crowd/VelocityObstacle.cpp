#include "engine/crowd/VelocityObstacle.h"

#include <algorithm>
#include <optional>

namespace fc {
namespace {

constexpr float kParallel = 1e-5f;

/// The point of `edge`'s boundary nearest to `preferred` that the speed limit and the `earlier` planes allow.
std::optional<Vec2> NearestOnEdge(const HalfPlane& edge, std::span<const HalfPlane> earlier, Vec2 preferred,
                                  float maxSpeed)
{
    const float halfChordSquared = maxSpeed * maxSpeed - edge.offset * edge.offset;
    if (halfChordSquared < 0.0f)
        return std::nullopt;

    const Vec2 foot = edge.normal * edge.offset;
    const Vec2 along(-edge.normal.y, edge.normal.x);
    float high = std::sqrt(halfChordSquared);
    float low = -high;
    for (const HalfPlane& plane : earlier) {
        const float slope = glm::dot(plane.normal, along);
        const float violation = plane.Violation(foot);
        if (slope > kParallel)
            low = std::max(low, violation / slope);
        else if (slope < -kParallel)
            high = std::min(high, violation / slope);
        else if (violation > 0.0f)
            return std::nullopt;
    }
    if (low > high)
        return std::nullopt;
    return foot + along * std::clamp(glm::dot(preferred, along), low, high);
}

} // namespace

Vec2 NearestAllowedVelocity(std::span<const HalfPlane> planes, Vec2 preferred, float maxSpeed)
{
    // When one more plane rules out the best velocity so far, the new best lies on that plane's edge.
    Vec2 best = preferred;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        if (planes[i].Violation(best) <= 0.0f)
            continue;
        const std::optional<Vec2> onEdge = NearestOnEdge(planes[i], planes.first(i), preferred, maxSpeed);
        if (!onEdge)
            break;
        best = *onEdge;
    }
    return best;
}

} // namespace fc
