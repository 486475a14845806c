#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace fc {

/// The key=value pairs of a run's last line.
using Figures = std::map<std::string, double, std::less<>>;

Figures ReadFigures(const std::string& line);

/// Prints, for each aim of the balance that any run reports, the median of the runs and the worst of them
/// with its seed, and ends with the same as key=value pairs. A run that does not report an aim, as one that
/// never reached the level, is the worst.
void PrintSpread(const std::map<std::uint64_t, Figures>& runBySeed);

} // namespace fc
