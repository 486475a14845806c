/*
 * Gives the shop pop-ups their common opening, closing and selling; a sale publishes its request
 * first and closes afterwards.
 */
#include "shop/popups/ShopPopup.h"

#include "core/messages/PlatformMessages.h"

namespace fc {

ShopPopup::ShopPopup(Node& node) : View(node)
{
    Handle("OnClose", [this] { Show(false); });
}

void ShopPopup::Show(bool value)
{
    if (value) {
        Enter();
        OnOpening();
    } else {
        // OnClosing runs before Exit, mirroring Enter before OnOpening, so both hooks run between
        // the two.
        OnClosing();
        Exit();
    }
}

void ShopPopup::Sell(std::string_view handler, InternalPayType product)
{
    Handle(handler, [this, product] {
        MessageHub::Publish(InternalPayMessage{{this}, product});
        Show(false);
    });
}

} // namespace fc
