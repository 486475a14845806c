#pragma once

#include "core/save/OwedTicket.h"
#include "home/wheel/SpinKind.h"

#include <vector>

namespace fc {

class Random;

constexpr int kSpinSlotCount = 8;

/// One prize of the wheel.
struct SpinItem {
    /// Rolls the value for a campaign level, and writes the label.
    void RandomValue(Random& random, int level);

    /// The label of the value.
    void WriteLabel();

    bool IsGoldAndDiamond() const { return SpinKind::Of(type).measure == SpinKind::Measure::Multiplier; }

    SpinItemType type = SpinItemType::JinBi;
    int value = 0;      ///< added to the bonus; for a hero, the level
    std::string tips{}; ///< the slot's label
    int index = 0;      ///< the slot, clockwise from the top

    /// On a recruit that has been won but not applied yet: the hero, whom the player keeps if the game stops
    /// first.
    OwedTicket owed{};

    /// On a guest hero that has been won: the hero, already on the wheel's record.
    SoldierDataPtr guest{};
};

/// The contents of one wheel.
struct SpinInitData {
    std::array<SpinItem, kSpinSlotCount> items;

    /// The bonuses carried over from the trial's earlier waves.
    std::vector<SpinItemType> oldItems;
};

} // namespace fc
