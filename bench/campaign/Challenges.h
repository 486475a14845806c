#pragma once

#include "core/types/SoldierData.h"

#include <map>
#include <string>
#include <vector>

namespace fc {

/// Sets the army that a player had at each campaign level against the first trial, the first opponent and the
/// bosses, without a wheel. Prints for each the first level, from its unlocking on, whose army wins, and
/// gives those levels by the challenges' names; one that no army wins is left out.
std::vector<std::pair<std::string, int>> PrintChallenges(const std::map<int, SoldierDatas>& armyAtLevel);

} // namespace fc
