#include "engine/crowd/VelocitySolver.h"

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

/// Overlapping agents part over this many seconds, rather than in one jump.
constexpr float kPartingTime = 0.3f;
/// No crush brings two agents closer than this part of the sum of their radii...
constexpr float kTightestSqueeze = 0.95f;
/// ...as long as the next frame is no longer than this, or than the last.
constexpr float kGuardTime = 1.0f / 30.0f;
/// A neighbour can ask for almost all of an agent's speed; all of it would leave one velocity to choose from.
constexpr float kGreatestEffort = 0.99f;
constexpr float kTiny = 1e-5f;

/// The velocities v with dot(normal, v) >= offset. The normal has length 1.
struct HalfPlane {
    Vec2 normal;
    float offset;
};

/// Both sides are worked out and one is kept, because a branch would stop the compiler from working on four
/// neighbours at a time.
inline HalfPlane Either(bool first, HalfPlane a, HalfPlane b)
{
    return {{first ? a.normal.x : b.normal.x, first ? a.normal.y : b.normal.y}, first ? a.offset : b.offset};
}

/// The changes of `closing`, our velocity less the other's, after which two discs that are apart stay apart
/// for 1 / `inverseHorizon` seconds.
///
/// The closing velocities that collide form a cone around `towards`, its tip rounded off by the horizon. The
/// answer is the outside of the cone's tangent at the point nearest to `closing`.
inline HalfPlane EscapeCone(Vec2 towards, Vec2 closing, float contact, float inverseHorizon)
{
    const Vec2 fromTip = closing - towards * inverseHorizon;
    const float tipDistance = glm::length(fromTip) + kTiny;
    const HalfPlane byTip{fromTip / tipDistance, contact * inverseHorizon - tipDistance};

    const float distanceSquared = glm::dot(towards, towards);
    const float tangent = std::sqrt(std::abs(distanceSquared - contact * contact));
    const Vec2 left(-towards.y, towards.x);
    const float side = glm::dot(left, closing) > 0.0f ? tangent : -tangent;
    const Vec2 normal = (left * side - towards * contact) / distanceSquared;
    const HalfPlane bySide{normal, -glm::dot(normal, closing)};

    return Either(glm::dot(byTip.normal, towards) < -contact, byTip, bySide);
}

} // namespace

Vec2 VelocitySolver::Solve(const Agent& agent, Vec2 preferred, float deltaTime)
{
    if (const float speed = glm::length(preferred); speed > agent.maxSpeed)
        preferred *= agent.maxSpeed / speed;

    FindLimits(agent, deltaTime);
    const Vec2 courteous = m_courtesies.NearestInside(m_count, preferred, agent.maxSpeed);
    return m_guards.NearestInside(m_count, courteous, agent.maxSpeed);
}

void VelocitySolver::FindLimits(Agent agent, float deltaTime)
{
    const float inverseHorizon = 1.0f / agent.horizon;
    const float inverseGuardTime = 1.0f / std::max(kGuardTime, deltaTime);
    const float greatestEffort = agent.maxSpeed * kGreatestEffort;

    // Whole groups of four; what comes of the unused places is never read.
    const int places = (m_count + 3) / 4 * 4;
    for (int i = 0; i < places; ++i) {
        const Vec2 towards = m_towards[i];
        const Vec2 closing = agent.velocity - m_velocity[i];
        const float contact = m_contact[i];
        const float apart = glm::length(towards);
        const Vec2 away = towards / -apart;
        // The nimbler of the two gives way more.
        const float share = agent.maxSpeed / (agent.maxSpeed + m_yieldSpeed[i] + kTiny);

        const HalfPlane parting{away, (contact - apart) / kPartingTime - glm::dot(away, closing)};
        const HalfPlane change =
            Either(apart > contact, EscapeCone(towards, closing, contact, inverseHorizon), parting);
        m_courtesies.normal.Set(i, change.normal);
        m_courtesies.offset[i] =
            glm::min(glm::dot(change.normal, agent.velocity) + change.offset * share, greatestEffort);

        // The two split the speed at which they may close. One who follows the other gets more of it.
        const float room = glm::max(apart - contact * kTightestSqueeze, 0.0f) * inverseGuardTime;
        const float following = -glm::dot(away, agent.velocity + m_velocity[i]);
        const float split = glm::clamp(room * share + following, 0.0f, room);
        m_guards.normal.Set(i, away);
        m_guards.offset[i] = -(m_yieldSpeed[i] > 0.0f ? split : room) - kTiny;
    }
}

Vec2 VelocitySolver::HalfPlanes::NearestInside(int count, Vec2 preferred, float maxSpeed) const
{
    // When one more plane rules out the best velocity so far, the new best lies on that plane's edge.
    Vec2 best = preferred;
    for (int i = 0; i < count; ++i) {
        if (glm::dot(normal[i], best) >= offset[i])
            continue;
        const std::optional<Vec2> onEdge = NearestOnEdge(i, preferred, maxSpeed);
        if (!onEdge)
            break;
        best = *onEdge;
    }
    return best;
}

std::optional<Vec2> VelocitySolver::HalfPlanes::NearestOnEdge(int edge, Vec2 preferred, float maxSpeed) const
{
    const float halfChordSquared = maxSpeed * maxSpeed - offset[edge] * offset[edge];
    if (halfChordSquared < 0.0f)
        return std::nullopt;

    const Vec2 foot = normal[edge] * offset[edge];
    const Vec2 along(-normal.y[edge], normal.x[edge]);
    float high = std::sqrt(halfChordSquared);
    float low = -high;
    for (int i = 0; i < edge; ++i) {
        const float slope = glm::dot(normal[i], along);
        const float outside = offset[i] - glm::dot(normal[i], foot);
        if (slope > kTiny)
            low = std::max(low, outside / slope);
        else if (slope < -kTiny)
            high = std::min(high, outside / slope);
        else if (outside > 0.0f)
            return std::nullopt;
    }
    if (low > high)
        return std::nullopt;
    return foot + along * std::clamp(glm::dot(preferred, along), low, high);
}

} // namespace fc
