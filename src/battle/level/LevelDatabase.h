#pragma once

#include "core/types/SoldierType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

/// The enemy armies of the campaign, and the rules that make an army for every level number out of them.
struct LevelDatabase {
    /// One enemy soldier. `x` runs across the field and `z` away from the player, in lattice steps.
    struct SoldierEntry {
        SoldierType type = SoldierType::None;
        std::uint8_t level = 0;
        std::uint8_t x = 0;
        std::uint8_t z = 0;

        bool operator==(const SoldierEntry&) const = default;
    };

    using Layout = std::vector<SoldierEntry>;

    struct LevelEntry {
        Layout soliderEntries;
    };

    static constexpr float kLatticeStep = 1.2f;
    static constexpr int kLatticeColumns = 21;

    /// Reads the text form that Level/campaign.txt explains; `file` is what errors call it.
    static LevelDatabase Parse(std::string_view text, std::string_view file);

    /// The export form: {"levelEntries":[{"soliderEntries":[{"type":1,"level":1,"x":10,"z":0}]}]}.
    std::string ToJson() const;

    /// Past the last layout the last 70 come round again and again, each time a soldier level higher.
    Layout LoadLevel(int level) const;

    /// The three stages of a trial: the next three layouts for each trial level, until they run out.
    std::vector<Layout> LoadTrialLevel(int level) const;

    /// Entry 0 is level 1.
    std::vector<LevelEntry> levelEntries;
};

} // namespace fc
