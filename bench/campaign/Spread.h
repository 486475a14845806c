#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace fc {

/// The key=value pairs of a run's last line.
using Figures = std::map<std::string, double, std::less<>>;

Figures ReadFigures(const std::string& line);

/// The key under which a run reports how many campaign fights it lost at a level.
std::string LostAtKey(int level);

/// Whose aims a spread is held against: the player who watches videos has the pace's aims, the one who
/// watches none goes at its own pace and must never be held long.
enum class AimsOf { VideoPlayer, NoVideoPlayer };

/// Prints, for each aim of the balance that any run reports, the median of the runs and the worst of them
/// with its seed, then the aims over all seeds together (walls that many seeds meet, and whether each ten of
/// levels is lost most at its tenth), and ends with the same as key=value pairs. A run that does not report
/// an aim, as one that never reached the level, is the worst. Every seed is to win up to the last level.
void PrintSpread(const std::map<std::uint64_t, Figures>& runBySeed, AimsOf aims, int lastLevel);

} // namespace fc
