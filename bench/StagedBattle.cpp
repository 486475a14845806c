/*
 * Runs the battle service on an engine of its own and plays fights without a player's taps. The
 * constructor registers the tables, the save and the battle, builds the scene and then initialises
 * the tables before the battle. A caller starts a fight through Start or the battle service
 * itself, and FightOut then steps it to a result.
 */
#include "StagedBattle.h"

#include "battle/BattleScene.h"
#include "battle/level/LevelService.h"
#include "battle/units/SoldierUnit.h"
#include "core/data/GameDataService.h"
#include "core/messages/BoardMessages.h"
#include "core/save/UserDataService.h"
#include "engine/base/Error.h"

namespace fc {

// The save is never updated, so nothing is written to the data folder.
StagedBattle::StagedBattle()
    : engine({.dataDir = std::filesystem::temp_directory_path() / "fennowcrag-bench"}),
      tables(engine.services.Register<IGameDataService>(std::make_unique<GameDataService>(engine))),
      save(engine.services.Register<IUserDataService>(std::make_unique<UserDataService>(engine))),
      battle(engine.services.Register<ILevelService>(std::make_unique<LevelService>(engine)))
{
    BuildBattleScene(engine.scene.Root());
    tables.Init();
    battle.Init();
}

void StagedBattle::Start(const SoldierDatas& mine, const SoldierDatas& enemies)
{
    save.GetMySoldierData() = mine;
    battle.StartPVP(enemies);
    battle.StartPVPBattle();
}

void StagedBattle::Step(double seconds)
{
    engine.Step(seconds);
    // The battle gets what the engine's clock made of the step, so the engine must be stepped
    // first.
    battle.Update(engine.clock.DeltaTime());
}

bool StagedBattle::FightOut()
{
    constexpr double kFrame = 1.0 / 30;
    // Ten minutes of game time, 18000 frames, after which a fight that does not end raises an
    // error instead of hanging the bench.
    constexpr int kMostFrames = 30 * 600;

    for (int frame = 0; !battle.IsBattleOver(); ++frame) {
        if (frame == kMostFrames)
            throw Error("the fight is still undecided after {} frames", frame);
        // Before each step, the player's own living heroes with full energy cast their ultimate
        // skill; the other side is left to the battle.
        for (const auto& unit : battle.GetSoldierUnits()) {
            if (unit->local && unit->IsHero() && unit->hp > 0 &&
                unit->curEnergyPoint >= unit->prop.maxEnergyPoint)
                MessageHub::Publish(ActiveSkillMessage{{this}, unit->prop.ultimateSkill});
        }
        Step(kFrame);
    }
    return battle.GetLevelData().myUnitNum > 0;
}

} // namespace fc
