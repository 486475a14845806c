/*
 * Pits full armies of a single type against each other to find types that are out of balance
 * within their grade. For each level and grade, PlayGrade asks Beats about every ordered pair,
 * prints who beats whom and counts the types that never win or never lose. One stage is used for
 * all the fights, and each Start sets up the next.
 */
#include "../Measurement.h"
#include "../StagedBattle.h"

#include "core/data/SoldierTypeGenerator.h"
#include "engine/base/EnumNames.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <set>

namespace fc {
namespace {

/// The two front rows of the board.
constexpr int kGroups = 14;

SoldierDatas ArmyOf(SoldierType type, int level)
{
    SoldierDatas army;
    for (int slot = 0; slot < kGroups; ++slot)
        army.push_back(MakeSoldierData(type, level, slot));
    return army;
}

/// Only a type that wins from both ends of the field has beaten the other.
bool Beats(StagedBattle& stage, SoldierType type, SoldierType other, int level)
{
    stage.Start(ArmyOf(type, level), ArmyOf(other, level));
    if (!stage.FightOut())
        return false;
    stage.Start(ArmyOf(other, level), ArmyOf(type, level));
    // The sides are swapped here, so the type wins when the first army does not. If the first army
    // wins both fights, neither type has beaten the other.
    return !stage.FightOut();
}

/// Gives the number of types that beat nobody or lose to nobody.
int PlayGrade(StagedBattle& stage, std::span<const SoldierType> grade, int level)
{
    std::set<SoldierType> winners;
    std::set<SoldierType> losers;
    for (const SoldierType type : grade) {
        fmt::print("level {}  {:<9} beats", level, NameOf(type));
        for (const SoldierType other : grade) {
            if (other == type || !Beats(stage, type, other, level))
                continue;
            fmt::print(" {}", NameOf(other));
            winners.insert(type);
            losers.insert(other);
        }
        fmt::print("\n");
    }
    // If A beats B, B beats C and nothing else is decided, A never loses and C never wins, which
    // gives 2. A type that does neither counts once.
    return static_cast<int>(std::ranges::count_if(
        grade, [&](SoldierType type) { return !winners.contains(type) || !losers.contains(type); }));
}

void PlayRoundRobin()
{
    StagedBattle stage;
    int unbalanced = 0;
    for (int level = 1; level <= kMaxSoldierLevel; ++level) {
        unbalanced += PlayGrade(stage, SoldierTypeGenerator::soldiers, level);
        unbalanced += PlayGrade(stage, SoldierTypeGenerator::elites, level);
    }
    fmt::print("levels={} never_win_or_never_lose={}\n", kMaxSoldierLevel, unbalanced);
}

const Measurement kRoundRobin("round-robin",
                              "Armies of one type fight the others of their grade, at every level",
                              [](CLI::App& command) { command.callback(PlayRoundRobin); });

} // namespace
} // namespace fc
