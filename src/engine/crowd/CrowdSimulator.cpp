#include "engine/crowd/CrowdSimulator.h"

#include "engine/crowd/VelocityObstacle.h"

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

/// Neighbours change slowly, so each step only every fourth agent looks for them again.
constexpr unsigned kStepsPerSearch = 4;
/// How far beyond its own edge an agent notices the centres of others.
constexpr float kSight = 3.0f;
/// A full list is searched again this much beyond its farthest member.
constexpr float kReachMargin = 1.15f;
/// Even an agent that has arrived looks this many seconds ahead.
constexpr float kShortestHorizon = 0.25f;
/// Overlapping agents part over this many seconds, rather than in one jump.
constexpr float kPartingTime = 0.1f;
constexpr float kTiny = 1e-4f;

Vec2 OnPlane(Vec3 position)
{
    return {position.x, position.z};
}

/// A direction for two agents on one spot to part along: opposite for the two, and different for each pair.
Vec2 PartingDirection(int agent, int other)
{
    constexpr float kGoldenAngle = 2.399963f;
    const float angle = kGoldenAngle * static_cast<float>(agent + other);
    return Vec2(std::cos(angle), std::sin(angle)) * (agent < other ? 1.0f : -1.0f);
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
    Body& body = m_bodies[agent];
    Steering& steering = m_steering[agent];
    body.position = steering.calculatedPoint = OnPlane(position);
    body.velocity = steering.calculatedVelocity = Vec2(0.0f);
    steering.elevation = position.y;
    m_neighbours[agent].reach = 0.0f;
}

void CrowdSimulator::SetTarget(int agent, Vec3 point, float desiredSpeed, float maxSpeed)
{
    Steering& steering = m_steering[agent];
    steering.target = OnPlane(point);
    steering.desiredSpeed = std::min(desiredSpeed, maxSpeed);
    steering.hasTarget = true;
    m_bodies[agent].maxSpeed = maxSpeed;
}

Vec3 CrowdSimulator::GetCalculatedTargetPoint(int agent) const
{
    const Steering& steering = m_steering[agent];
    return {steering.calculatedPoint.x, steering.elevation, steering.calculatedPoint.y};
}

float CrowdSimulator::GetCalculatedSpeed(int agent) const
{
    return glm::length(m_steering[agent].calculatedVelocity);
}

Vec3 CrowdSimulator::Advance(int agent, float deltaTime)
{
    Vec2& position = m_bodies[agent].position;
    const Vec2 way = m_steering[agent].calculatedPoint - position;
    const float distance = glm::length(way);
    const float stride = GetCalculatedSpeed(agent) * deltaTime;
    position += distance > stride ? way * (stride / distance) : way;
    return GetPosition(agent);
}

void CrowdSimulator::Step(float deltaTime)
{
    if (deltaTime <= 0.0f)
        return;

    FillGrid();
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

void CrowdSimulator::FillGrid()
{
    m_grid.Clear();
    for (int agent = 0; agent < AgentCount(); ++agent) {
        Body& body = m_bodies[agent];
        m_grid.Add({body.position, body.layer, agent});
        if (m_steering[agent].hasTarget)
            continue;
        body.maxSpeed = 0.0f;
        SetPosition(agent, GetPosition(agent));
    }
    m_grid.Sort();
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
    found.reach = std::min(sight, std::sqrt(bound) * kReachMargin + body.radius * 0.25f + kTiny);
}

void CrowdSimulator::Steer(int agent, float deltaTime)
{
    const Body& body = m_bodies[agent];
    Steering& steering = m_steering[agent];

    const Vec2 way = steering.target - body.position;
    const float distance = glm::length(way);
    const float speed = std::min(steering.desiredSpeed, distance / deltaTime);
    const Vec2 preferred = distance > kTiny ? way * (speed / distance) : Vec2(0.0f);

    // What lies beyond the goal is no obstacle: a soldier walks up to his foe instead of around him.
    const float arrival = speed > kTiny ? distance / speed : 0.0f;
    const float horizon = std::max({std::min(steering.timeHorizon, arrival), kShortestHorizon, deltaTime});
    const float partingTime = std::max(kPartingTime, deltaTime);

    std::array<HalfPlane, kMaxNeighbours> planes;
    std::size_t count = 0;
    const Neighbours& neighbours = m_neighbours[agent];
    for (int i = 0; i < neighbours.count; ++i) {
        const Body& other = m_bodies[neighbours.agents[i]];
        if (!(other.layer & body.collidesWith))
            continue;

        const Vec2 towards = other.position - body.position;
        const Vec2 closing = body.velocity - other.velocity;
        const float contact = body.radius + other.radius;
        HalfPlane change;
        if (glm::dot(towards, towards) > contact * contact) {
            change = EscapeCone(towards, closing, contact, 1.0f / horizon);
        } else {
            const float apart = glm::length(towards);
            const Vec2 away =
                apart > kTiny ? -towards / apart : PartingDirection(agent, neighbours.agents[i]);
            change = {away, (contact - apart) / partingTime - glm::dot(away, closing)};
        }
        const float otherSpeed = other.collidesWith & body.layer ? other.maxSpeed : 0.0f;
        const float share = body.maxSpeed / (body.maxSpeed + otherSpeed + kTiny);
        planes[count++] = {
            change.normal,
            std::min(glm::dot(change.normal, body.velocity) + change.offset * share, body.maxSpeed * 0.99f)};
    }

    const Vec2 velocity = NearestAllowedVelocity({planes.data(), count}, preferred, body.maxSpeed);
    steering.calculatedVelocity = velocity;
    steering.calculatedPoint = body.position + velocity * std::max(arrival, deltaTime);
}

} // namespace fc
