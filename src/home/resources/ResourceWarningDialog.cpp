/*
 * Picks its title, message and picture by the currency that is short, and opens the shop at the
 * same currency's section.
 */
#include "home/resources/ResourceWarningDialog.h"

#include "core/messages/ViewMessages.h"

namespace fc {

ResourceWarningDialog::ResourceWarningDialog(Node& node) : Window(node)
{
    Handle("OnGoShop", [this] { OnGoShop(); });
    Handle("OnClose", [this] { Dismiss(); });
}

void ResourceWarningDialog::Init(bool coin)
{
    // Kept for `OnGoShop`, so `Init` must run before the button is used; otherwise the shop opens
    // at gems.
    m_coin = coin;
    Find<Text>("title").SetKey(Authored<std::string>(coin ? "titleCoinKey" : "titleGemKey"));
    Find<Text>("message").SetKey(Authored<std::string>(coin ? "messageCoinKey" : "messageGemKey"));
    Find<Image>("picture").SetSprite(Authored<std::string>(coin ? "coinPicture" : "gemPicture"));
}

void ResourceWarningDialog::OnGoShop()
{
    MessageHub::Publish(
        ShowShopWindowMessage{{this}, m_coin ? ShowShopWindowMessage::kCoins : ShowShopWindowMessage::kGems});
    Dismiss();
}

} // namespace fc
