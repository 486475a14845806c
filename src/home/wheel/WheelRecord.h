#pragma once

#include "home/wheel/SpinItem.h"

#include <optional>
#include <string>
#include <string_view>

namespace fc {

/// A wheel as the save keeps it from the moment it is drawn until its fight is over, so that neither its
/// slots nor what its spins have won can be drawn again by closing the game.
struct WheelRecord {
    std::array<SpinItem, kSpinSlotCount> items;
    int price = 0; ///< of the next gem spin

    /// Each bonus in the order of `kSpinKinds`, with every prize drawn so far, landed or not.
    std::array<int, kSpinKindCount> bonuses{};

    /// The guest heroes won, who join this wheel's fight.
    SoldierDatas guests;
};

std::string Encode(const WheelRecord& wheel);

/// Nothing when the text is no wheel, or one that no spin could have made.
std::optional<WheelRecord> DecodeWheel(std::string_view text);

} // namespace fc
