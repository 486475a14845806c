#pragma once

#include "core/types/GameState.h"
#include "core/types/SoldierData.h"
#include "core/types/ViewTypes.h"

namespace fc {

class ILevelService;
class IUserDataService;

/// The cards that the barracks menu lists, and what its buttons do.
class BattlePocketMenuViewModel {
public:
    BattlePocketMenuViewModel(const IUserDataService& userDataService, ILevelService& levelService)
        : m_userDataService(userDataService), m_levelService(levelService)
    {
    }

    /// Back to the deployment, and out to the start screen.
    void Close() const;
    void Out() const;

    /// Sends every group but the heroes from the board to the barracks.
    void Recall() const;
    void Unlock() const;
    void Upgrade(const SoldierDataPtr& one, const SoldierDataPtr& two) const;

    /// Fetches the cards of the present mode from the save.
    void UpdateLsitData();

    /// Null outside the list.
    SoldierDataPtr GetMysoldiersCardData(int index) const;
    int GetMysoldiersCardDataNumber() const { return static_cast<int>(m_soldierDatas.size()); }
    int GetMaximumCapacity() const;

    void SetInterfaceType(EnterBattlePocketMenuType type) { m_enterBattlePocketMenuType = type; }
    bool IsHeroMode() const { return m_enterBattlePocketMenuType == EnterBattlePocketMenuType::Hero; }
    void SetInTheTopGameState(GameState state) { m_inTheTopGameState = state; }
    GameState GetInTheTopGameState() const { return m_inTheTopGameState; }

private:
    const IUserDataService& m_userDataService;
    ILevelService& m_levelService;
    EnterBattlePocketMenuType m_enterBattlePocketMenuType = EnterBattlePocketMenuType::Soldier;
    GameState m_inTheTopGameState = GameState::Battle;
    SoldierDatas m_soldierDatas;
};

} // namespace fc
