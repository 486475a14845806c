/*
 * Binds both ghost help purchases and, at each opening, disables whichever the save says is
 * already covered, then shows the hero at kGhostLevel instead of the offer's own level.
 */
#include "shop/popups/GhostShopView.h"

#include "shop/catalogue/InternalPayData.h"

namespace fc {

GhostShopView::GhostShopView(Node& node)
    : ShopPopup(node), m_hero(Attach<HeroOfTheDay>("hero", InternalPayData::kGhostLevel))
{
    Sell("OnBuyForever", InternalPayType::ghostHelp);
    Sell("OnBuyMonth", InternalPayType::ghostHelpMonth);
}

void GhostShopView::OnOpening()
{
    m_ghostHelpButton.SetEnabled(!m_userDataService.IsForeverGhostHelp());
    m_ghostHelpMonthButton.SetEnabled(!m_userDataService.GetGhostHelp());
    m_hero.Show();
}

} // namespace fc
