/*
 * Works out the recruit price from the data version and the number of recruits so far, and
 * compares it with the player's coins. The price is computed on each request, so it follows the
 * recruit count without a refresh.
 */
#include "battle_ui/deployment/BattleViewModel.h"

#include "core/data/GetVersionData.h"
#include "core/messages/ViewMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"

namespace fc {

BattleViewModel::BattleViewModel(IUserDataService& userDataService, IGameDataService& gameDataService,
                                 const IThirdPartSDKService& thirdPartSDKService)
    : userData(userDataService.GetUserData()), m_gameDataService(gameDataService),
      m_thirdPartSDKService(thirdPartSDKService)
{
}

void BattleViewModel::OnChouBingClick() const
{
    MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::BattleRecruit});
}

void BattleViewModel::RefreshChouBingCion() const
{
    // Other readers of the shared value see the price as of this call, so it has to be repeated
    // after a recruit.
    m_gameDataService.GetLevelProp().chouBingCoin = GetChouBingCoin();
}

int BattleViewModel::GetChouBingCoin() const
{
    return GetVersionData::GetChouBingCoin(m_thirdPartSDKService.GetDataVersionType(),
                                           userData.chouBingCount);
}

bool BattleViewModel::CanAffordChouBing() const
{
    // Coins equal to the price are enough.
    return userData.coin.Get() >= GetChouBingCoin();
}

} // namespace fc
