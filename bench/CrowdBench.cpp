#include "Measurement.h"

#include "engine/crowd/CrowdSimulator.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc {
namespace {

constexpr float kSpacing = 0.8f;
constexpr float kGapBetweenFronts = 4.0f;
constexpr float kRadius = 0.3f;
constexpr float kSpeed = 3.0f;
constexpr float kTimeHorizon = 2.0f;
constexpr int kNeighbours = 10;
constexpr int kSteps = 600;
constexpr float kDeltaTime = 1.0f / 60.0f;
/// Farther than anyone gets.
constexpr float kMarchLength = 1000.0f;

struct Marcher {
    Vec3 start;
    Vec3 heading;
};

void AddBlock(std::vector<Marcher>& marchers, int count, Vec3 heading)
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
        const float across =
            (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2) * kSpacing;
        const int row = i / columns;
        const float back = kGapBetweenFronts / 2 + static_cast<float>(row) * kSpacing;
        marchers.push_back({Vec3(across, 0.0f, 0.0f) - heading * back, heading});
    }
}

float MinDistance(std::vector<Vec3> positions)
{
    std::ranges::sort(positions, {}, [](Vec3 position) { return position.z; });
    float nearest = std::numeric_limits<float>::infinity();
    for (auto a = positions.begin(); a != positions.end(); ++a)
        for (auto b = a + 1; b != positions.end() && b->z - a->z < nearest; ++b)
            nearest = std::min(nearest, glm::distance(*a, *b));
    return nearest;
}

void MarchBlocksThroughEachOther(int agents)
{
    std::vector<Marcher> marchers;
    AddBlock(marchers, agents / 2, Vec3(0.0f, 0.0f, 1.0f));
    AddBlock(marchers, agents - agents / 2, Vec3(0.0f, 0.0f, -1.0f));

    CrowdSimulator crowd;
    for (const Marcher& marcher : marchers)
        crowd.AddAgent({.position = marcher.start,
                        .radius = kRadius,
                        .agentTimeHorizon = kTimeHorizon,
                        .maxNeighbours = kNeighbours});

    std::vector<Vec3> positions(agents);
    FrameCosts costs;
    for (int step = 0; step < kSteps; ++step) {
        costs.Measure([&] {
            for (int i = 0; i < agents; ++i)
                crowd.SetTarget(i, marchers[i].start + marchers[i].heading * kMarchLength, kSpeed, kSpeed);
            crowd.Step(kDeltaTime);
            for (int i = 0; i < agents; ++i)
                positions[i] = crowd.Advance(i, kDeltaTime);
        });
    }

    double advance = 0.0;
    for (int i = 0; i < agents; ++i)
        advance += glm::dot(positions[i] - marchers[i].start, marchers[i].heading);
    fmt::print("median_ms={:.3f} p99_ms={:.3f} mean_advance={:.2f} min_distance={:.3f}\n",
               costs.milliseconds.Median(), costs.milliseconds.P99(), advance / agents,
               MinDistance(positions));
}

const Measurement kCrowd("crowd", "Two square blocks of agents march through each other",
                         [](CLI::App& command) {
                             CLI::Option* agents = command.add_option("N", "Agents in both blocks together");
                             agents->required()->check(CLI::Range(2, 1'000'000));
                             command.callback([agents] { MarchBlocksThroughEachOther(agents->as<int>()); });
                         });

} // namespace
} // namespace fc
