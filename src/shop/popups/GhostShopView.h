#pragma once

#include "shop/offers/HeroOfTheDay.h"
#include "shop/popups/ShopPopup.h"

namespace fc {

/// Sells ghost help, for a month or for good, but not to a player who has as much already.
class GhostShopView : public ShopPopup {
public:
    explicit GhostShopView(Node& node);

private:
    void OnOpening() override;
    void OnClosing() override { m_hero.Hide(); }

    IUserDataService& m_userDataService = Service<IUserDataService>();
    HeroOfTheDay& m_hero;
    Button& m_ghostHelpButton = Find<Button>("ghostHelpButton");
    Button& m_ghostHelpMonthButton = Find<Button>("ghostHelpMonthButton");
};

} // namespace fc
