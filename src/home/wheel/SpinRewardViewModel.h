#pragma once

#include "core/services/ILevelService.h"

namespace fc {

/// The bonuses that the strip shows.
class SpinRewardViewModel {
public:
    explicit SpinRewardViewModel(ILevelService& levelService) : levelData(levelService.GetLevelData()) {}

    const LevelData& levelData;
};

} // namespace fc
