/*
 * Chooses the enemy layouts for a level number, also for numbers that have no layout of their own.
 * `LoadLevel` serves the campaign and raises soldier levels on a copy, so the stored entries stay
 * as they were parsed. `LoadTrialLevel` hands out the same entries unchanged, in groups of three.
 */
#include "battle/level/LevelDatabase.h"

#include "battle/level/LayoutReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace fc {
namespace {

constexpr int kRepeatedLayouts = 70;
constexpr int kFirstRepeatSoldierLevel = 2;
constexpr int kTrialStages = 3;

std::uint8_t SoldierLevel(int level)
{
    return static_cast<std::uint8_t>(std::clamp(level, 1, kMaxSoldierLevel));
}

} // namespace

LevelDatabase LevelDatabase::Parse(std::string_view text, std::string_view file)
{
    return {LayoutReader(file).Read(text)};
}

std::string LevelDatabase::ToJson() const
{
    std::vector<std::string> levels;
    for (const LevelEntry& entry : levelEntries) {
        std::vector<std::string> soldiers;
        for (const auto& [type, level, x, z] : entry.soliderEntries) {
            // The doubled braces are how fmt writes a plain one. The type goes out as its enum
            // number, so renumbering `SoldierType` changes the export.
            soldiers.push_back(fmt::format(R"({{"type":{},"level":{},"x":{},"z":{}}})",
                                           static_cast<int>(type), level, x, z));
        }
        levels.push_back(fmt::format(R"({{"soliderEntries":[{}]}})", fmt::join(soldiers, ",")));
    }
    return fmt::format(R"({{"levelEntries":[{}]}})", fmt::join(levels, ","));
}

LevelDatabase::Layout LevelDatabase::LoadLevel(int level) const
{
    const int count = static_cast<int>(levelEntries.size());
    if (count == 0)
        return {};

    // With 100 layouts this is 30, so 31 to 100 are the ones that repeat. Level 101 has `beyond` 0
    // and takes layout 31 at soldier level 2; level 171 has `beyond` 70 and takes layout 31 again
    // at level 3.
    const int firstRepeated = count - kRepeatedLayouts;
    const bool repeats = level > count;
    const int beyond = repeats ? level - count - 1 : 0;
    const int number = repeats ? firstRepeated + beyond % kRepeatedLayouts + 1 : level;

    // The clamp gives levels below 1 the first layout, and covers databases with fewer than 70
    // layouts, where `number` can fall below 1.
    Layout layout = levelEntries[std::clamp(number, 1, count) - 1].soliderEntries;
    for (SoldierEntry& entry : layout) {
        if (repeats)
            entry.level = SoldierLevel(kFirstRepeatSoldierLevel + beyond / kRepeatedLayouts);
        // Heroes stand one level above the rest from the first repeated layout on, also the first
        // time it is played. This comes after the line above, so a hero in level 101 gets 3.
        if (level > firstRepeated && IsHeroType(entry.type))
            entry.level = SoldierLevel(entry.level + 1);
    }
    return layout;
}

std::vector<LevelDatabase::Layout> LevelDatabase::LoadTrialLevel(int level) const
{
    const int count = static_cast<int>(levelEntries.size());
    // With 100 layouts, trial 33 ends at 99 and takes 97 to 99, and trial 34 and up take 98 to
    // 100. Comparing with the quotient keeps a huge level from overflowing the product.
    const int end = level <= count / kTrialStages ? std::max(level, 1) * kTrialStages : count;

    std::vector<Layout> stages;
    // The bounds matter with fewer than three layouts: the trial then has fewer stages, or none.
    for (int index = std::max(end - kTrialStages, 0); index < std::min(end, count); ++index)
        stages.push_back(levelEntries[index].soliderEntries);
    return stages;
}

} // namespace fc
