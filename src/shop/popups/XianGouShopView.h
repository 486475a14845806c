#pragma once

#include "shop/offers/HeroOfTheDay.h"
#include "shop/popups/ShopPopup.h"

namespace fc {

/// Sells the limited offer, whose hero changes every day.
class XianGouShopView : public ShopPopup {
public:
    explicit XianGouShopView(Node& node) : ShopPopup(node) { Sell("OnBuy", InternalPayType::xianGou); }

private:
    void OnOpening() override { m_hero.Show(); }
    void OnClosing() override { m_hero.Hide(); }

    HeroOfTheDay& m_hero = Attach<HeroOfTheDay>("hero");
};

} // namespace fc
