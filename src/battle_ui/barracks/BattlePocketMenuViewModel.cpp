/*
 * Turns the barracks buttons into messages and level service calls, and holds the fetched cards
 * that the list shows. The count and the lookup by index both read that fetched list, so they
 * agree with each other until the next update.
 */
#include "battle_ui/barracks/BattlePocketMenuViewModel.h"

#include "core/messages/GameStateMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "engine/base/Log.h"

namespace fc {

void BattlePocketMenuViewModel::Close() const
{
    // A state other than the two deployments publishes nothing, so the menu stays where it is.
    if (m_inTheTopGameState == GameState::Battle || m_inTheTopGameState == GameState::TrialBattle)
        MessageHub::Publish(GotoGameStateMessage{{this}, m_inTheTopGameState});
}

void BattlePocketMenuViewModel::Out() const
{
    MessageHub::Publish(GotoGameStateMessage{{this}, GameState::Startup});
}

void BattlePocketMenuViewModel::Recall() const
{
    m_levelService.RemoveAllDragGroup(false);
}

void BattlePocketMenuViewModel::Unlock() const
{
    MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::BattlePocketMenuUnlockWindow});
}

void BattlePocketMenuViewModel::Upgrade(const SoldierDataPtr& one, const SoldierDataPtr& two) const
{
    m_levelService.Upgrade(one, two);
}

void BattlePocketMenuViewModel::UpdateLsitData()
{
    m_soldierDatas = m_userDataService.GetMysoldiersCardDatas(m_enterBattlePocketMenuType);
}

SoldierDataPtr BattlePocketMenuViewModel::GetMysoldiersCardData(int index) const
{
    // With 3 cards, indices 0 to 2 give a card; -1 and 3 are logged and give null, which callers
    // must expect.
    if (index >= 0 && index < GetMysoldiersCardDataNumber())
        return m_soldierDatas[static_cast<std::size_t>(index)];

    Log::Debug("the barracks list has no card {}", index);
    return nullptr;
}

int BattlePocketMenuViewModel::GetMaximumCapacity() const
{
    // Room bought shows once it is on the disk.
    return m_userDataService.GetLandedData().barracksUpperLimit;
}

} // namespace fc
