#pragma once

#include "battle/board/DragGroup.h"
#include "engine/mvvm/InteractionRequest.h"

namespace fc {

/// Sells one group on the board for coins.
class HuiShouViewModel {
public:
    HuiShouViewModel(ILevelService& levelService, IUserDataService& userDataService)
        : m_levelService(levelService), m_userDataService(userDataService)
    {
    }

    void Init(DragGroup& group, int coin);

    /// Sells the group, unless it has gone meanwhile or is the last on the board.
    void OnHuiShouButton();

    /// Asks the dialog to close.
    InteractionRequest<> HuiShouRequest;

private:
    ILevelService& m_levelService;
    IUserDataService& m_userDataService;

    /// The group's object may be another soldier's by the time the player confirms; its record tells.
    Ref<DragGroup> m_dragGroup;
    SoldierDataPtr m_soldierData;
    int m_huiShouCoin = 0;
};

} // namespace fc
