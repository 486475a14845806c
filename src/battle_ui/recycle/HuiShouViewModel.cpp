/*
 * Remembers a group and its price in Init, and on confirmation checks that the sale still holds
 * before paying and removing the group.
 */
#include "battle_ui/recycle/HuiShouViewModel.h"

#include "core/messages/RewardMessages.h"
#include "core/services/IUserDataService.h"

namespace fc {
namespace {

constexpr int kFlyingCoins = 30;

} // namespace

void HuiShouViewModel::Init(DragGroup& group, int coin)
{
    m_dragGroup = group;
    m_soldierData = group.soldierData;
    m_huiShouCoin = coin;
}

void HuiShouViewModel::OnHuiShouButton()
{
    // Comes before the checks, so the dialog is asked to close even when nothing is sold.
    HuiShouRequest.Raise();
    if (!m_dragGroup || m_dragGroup->soldierData != m_soldierData ||
        !m_userDataService.IsPhantomSoldier(m_soldierData) ||
        m_userDataService.GetMySoldierData().size() <= 1)
        return;

    MessageHub::Publish(ResAddMessage{{this}, m_huiShouCoin, 0, kFlyingCoins});
    m_userDataService.RemoveMySoldierData(m_soldierData, true);
    m_levelService.RemoveDragGroup(*m_dragGroup);
}

} // namespace fc
