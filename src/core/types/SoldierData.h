#pragma once

#include "core/types/SoldierType.h"

#include <memory>
#include <vector>

namespace fc {

constexpr int kBoardSlotCount = 49;
/// The slot of a record that is a card in the barracks.
constexpr int kCardSlot = -1;

constexpr bool IsBoardSlot(int slot)
{
    return slot >= 0 && slot < kBoardSlotCount;
}

/// One owned soldier group. Records have identity: the board, the save and the cards share them, and two
/// records with equal fields are two groups.
struct SoldierData {
    SoldierType type = SoldierType::None;
    int level = 0;
    int slot = 0; ///< a board cell, or kCardSlot
};

using SoldierDataPtr = std::shared_ptr<SoldierData>;
using SoldierDatas = std::vector<SoldierDataPtr>;

/// An army as one value of the save or of the cloud copy.
struct SoldierDataList {
    SoldierDatas list{};
};

inline SoldierDataPtr MakeSoldierData(SoldierType type, int level, int slot = kCardSlot)
{
    return std::make_shared<SoldierData>(SoldierData{type, level, slot});
}

} // namespace fc
