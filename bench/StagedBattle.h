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

    Engine engine;
    IGameDataService& tables;
    IUserDataService& save;
    ILevelService& battle;
};

} // namespace fc
