#pragma once

#include "core/messages/ViewMessages.h"
#include "core/services/IUserDataService.h"

namespace fc {

/// What the top bar shows, and its three ways into the shop.
class ResourceViewModel {
public:
    explicit ResourceViewModel(IUserDataService& userDataService) : userData(userDataService.GetUserData()) {}

    void OnCoinAddButton() const { ShowShop(ShowShopWindowMessage::kCoins); }
    void OnGemAddButton() const { ShowShop(ShowShopWindowMessage::kGems); }
    void OnSoldierAddButton() const { ShowShop(ShowShopWindowMessage::kSoldiers); }

    UserData& userData;

private:
    void ShowShop(float section) const { MessageHub::Publish(ShowShopWindowMessage{{this}, section}); }
};

} // namespace fc
