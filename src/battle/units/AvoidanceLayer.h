#pragma once

#include <cstdint>

/// The layers of the crowd simulator, as bits.
namespace fc::AvoidanceLayer {

constexpr std::uint32_t DefaultAgent = 1;
constexpr std::uint32_t DefaultObstacle = 2;
/// Charging cavalry, which rides through the foot soldiers while they step aside.
constexpr std::uint32_t QiBingAgent = 1024;
/// In nobody's mask.
constexpr std::uint32_t DeadAgent = 2048;

} // namespace fc::AvoidanceLayer
