#include "Spread.h"

#include "../Measurement.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

namespace fc {
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();
constexpr double kMissing = kUnbounded;
/// Above anything a figure within its range can weigh.
constexpr double kOutside = 1e12;

constexpr int kLevelsPerTen = 10;
/// A seed that loses a level this often has met a wall there...
constexpr int kWallDefeats = 5;
/// ...and no level may be a wall for more than this share of the seeds.
constexpr double kMostSeedsAtAWall = 1.0 / 3;

/// Which end of a range is the worse one to be near when every seed is within it.
enum class Worse { Lower, Higher };

struct Aim {
    std::string_view key;
    std::string_view what;
    double least = -kUnbounded;
    double most = kUnbounded;
    /// The median of the seeds has an aim of its own too.
    double medianLeast = -kUnbounded;
    Worse worse = Worse::Higher;

    bool IsMet(double value) const { return value >= least && value <= most; }
    bool IsMetByMedian(double median) const { return median >= medianLeast; }

    /// How bad a figure is: a seed outside its range is worse than any within, the farther the worse; within
    /// it, the nearer the aim's worse end.
    double Badness(double value) const
    {
        if (value == kMissing)
            return kUnbounded;
        if (least == -kUnbounded)
            return value;
        if (most == kUnbounded)
            return -value;
        if (const double outside = std::max(least - value, value - most); outside > 0)
            return kOutside + outside;
        return worse == Worse::Higher ? value : -value;
    }

    std::string Bound() const
    {
        std::string bound;
        if (least == -kUnbounded && most == kUnbounded)
            return "";
        if (least == -kUnbounded)
            bound = fmt::format("at most {}", most);
        else if (most == kUnbounded)
            bound = fmt::format("at least {}", least);
        else
            bound = fmt::format("{} to {}", least, most);
        if (medianLeast != -kUnbounded)
            bound += fmt::format(", median {}", medianLeast);
        return bound;
    }
};

constexpr Aim kLevelWon{"level", "last level won"};
constexpr Aim kMedianFight{"median_fight_s", "median fight, seconds", 15, 45, -kUnbounded, Worse::Lower};
constexpr Aim kLongestFight{"longest_fight_s", "longest fight, seconds", -kUnbounded, 150};
constexpr Aim kSideFights{"side_fights", "fights in the trial and arena"};

// The aims of the balance, as its document states them.
constexpr std::array kVideoAims{
    kLevelWon,
    Aim{"fights_to_30", "fights to win level 30", -kUnbounded, 45},
    Aim{"fights_to_100", "fights to win level 100", -kUnbounded, 220},
    Aim{"fights_to_270", "fights to win level 270", -kUnbounded, 900},
    Aim{"lost_after_10_pct", "fights lost after level 10, %", 5, kUnbounded, 10},
    Aim{"longest_losing_streak", "longest losing streak", -kUnbounded, 12},
    Aim{"longest_between_victories", "longest run between victories"},
    kSideFights,
    kMedianFight,
    kLongestFight,
    Aim{"trial_won_at", "first trial won at level", 26, 46},
    Aim{"opponent_won_at", "first opponent beaten at level", 30, 50},
    Aim{"boss1_won_at", "first boss beaten at level", 50, 70},
    Aim{"boss2_won_at", "second boss beaten at level", 100, 120},
    Aim{"boss3_won_at", "third boss beaten at level", 200, 220},
};

// The player who watches no video has no aim of pace but the first thirty levels; it must never be held long.
constexpr std::array kNoVideoAims{
    kLevelWon,
    Aim{"fights_to_30", "fights to win level 30", -kUnbounded, 60},
    Aim{"fights_to_100", "fights to win level 100"},
    Aim{"fights_to_270", "fights to win level 270"},
    Aim{"lost_after_10_pct", "fights lost after level 10, %"},
    Aim{"longest_losing_streak", "longest losing streak", -kUnbounded, 40},
    Aim{"longest_between_victories", "longest run between victories", -kUnbounded, 100},
    kSideFights,
    Aim{"gems_spent", "gems spent"},
    kMedianFight,
    kLongestFight,
};

std::string Shown(double value)
{
    if (value == kMissing)
        return "none";
    std::string shown = fmt::format("{:.1f}", value);
    return shown.ends_with(".0") ? shown.substr(0, shown.size() - 2) : shown;
}

double Lost(const Figures& figures, int level)
{
    const auto found = figures.find(LostAtKey(level));
    return found == figures.end() ? 0 : found->second;
}

/// The levels that many seeds lose again and again, and the tens of levels whose tenth is not the one lost
/// most. Returns how many of the two aims are missed.
int PrintLevelAims(const std::map<std::uint64_t, Figures>& runBySeed, std::string& pairs)
{
    double lastLevel = 0;
    for (const auto& [seed, figures] : runBySeed)
        if (const auto found = figures.find(kLevelWon.key); found != figures.end())
            lastLevel = std::max(lastLevel, found->second);
    const int levels = static_cast<int>(lastLevel);

    const double seeds = static_cast<double>(runBySeed.size());
    int wall = 0;
    int seedsAtWall = 0;
    std::vector<double> lost(levels + 1, 0);
    for (int level = 1; level <= levels; ++level) {
        int held = 0;
        for (const auto& [seed, figures] : runBySeed) {
            lost[level] += Lost(figures, level);
            held += Lost(figures, level) >= kWallDefeats;
        }
        if (held > seedsAtWall) {
            seedsAtWall = held;
            wall = level;
        }
    }
    const bool wallsMet = seedsAtWall <= kMostSeedsAtAWall * seeds;
    fmt::print("level most seeds lose {} times or more  {:>12}  level {}: {} of {} seeds{}\n", kWallDefeats,
               "a third", wall, seedsAtWall, runBySeed.size(), wallsMet ? "" : "  missed");

    std::string tensMissed;
    int missedTens = 0;
    for (int tenth = kLevelsPerTen; tenth <= levels; tenth += kLevelsPerTen) {
        const std::span ten(lost.begin() + tenth - kLevelsPerTen + 1, kLevelsPerTen);
        const auto most = std::ranges::max_element(ten);
        if (*most > lost[tenth]) {
            ++missedTens;
            tensMissed += fmt::format(" {} ({} against {})", tenth - kLevelsPerTen + 1 + (most - ten.begin()),
                                      Shown(*most), Shown(lost[tenth]));
        }
    }
    fmt::print("tens lost most at another level    {:>12}  {}{}\n", "none", missedTens,
               missedTens == 0 ? "" : fmt::format(":{}  missed", tensMissed));
    pairs += fmt::format(" wall_level={} wall_seeds={} tens_missed={}", wall, seedsAtWall, missedTens);
    return (wallsMet ? 0 : 1) + (missedTens == 0 ? 0 : 1);
}

} // namespace

Figures ReadFigures(const std::string& line)
{
    Figures figures;
    std::istringstream pairs(line);
    for (std::string pair; pairs >> pair;) {
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos)
            figures[pair.substr(0, equals)] = std::stod(pair.substr(equals + 1));
    }
    return figures;
}

std::string LostAtKey(int level)
{
    return fmt::format("lost_at_{}", level);
}

void PrintSpread(const std::map<std::uint64_t, Figures>& runBySeed, AimsOf aimsOf, int lastLevel)
{
    const std::span<const Aim> ofPlayer =
        aimsOf == AimsOf::VideoPlayer ? std::span<const Aim>(kVideoAims) : std::span<const Aim>(kNoVideoAims);
    std::vector<Aim> aims(ofPlayer.begin(), ofPlayer.end());
    // Every seed plays to the end.
    std::ranges::find(aims, kLevelWon.key, &Aim::key)->least = lastLevel;
    std::string pairs = fmt::format("seeds={}", runBySeed.size());
    int missed = 0;
    fmt::print("{:<32}  {:>12}  {:>6}  {:>6}  {:>5}\n", "aim", "", "median", "worst", "seed");
    for (const Aim& aim : aims) {
        const bool reported =
            std::ranges::any_of(runBySeed, [&](const auto& run) { return run.second.contains(aim.key); });
        if (!reported)
            continue;

        Samples values;
        std::pair<std::uint64_t, double> worst{0, 0};
        double worstBadness = -kUnbounded;
        int met = 0;
        for (const auto& [seed, figures] : runBySeed) {
            const auto found = figures.find(aim.key);
            const double value = found == figures.end() ? kMissing : found->second;
            values.Add(value);
            met += aim.IsMet(value);
            if (aim.Badness(value) > worstBadness) {
                worstBadness = aim.Badness(value);
                worst = {seed, value};
            }
        }
        const bool medianMet = aim.IsMetByMedian(values.Median());
        missed += met < std::ssize(runBySeed) || !medianMet;
        fmt::print("{:<32}  {:>12}  {:>6}  {:>6}  {:>5}{}\n", aim.what, aim.Bound(), Shown(values.Median()),
                   Shown(worst.second), worst.first, aim.IsMet(worst.second) && medianMet ? "" : "  missed");
        pairs += fmt::format(" {0}_median={1} {0}_worst={2} {0}_worst_seed={3}", aim.key,
                             Shown(values.Median()), Shown(worst.second), worst.first);
    }
    if (aimsOf == AimsOf::VideoPlayer)
        missed += PrintLevelAims(runBySeed, pairs);
    fmt::print("{} aims_missed={}\n", pairs, missed);
}

} // namespace fc
