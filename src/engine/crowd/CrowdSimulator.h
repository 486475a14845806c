#pragma once

#include "engine/base/Math.h"
#include "engine/crowd/NeighbourGrid.h"
#include "engine/crowd/VelocitySolver.h"

#include <array>
#include <cstdint>
#include <vector>

namespace fc {

/// What an agent is added with.
struct AgentSettings {
    /// x and z place it on the ground plane; y is its elevation, which avoidance ignores.
    Vec3 position{0.0f};
    float radius = 0.5f;
    std::uint32_t layer = 1;
    /// The layers it steers around. They need not steer around it in return.
    std::uint32_t collidesWith = ~0u;
    /// How many seconds ahead it looks for collisions.
    float agentTimeHorizon = 2.0f;
    /// At most CrowdSimulator::kMaxNeighbours.
    int maxNeighbours = 10;
};

/// Local avoidance for thousands of discs on the ground plane, by reciprocal velocity obstacles.
///
/// The simulator only advises. Each frame the owner of an agent calls SetTarget and Advance, and one Step
/// then works out every agent's next velocity. An agent that was given no target since the last Step
/// (stunned, dead) stands its ground, and the others walk around it.
class CrowdSimulator {
public:
    static constexpr int kMaxNeighbours = VelocitySolver::kCapacity;

    /// Returns the agent's index. They count up from 0, and hold until ClearAgents.
    int AddAgent(const AgentSettings& settings);
    void ClearAgents();
    int AgentCount() const { return static_cast<int>(m_bodies.size()); }

    void SetRadius(int agent, float radius) { m_bodies[agent].radius = radius; }
    void SetLayer(int agent, std::uint32_t layer) { m_bodies[agent].layer = layer; }

    Vec3 GetPosition(int agent) const;
    /// Puts the agent somewhere else at once, standing.
    void SetPosition(int agent, Vec3 position);

    /// Asks to go to `point` at `desiredSpeed`. The agent may go up to `maxSpeed` to get out of the way.
    void SetTarget(int agent, Vec3 point, float desiredSpeed, float maxSpeed);

    /// Moves the agent towards the point that the last Step found clear of the others, never past it. Returns
    /// where it then stands.
    Vec3 Advance(int agent, float deltaTime);

    /// Calculates a point and a speed for every agent. Allocates only when the crowd has grown.
    void Step(float deltaTime);

private:
    /// What the neighbours see of an agent.
    struct Body {
        Vec2 position{0.0f};
        Vec2 velocity{0.0f};
        float radius = 0.0f;
        /// 0 while it stands its ground.
        float maxSpeed = 0.0f;
        std::uint32_t layer = 0;
        std::uint32_t collidesWith = 0;
    };

    /// What only the agent itself needs.
    struct Steering {
        Vec2 target{0.0f};
        float desiredSpeed = 0.0f;
        float timeHorizon = 0.0f;
        float elevation = 0.0f;
        /// The way it goes around what holds it up: 1 left, -1 right, 0 while nothing does.
        float side = 0.0f;
        bool hasTarget = false;
        Vec2 calculatedPoint{0.0f};
        Vec2 calculatedVelocity{0.0f};
    };

    struct Neighbours {
        std::array<int, kMaxNeighbours> agents{};
        int count = 0;
        int limit = 0;
        /// How far the next search looks; 0 when the list must be made anew.
        float reach = 0.0f;
    };

    void TakeStock();
    void Halt(int agent);
    void FindNeighbours(int agent);
    void Steer(int agent, float deltaTime);
    void MeetNeighbours(int agent);

    std::vector<Body> m_bodies;
    std::vector<Steering> m_steering;
    std::vector<Neighbours> m_neighbours;
    NeighbourGrid m_grid;
    VelocitySolver m_solver;
    unsigned m_stepCount = 0;
};

} // namespace fc
