#pragma once

#include "core/types/SoldierData.h"

namespace fc {

class IGameDataService;
class Random;

/// New records with the same fields.
SoldierDatas CopyOf(const SoldierDatas& army);

/// Gives every group a slot: melee in front, shooters behind them and engines last, each line filled from the
/// middle in any order. A second hero of a type, and the weakest of what does not fit, become cards.
void DrawUp(SoldierDatas& army, const IGameDataService& tables, Random& random);

} // namespace fc
