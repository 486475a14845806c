/*
 * Lends the level data to the troop count panel and passes automatic merging on to the level
 * service.
 */
#pragma once

#include "battle/board/DragGroup.h"
#include "core/services/ILevelService.h"

namespace fc {

/// The counts behind the troop count panel.
class BattleInfoViewModel {
public:
    explicit BattleInfoViewModel(ILevelService& levelService)
        : levelData(levelService.GetLevelData()), m_levelService(levelService)
    {
    }

    void OnAutoMerge() const
    {
        // Comes first, so that no group is still selected while the merge changes the board.
        DragGroup::DeselectCurrent();
        m_levelService.AutoMergedAll();
    }

    const LevelData& levelData;

private:
    ILevelService& m_levelService;
};

} // namespace fc
