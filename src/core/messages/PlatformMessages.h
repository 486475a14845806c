#pragma once

#include "core/types/PlatformTypes.h"
#include "core/types/RewardTypes.h"
#include "core/types/ShopTypes.h"
#include "engine/mvvm/MessageHub.h"

#include <string>

namespace fc {

/// Asks for a rewarded video. When it has been watched, the message that belongs to `type` follows.
struct ShowRewardAD : GameMessage {
    ADType type = ADType::None;
    int coin = 0;
    int gem = 0;
    std::string eventKey{}; ///< a placement of `ThirdPartSDK`
};

/// A video has paid for an offer of the daily shop.
struct DailyShopRewardMessage : GameMessage {
    DailyShopType type = DailyShopType::Daily1;
};

/// A video has paid for a spin of the wheel.
struct ADSpinMessage : GameMessage {};

/// A video has paid for the gold chest's wait.
struct ADLevelBoxSecMessage : GameMessage {};

/// A video has paid for a period of automatic merging.
struct AutoMergPaneAdMessage : GameMessage {};

/// A video has paid for more room in the barracks.
struct BarracksUnlockMessage : GameMessage {};

/// Starts the store purchase of a product.
struct InternalPayMessage : GameMessage {
    InternalPayType type = InternalPayType::None;
};

/// Grants the store orders that an earlier run left unfinished.
struct InternalPayRecoverMessage : GameMessage {};

/// The same request, made by the player.
struct ResumePurchaseMessage : GameMessage {};

/// Starts a login with an outside account.
struct LoginThird : GameMessage {
    LoginThirdType type = LoginThirdType::Facebook;
};

} // namespace fc
