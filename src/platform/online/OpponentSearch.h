#pragma once

#include "core/types/SoldierData.h"
#include "platform/online/OnlineTypes.h"

#include <optional>

namespace fc {

/// Somebody else near the player's score. Beginners meet only the seeded opponents, who stay at level 1.
std::vector<SearchCondition> OpponentConditions(int rankScore, const std::string& userName);

/// The army that a user has stored, checked as the save's own is; nothing when no soldier of it is left.
std::optional<SoldierDataList> ReadOpponentArmy(const OnlineUser& opponent);

} // namespace fc
