#pragma once

#include "shop/popups/ShopPopup.h"

namespace fc {

/// Sells the three troop packs.
class SoldierShopView : public ShopPopup {
public:
    explicit SoldierShopView(Node& node) : ShopPopup(node)
    {
        Sell("OnBuy1", InternalPayType::troops1);
        Sell("OnBuy2", InternalPayType::troops2);
        Sell("OnBuy3", InternalPayType::troops3);
    }
};

} // namespace fc
