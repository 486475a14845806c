/*
 * Offers the day's three deals in a pop-up that closes as soon as one is taken, and passes the
 * reward of a watched video on to DailyOffers::Grant.
 */
#include "shop/popups/DailyShopView.h"

#include "core/messages/PlatformMessages.h"
#include "core/services/ILevelService.h"

namespace fc {

DailyShopView::DailyShopView(Node& node) : ShopPopup(node)
{
    Handle("OnBuy1", [this] { OnBuy1(); });
    Handle("OnBuy2", [this] { Take(DailyShopType::Daily2); });
    Handle("OnBuy3", [this] { Take(DailyShopType::Daily3); });
}

void DailyShopView::OnReward(const DailyShopRewardMessage& message, Sender sender)
{
    DailyOffers::Grant(message.type, Service<IUserDataService>(), sender);
}

void DailyShopView::OnBuy1()
{
    // With no room for one more soldier, the pop-up stays open and neither video nor count is
    // spent.
    if (!Service<ILevelService>().IsNeedSoldierBarracksUpperLimitTips(1, true))
        Take(DailyShopType::Daily1);
}

void DailyShopView::Take(DailyShopType offer)
{
    m_offers.Take(offer);
    Show(false);
}

} // namespace fc
