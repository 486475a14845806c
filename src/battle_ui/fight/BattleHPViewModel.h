#pragma once

#include "core/services/ILevelService.h"

namespace fc {

/// The counts behind the fight display.
class BattleHPViewModel {
public:
    explicit BattleHPViewModel(ILevelService& levelService) : levelData(levelService.GetLevelData()) {}

    const LevelData& levelData;
};

} // namespace fc
