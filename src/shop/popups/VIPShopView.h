#pragma once

#include "shop/popups/ShopPopup.h"

namespace fc {

/// Sells VIP, for a month or for good.
class VIPShopView : public ShopPopup {
public:
    explicit VIPShopView(Node& node) : ShopPopup(node)
    {
        Sell("OnBuyForever", InternalPayType::vip);
        Sell("OnBuyMonth", InternalPayType::vipMonth);
    }
};

} // namespace fc
