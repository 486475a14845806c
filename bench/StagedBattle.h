#pragma once

#include "core/services/IGameDataService.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "engine/Engine.h"

namespace fc {

/// The real battle service and its scene, without the screens around them.
struct StagedBattle {
    StagedBattle();

    void Start(const SoldierDatas& mine, const SoldierDatas& enemies);
    void Step(double seconds);

    /// Plays the started fight to its end, with every ultimate skill cast when it is ready. True for a
    /// victory.
    bool FightOut();

    Engine engine;
    IGameDataService& tables;
    IUserDataService& save;
    ILevelService& battle;
};

} // namespace fc
