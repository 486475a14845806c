#pragma once

#include "engine/base/Math.h"

#include <array>
#include <optional>

namespace fc {

/// Chooses one agent's velocity among its neighbours, by reciprocal velocity obstacles.
///
/// Each neighbour rules out two half-planes of velocities. Its guard forbids walking into it in the next
/// frame; standing still satisfies every guard, so they always hold. Its courtesy avoids a collision seconds
/// ahead; in a crush the courtesies contradict each other, and those towards the last neighbours are dropped.
class VelocitySolver {
public:
    static constexpr int kCapacity = 12;

    struct Agent {
        Vec2 velocity;
        float maxSpeed;
        /// How many seconds ahead it avoids collisions.
        float horizon;
    };

    struct Neighbour {
        /// From the agent to the neighbour. Never zero.
        Vec2 towards;
        Vec2 velocity;
        /// The sum of the two radii.
        float contact;
        /// How fast it can get out of the agent's way; 0 if it will not.
        float yieldSpeed;
    };

    void Clear() { m_count = 0; }

    /// Nearest first, and at most kCapacity.
    void Add(const Neighbour& neighbour)
    {
        m_towards.Set(m_count, neighbour.towards);
        m_velocity.Set(m_count, neighbour.velocity);
        m_contact[m_count] = neighbour.contact;
        m_yieldSpeed[m_count] = neighbour.yieldSpeed;
        ++m_count;
    }

    /// The allowed velocity nearest to `preferred`.
    Vec2 Solve(const Agent& agent, Vec2 preferred, float deltaTime);

private:
    // One array a quantity, so that the compiler works on four neighbours at a time.
    using Floats = std::array<float, kCapacity>;

    struct Vectors {
        Floats x{};
        Floats y{};

        Vec2 operator[](int i) const { return {x[i], y[i]}; }
        void Set(int i, Vec2 value)
        {
            x[i] = value.x;
            y[i] = value.y;
        }
    };

    struct HalfPlanes {
        Vectors normal;
        Floats offset{};

        /// Honours the first `count` planes in order, for as long as they agree.
        Vec2 NearestInside(int count, Vec2 preferred, float maxSpeed) const;
        /// The best point on one plane's edge that the planes before it allow.
        std::optional<Vec2> NearestOnEdge(int edge, Vec2 preferred, float maxSpeed) const;
    };

    void FindLimits(Agent agent, float deltaTime);

    int m_count = 0;
    Vectors m_towards;
    Vectors m_velocity;
    Floats m_contact{};
    Floats m_yieldSpeed{};
    HalfPlanes m_guards;
    HalfPlanes m_courtesies;
};

} // namespace fc
