#include "Spread.h"

#include "../Measurement.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>

namespace fc {
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();
constexpr double kMissing = kUnbounded;

struct Aim {
    std::string_view key;
    std::string_view what;
    double least = -kUnbounded;
    double most = kUnbounded;

    bool IsMet(double value) const { return value >= least && value <= most; }

    /// How far a figure is from the aim's safe side: a range's worst lies farthest from its middle.
    double Badness(double value) const
    {
        if (value == kMissing)
            return kUnbounded;
        if (least == -kUnbounded)
            return value;
        if (most == kUnbounded)
            return -value;
        return std::abs(value - (least + most) / 2);
    }

    std::string Bound() const
    {
        if (least == -kUnbounded && most == kUnbounded)
            return "";
        if (least == -kUnbounded)
            return fmt::format("at most {}", most);
        if (most == kUnbounded)
            return fmt::format("at least {}", least);
        return fmt::format("{} to {}", least, most);
    }
};

// The aims of the balance, as its document states them.
constexpr std::array kAims{
    Aim{"fights_to_30", "fights to win level 30", -kUnbounded, 45},
    Aim{"fights_to_100", "fights to win level 100", -kUnbounded, 220},
    Aim{"fights_to_270", "fights to win level 270", -kUnbounded, 900},
    Aim{"lost_after_10_pct", "fights lost after level 10, %", 10, kUnbounded},
    Aim{"longest_losing_streak", "longest losing streak", -kUnbounded, 12},
    Aim{"longest_between_victories", "longest run between victories"},
    Aim{"side_fights", "fights in the trial and arena"},
    Aim{"median_fight_s", "median fight, seconds", 15, 45},
    Aim{"longest_fight_s", "longest fight, seconds", -kUnbounded, 150},
    Aim{"trial_won_at", "first trial won at level", 26, 46},
    Aim{"opponent_won_at", "first opponent beaten at level", 30, 50},
    Aim{"boss1_won_at", "first boss beaten at level", 50, 70},
    Aim{"boss2_won_at", "second boss beaten at level", 100, 120},
    Aim{"boss3_won_at", "third boss beaten at level", 200, 220},
};

std::string Shown(double value)
{
    if (value == kMissing)
        return "none";
    std::string shown = fmt::format("{:.1f}", value);
    return shown.ends_with(".0") ? shown.substr(0, shown.size() - 2) : shown;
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

void PrintSpread(const std::map<std::uint64_t, Figures>& runBySeed)
{
    std::string pairs = fmt::format("seeds={}", runBySeed.size());
    int missed = 0;
    fmt::print("{:<32}  {:>12}  {:>6}  {:>6}  {:>5}\n", "aim", "", "median", "worst", "seed");
    for (const Aim& aim : kAims) {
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
        missed += met < std::ssize(runBySeed);
        fmt::print("{:<32}  {:>12}  {:>6}  {:>6}  {:>5}{}\n", aim.what, aim.Bound(), Shown(values.Median()),
                   Shown(worst.second), worst.first, aim.IsMet(worst.second) ? "" : "  missed");
        pairs += fmt::format(" {0}_median={1} {0}_worst={2} {0}_worst_seed={3}", aim.key,
                             Shown(values.Median()), Shown(worst.second), worst.first);
    }
    fmt::print("{} aims_missed={}\n", pairs, missed);
}

} // namespace fc
