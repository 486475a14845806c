#include "Measurement.h"
#include "StagedBattle.h"

#include "battle/field/BattleZoneProp.h"
#include "battle/units/SoldierUnit.h"
#include "core/data/SoldierTypeGenerator.h"
#include "engine/base/Error.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace fc {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kMostFrames = 60 * 600;
constexpr int kLowestLevel = 7;
/// Nine to a cell.
constexpr int kSoldiersASide = 441;

/// Three heroes and two groups of elites among common soldiers, whose groups are full at these levels.
SoldierType TypeInSlot(int slot, Random& random)
{
    switch (slot) {
    case 10:
    case 22:
    case 26: return SoldierTypeGenerator::RandomHero(random);
    case 36:
    case 40: return SoldierTypeGenerator::RandomElite(random);
    default: return SoldierTypeGenerator::RandomSoldier(random);
    }
}

SoldierDatas FullBoard(Random& random)
{
    SoldierDatas army;
    for (int slot = 0; slot < kBoardSlotCount; ++slot) {
        const SoldierType type = TypeInSlot(slot, random);
        army.push_back(MakeSoldierData(type, random.Range(kLowestLevel, kMaxSoldierLevel + 1), slot));
    }
    return army;
}

/// Heroes and elites come in small groups, so common soldiers behind the board make up the number.
void AddReserve(StagedBattle& stage, bool local)
{
    const BattleZoneProp& zone = *BattleZoneProp::instance;
    int missing = kSoldiersASide;
    for (const auto& unit : stage.battle.GetSoldierUnits())
        missing -= unit->local == local;

    for (int slot = kBoardSlotCount; missing > 0; ++slot) {
        const SoldierType type = SoldierTypeGenerator::RandomSoldier(stage.engine.random);
        const SoldierProp& prop = *stage.tables.GetSoldierProp(type, kMaxSoldierLevel);
        for (int n = 0; n < prop.num && missing > 0; ++n, --missing) {
            stage.battle.AddSoliderUnit(false, Vec3(1), prop, local, zone.GetUnitPos(slot, local, 0),
                                        zone.GetInitRot(local), zone.GetSubUnitOffset(n, prop.num), 0, 0);
        }
    }
}

void FightFullBoards()
{
    StagedBattle stage;
    stage.save.GetMySoldierData() = FullBoard(stage.engine.random);
    stage.battle.StartPVP(FullBoard(stage.engine.random));
    for (const bool local : {true, false})
        AddReserve(stage, local);
    stage.battle.StartPVPBattle();

    FrameCosts costs;
    for (int frame = 0; !stage.battle.IsBattleOver(); ++frame) {
        if (frame == kMostFrames)
            throw Error("the fight is still undecided after {} frames", frame);
        costs.Measure([&] { stage.Step(kFrame); });
    }
    fmt::print("units={} median_ms={:.3f} p99_ms={:.3f} allocations_per_frame={:.0f}\n",
               stage.battle.GetSoldierUnits().size(), costs.milliseconds.Median(), costs.milliseconds.P99(),
               costs.allocations.Median());
}

const Measurement kBattle("battle", "Two full boards fight until one has fallen, without drawing",
                          [](CLI::App& command) { command.callback(FightFullBoards); });

} // namespace
} // namespace fc
