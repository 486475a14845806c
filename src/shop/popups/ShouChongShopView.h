#pragma once

#include "shop/popups/ShopPopup.h"

namespace fc {

/// Sells the first top-up.
class ShouChongShopView : public ShopPopup {
public:
    explicit ShouChongShopView(Node& node) : ShopPopup(node) { Sell("OnBuy", InternalPayType::shouChong); }
};

} // namespace fc
