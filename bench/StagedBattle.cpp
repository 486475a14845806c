#include "StagedBattle.h"

#include "battle/BattleScene.h"
#include "battle/level/LevelService.h"
#include "core/data/GameDataService.h"
#include "core/save/UserDataService.h"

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
    battle.Update(engine.clock.DeltaTime());
}

} // namespace fc
