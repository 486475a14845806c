#pragma once

#include "shop/offers/DailyOffers.h"
#include "shop/popups/ShopPopup.h"

namespace fc {

struct DailyShopRewardMessage;

/// The day's free offers.
class DailyShopView : public ShopPopup {
public:
    explicit DailyShopView(Node& node);

    /// Pays what a video has been watched for, whether or not the pop-up is open.
    void OnReward(const DailyShopRewardMessage& message, Sender sender);

private:
    void OnOpening() override { m_offers.CheckState(); }
    void FixedUpdate() override { m_offers.CheckState(); }

    void OnBuy1();
    void Take(DailyShopType offer);

    DailyOffers& m_offers = Attach<DailyOffers>("dailyOffers");
};

} // namespace fc
