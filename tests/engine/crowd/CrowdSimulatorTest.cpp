/*
 * Moves agents through a CrowdSimulator frame by frame and checks how near they come to each other
 * and to their goals. Most tests fill a Field, whose Run sets targets, advances the agents, steps
 * the crowd and then records the closest approach. The lone agent is driven directly instead, to
 * measure its speed.
 */
#include "engine/crowd/CrowdSimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace fc {
namespace {

constexpr float kRadius = 0.5f;
constexpr float kSpeed = 3.0f;
/// The closest that a crush may bring two agents.
constexpr float kSqueezed = 2 * kRadius * 0.94f;

/// Agents that walk to their goals the way soldiers do, slowing down over the last stretch.
struct Field {
    // The goals and idle flags grow together with the crowd, because the number that AddAgent
    // returns is also used as the index into both.
    int Add(Vec3 from, Vec3 to, std::uint32_t layer = 1, std::uint32_t collidesWith = ~0u)
    {
        goals.push_back(to);
        idle.push_back(false);
        return crowd.AddAgent({.position = from,
                               .radius = kRadius,
                               .layer = layer,
                               .collidesWith = collidesWith,
                               .agentTimeHorizon = 10});
    }

    void Run(float seconds, float deltaTime = 1.0f / 30)
    {
        for (float time = 0; time < seconds; time += deltaTime) {
            for (int i = 0; i < crowd.AgentCount(); ++i) {
                if (idle[i])
                    continue;
                // The wanted speed is the remaining distance, capped at kSpeed: 8 units away asks
                // for 3, half a unit away asks for 0.5.
                crowd.SetTarget(i, goals[i], std::min(Remaining(i), kSpeed), kSpeed);
                crowd.Advance(i, deltaTime);
            }
            crowd.Step(deltaTime);
            // Measured after each step, so that a brief overlap counts even if the agents have
            // parted again by the end of the run.
            closestEver = std::min(closestEver, Closest());
        }
    }

    float Remaining(int agent) const { return glm::distance(crowd.GetPosition(agent), goals[agent]); }

    float Closest() const
    {
        float closest = std::numeric_limits<float>::max();
        for (int a = 0; a < crowd.AgentCount(); ++a)
            for (int b = 0; b < a; ++b)
                closest = std::min(closest, glm::distance(crowd.GetPosition(a), crowd.GetPosition(b)));
        return closest;
    }

    CrowdSimulator crowd;
    std::vector<Vec3> goals;
    std::vector<bool> idle;
    float closestEver = std::numeric_limits<float>::max();
};

TEST(CrowdSimulator, ALoneAgentKeepsItsSpeedLimitAndElevationAndStopsAtItsGoal)
{
    CrowdSimulator crowd;
    const int agent = crowd.AddAgent({.position = {0, 2, 0}});
    // The wanted speed of 100 is far above the limit, so maxSpeed alone decides the pace. The
    // target lies at height 0 while the agent starts at 2, and it must stay at 2.
    const auto walk = [&](int frames, float maxSpeed) {
        for (int frame = 0; frame < frames; ++frame) {
            crowd.SetTarget(agent, {0, 0, 10}, 100, maxSpeed);
            crowd.Step(0.05f);
            crowd.Advance(agent, 0.05f);
        }
    };
    const auto speedWithin = [&](float maxSpeed) {
        const Vec3 before = crowd.GetPosition(agent);
        walk(1, maxSpeed);
        return glm::distance(before, crowd.GetPosition(agent)) / 0.05f;
    };

    // Nineteen frames of 0.05 s at speed 3 cover at most 2.85 of the 10 units, so the goal is
    // still far off when the speed is measured.
    walk(19, kSpeed);
    EXPECT_NEAR(speedWithin(kSpeed), kSpeed, 0.01f);
    EXPECT_NEAR(speedWithin(0.2f), 0.2f, 0.001f);
    walk(100, kSpeed);
    EXPECT_LT(glm::distance(crowd.GetPosition(agent), Vec3(0, 2, 10)), 0.01f);
}

TEST(CrowdSimulator, BlocksMeetingExactlyHeadOnPassWithoutWalkingIntoEachOther)
{
    for (const float deltaTime : {1.0f / 60, 1.0f / 30, 0.1f}) {
        Field field;
        // Two blocks of twelve face each other in the same columns, with front rows at z = -4 and
        // z = 4, so nobody has a sideways offset that would settle which way to turn.
        for (const float side : {-1.0f, 1.0f})
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 4; ++column)
                    field.Add(Vec3(column * 1.2f, 0, side * (4 + row * 1.2f)),
                              Vec3(column * 1.2f, 0, -side * 100));

        field.Run(20, deltaTime);

        EXPECT_GE(field.closestEver, kSqueezed) << deltaTime;
        // They start 104 to 106.4 units from their goals, so having less than 95 left means that
        // they have got past the other block's starting front.
        for (int i = 0; i < field.crowd.AgentCount(); ++i)
            EXPECT_LT(field.Remaining(i), 95) << deltaTime;
    }
}

TEST(CrowdSimulator, ACrowdAfterOnePointDoesNotPileUp)
{
    Field field;
    for (int i = 0; i < 49; ++i)
        field.Add(Vec3(i % 7, 0, i / 7) * 1.5f, {4, 0, 14});

    field.Run(8);

    EXPECT_GE(field.closestEver, kSqueezed);
    // Forty-nine bodies cannot stand on one point, so ending up within 7 units of it is enough.
    for (int i = 0; i < field.crowd.AgentCount(); ++i)
        EXPECT_LT(field.Remaining(i), 7);
}

TEST(CrowdSimulator, ThoseGivenNoTargetStandAndAreWalkedAround)
{
    Field field;
    const int walker = field.Add({0, 0, -5}, {0, 0, 5});
    // Five agents of width 1 stand 1 unit apart, which leaves no gap on the walker's straight
    // line.
    for (int i = -2; i <= 2; ++i)
        field.idle[field.Add(Vec3(i, 0, 0), Vec3(i, 0, 0))] = true;

    field.Run(15);

    EXPECT_LT(field.Remaining(walker), 0.1f);
    EXPECT_GE(field.closestEver, kSqueezed);
}

TEST(CrowdSimulator, LayersDecideWhoGivesWay)
{
    Field field;
    // The rider's mask holds only its own layer 2, while the footman's includes the rider's. Only
    // the footman gives way, and the rider's x stays exactly 0.
    const int rider = field.Add({0, 0, -10}, {0, 0, 10}, 2, 2);
    const int footman = field.Add({0, 0, 0}, {0, 0, 0}, 1, 1 | 2);
    field.Run(10);
    EXPECT_EQ(field.crowd.GetPosition(rider).x, 0);
    EXPECT_LT(field.Remaining(rider), 0.1f);
    EXPECT_GE(field.closestEver, kSqueezed);

    // Nobody avoids the layer of the fallen.
    field.crowd.SetLayer(rider, 4);
    // The mask 1 | 2 shares no bit with layer 4, so the footman can walk right onto the rider's
    // spot.
    field.goals[footman] = field.goals[rider];
    field.Run(10);
    EXPECT_LT(field.Closest(), 0.1f);
}

TEST(CrowdSimulator, AgentsPutOnOneSpotPart)
{
    Field field;
    for (int i = 0; i < 6; ++i)
        field.Add({1, 0, 1}, {1, 0, 1});
    // A straggler far away must not blow up the grid.
    field.Add({1e7f, 0, 1e7f}, {0, 0, 0});

    field.Run(4);

    // The six start at distance 0, which closestEver would remember, so only the final distances
    // are checked.
    EXPECT_GE(field.Closest(), kSqueezed * 0.9f);
    for (int i = 0; i < 6; ++i)
        EXPECT_LT(field.Remaining(i), 3);
}

} // namespace
} // namespace fc
