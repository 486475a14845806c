#pragma once

#include "core/types/SoldierData.h"

#include <optional>
#include <string>
#include <string_view>

namespace fc {

/// The form of the save and the cloud copy: {"list":[{"type":10,"level":1,"slot":2}]}.
std::string ToJson(const SoldierDataList& soldiers);

/// Nothing when the text is not such a list. The records are not to be trusted before `CheckSoldiers`.
std::optional<SoldierDataList> ParseSoldierDataList(std::string_view json);

/// Makes an army read from outside safe to use. A record with no such type or level is dropped, and one that
/// stands off the board or in a taken cell becomes a card. For an opponent, pass a list to throw away.
void CheckSoldiers(SoldierDataList& board, SoldierDataList& cards);

/// Leaves the best group of each hero type on the board (of equals the first) and makes cards of the others.
void OnlyOneOfSameTypeDetectHeroesInBattle(SoldierDataList& board, SoldierDataList& cards);

/// Merges the pairs among the cards of one type until none is left. The earlier card of a pair survives, a
/// level higher, and moves to the end.
void DetectMerge(SoldierDatas& group);

} // namespace fc
