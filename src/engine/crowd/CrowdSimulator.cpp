#include "engine/crowd/CrowdSimulator.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace fc {
namespace {

/// Neighbours change slowly, so each step only every fourth agent looks for them again.
constexpr unsigned kStepsPerSearch = 4;
/// How far beyond its own edge an agent notices the centres of others.
constexpr float kSight = 3.0f;
/// After a search that filled the list, the next looks only this much beyond its farthest member.
constexpr float kReachMargin = 0.25f;
/// Even an agent that has arrived looks this many seconds ahead.
constexpr float kShortestHorizon = 0.25f;
/// Agents take about this many seconds to follow a change of mind, which keeps a crowd from trembling.
constexpr float kResponseTime = 0.1f;
/// The tangent of the angle by which an agent that is held up turns aside. Below 30 degrees it could not
/// leave the notch between two others; much above, a front spreads wider than the screen.
constexpr float kSidestep = 0.7f;
/// It takes a side once this part of its speed goes that way.
constexpr float kNoticeableSlide = 0.1f;
constexpr float kTiny = 1e-4f;

Vec2 OnPlane(Vec3 position)
{
    return {position.x, position.z};
}

Vec2 LeftOf(Vec2 direction)
{
    return {-direction.y, direction.x};
}

/// Agents on one spot act as if they stood on a tiny circle around it, so that each has a way out.
Vec2 PlaceOnSpot(int agent)
{
    constexpr float kGoldenAngle = 2.399963f;
    const float angle = kGoldenAngle * static_cast<float>(agent);
    return Vec2(std::cos(angle), std::sin(angle)) * kTiny;
}

/// Turns a heading aside, the more the agent is held up: this is what makes rear ranks flow around a front.
/// `progress` is its velocity as a part of the speed it wants. `side` follows the way it already slides.
Vec2 Sidestep(Vec2 heading, Vec2 progress, float& side)
{
    const Vec2 left = LeftOf(heading);
    if (const float slide = glm::dot(progress, left); std::abs(slide) > kNoticeableSlide)
        side = std::copysign(1.0f, slide);
    const float heldUp = std::clamp(1.0f - glm::dot(progress, heading), 0.0f, 1.0f);
    return glm::normalize(heading + left * (heldUp * side * kSidestep));
}

} // namespace

int CrowdSimulator::AddAgent(const AgentSettings& settings)
{
    const int agent = AgentCount();
    m_bodies.push_back(
        {.radius = settings.radius, .layer = settings.layer, .collidesWith = settings.collidesWith});
    m_steering.push_back({.timeHorizon = settings.agentTimeHorizon});
    m_neighbours.push_back({.limit = std::clamp(settings.maxNeighbours, 0, kMaxNeighbours)});
    m_grid.Reserve(m_bodies.capacity());
    SetPosition(agent, settings.position);
    return agent;
}

void CrowdSimulator::ClearAgents()
{
    m_bodies.clear();
    m_steering.clear();
    m_neighbours.clear();
    m_stepCount = 0;
}

Vec3 CrowdSimulator::GetPosition(int agent) const
{
    const Vec2 position = m_bodies[agent].position;
    return {position.x, m_steering[agent].elevation, position.y};
}

void CrowdSimulator::SetPosition(int agent, Vec3 position)
{
    m_bodies[agent].position = OnPlane(position);
    m_steering[agent].elevation = position.y;
    Halt(agent);
}

void CrowdSimulator::SetTarget(int agent, Vec3 point, float desiredSpeed, float maxSpeed)
{
    Steering& steering = m_steering[agent];
    steering.target = OnPlane(point);
    steering.desiredSpeed = std::min(desiredSpeed, maxSpeed);
    steering.hasTarget = true;
    m_bodies[agent].maxSpeed = maxSpeed;
}

Vec3 CrowdSimulator::Advance(int agent, float deltaTime)
{
    Vec2& position = m_bodies[agent].position;
    const Vec2 way = m_steering[agent].calculatedPoint - position;
    const float distance = glm::length(way);
    const float stride = glm::length(m_steering[agent].calculatedVelocity) * deltaTime;
    position += distance > stride ? way * (stride / distance) : way;
    return GetPosition(agent);
}

void CrowdSimulator::Step(float deltaTime)
{
    if (deltaTime <= 0.0f)
        return;

    TakeStock();
    for (int agent = 0; agent < AgentCount(); ++agent) {
        if (!m_steering[agent].hasTarget)
            continue;
        if (m_neighbours[agent].reach == 0.0f || (m_stepCount + agent) % kStepsPerSearch == 0)
            FindNeighbours(agent);
        Steer(agent, deltaTime);
    }

    // Only now, so that both agents of a pair have reasoned from the same velocities.
    for (int agent = 0; agent < AgentCount(); ++agent) {
        m_bodies[agent].velocity = m_steering[agent].calculatedVelocity;
        m_steering[agent].hasTarget = false;
    }
    ++m_stepCount;
}

// Notes where everyone is, and who stands his ground.
void CrowdSimulator::TakeStock()
{
    m_grid.Clear();
    for (int agent = 0; agent < AgentCount(); ++agent) {
        m_grid.Add({m_bodies[agent].position, m_bodies[agent].layer, agent});
        if (!m_steering[agent].hasTarget) {
            m_bodies[agent].maxSpeed = 0.0f;
            Halt(agent);
        }
    }
    m_grid.Sort();
}

void CrowdSimulator::Halt(int agent)
{
    m_bodies[agent].velocity = m_steering[agent].calculatedVelocity = Vec2(0.0f);
    m_steering[agent].calculatedPoint = m_bodies[agent].position;
    m_neighbours[agent].reach = 0.0f;
}

void CrowdSimulator::FindNeighbours(int agent)
{
    const Body& body = m_bodies[agent];
    Neighbours& found = m_neighbours[agent];
    if (found.limit == 0)
        return;

    const float sight = body.radius + kSight;
    const float reach = found.reach > 0.0f ? found.reach : sight;
    std::array<float, kMaxNeighbours> distances{};
    float bound = reach * reach;
    int count = 0;
    m_grid.ForEachNear(body.position, reach, [&](const NeighbourGrid::Entry& entry) {
        const Vec2 towards = entry.position - body.position;
        const float distance = glm::dot(towards, towards);
        if (!(distance < bound) || !(entry.layer & body.collidesWith) || entry.agent == agent)
            return;

        int slot = count < found.limit ? count++ : count - 1;
        for (; slot > 0 && distances[slot - 1] > distance; --slot) {
            distances[slot] = distances[slot - 1];
            found.agents[slot] = found.agents[slot - 1];
        }
        distances[slot] = distance;
        found.agents[slot] = entry.agent;
        if (count == found.limit)
            bound = distances[count - 1];
    });
    found.count = count;
    found.reach = std::min(sight, std::sqrt(bound) + kReachMargin);
}

void CrowdSimulator::Steer(int agent, float deltaTime)
{
    const Body& body = m_bodies[agent];
    Steering& steering = m_steering[agent];

    const Vec2 way = steering.target - body.position;
    const float distance = glm::length(way);
    const float speed = std::min(steering.desiredSpeed, distance / deltaTime);
    const bool isGoing = distance > kTiny && speed > kTiny;
    const Vec2 wish =
        isGoing ? Sidestep(way / distance, body.velocity / speed, steering.side) * speed : Vec2(0.0f);
    const Vec2 preferred = glm::mix(body.velocity, wish, std::min(1.0f, deltaTime / kResponseTime));

    // What lies beyond the goal is no obstacle: a soldier walks up to his foe instead of around him.
    const float arrival = std::max(isGoing ? distance / speed : 0.0f, deltaTime);
    const float horizon = std::max(std::min(steering.timeHorizon, arrival), kShortestHorizon);

    MeetNeighbours(agent);
    steering.calculatedVelocity =
        m_solver.Solve({body.velocity, body.maxSpeed, horizon}, preferred, deltaTime);
    steering.calculatedPoint = body.position + steering.calculatedVelocity * arrival;

    const Vec2 deflection = steering.calculatedVelocity - preferred;
    if (glm::dot(deflection, deflection) < kTiny * kTiny)
        steering.side = 0.0f;
    else if (steering.side == 0.0f)
        steering.side = glm::dot(deflection, LeftOf(way)) > 0.0f ? 1.0f : -1.0f;
}

void CrowdSimulator::MeetNeighbours(int agent)
{
    const Body body = m_bodies[agent];
    const Neighbours& neighbours = m_neighbours[agent];
    m_solver.Clear();
    for (const int index : std::span(neighbours.agents).first(neighbours.count)) {
        const Body& other = m_bodies[index];
        if (!(other.layer & body.collidesWith))
            continue;

        Vec2 towards = other.position - body.position;
        if (glm::dot(towards, towards) < kTiny * kTiny)
            towards = PlaceOnSpot(index) - PlaceOnSpot(agent);
        const float yieldSpeed = other.collidesWith & body.layer ? other.maxSpeed : 0.0f;
        m_solver.Add({towards, other.velocity, body.radius + other.radius, yieldSpeed});
    }
}

} // namespace fc
