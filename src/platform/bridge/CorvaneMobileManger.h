/*
 * Declares the manager as a set of signals that the game connects to, one for each kind of SDK
 * message. Receive is the single entrance, used by the editor's simulated messages too. Most
 * events carry the payload as plain text, and the listener must interpret it.
 */
#pragma once

#include "core/types/SdkTypes.h"
#include "platform/device/JavaReceiver.h"

namespace fc {

/// A restored purchase.
struct OrderiOS {
    // Never empty in an order that RestoreResultEvent delivers.
    std::string orderId;
    // Kept as the text that arrived, not converted to a time.
    std::string purchaseTime;
    std::string productId;
};

/// Turns the messages of the maker's SDK into events, and tells the SDK when the app pauses and resumes.
class CorvaneMobileManger : public JavaReceiver {
public:
    using FailureEvent = Signal<const std::string&, const std::string&>;

    // InitManager creates the manager's object under this name.
    static constexpr const char* kObjectName = "CorvaneMobile";

    /// The first one created.
    static inline Ref<CorvaneMobileManger> Instance;

    explicit CorvaneMobileManger(Node& node);

    // Returns false for an unknown name and true for a known one, even when its payload was
    // refused.
    bool Receive(std::string_view method, const std::string& payload) override;

    TextEvent MOnRewardedVideoLoadedEvent;
    TextEvent MOnRewardedVideoLoadedCacheEvent;
    // The payload comes first; the second text is always empty, as it is for the other failure
    // events.
    FailureEvent MOnRewardedVideoFailedEvent;
    TextEvent MOnRewardedVideoExpiredEvent;
    TextEvent MOnRewardedVideoClickedEvent;
    TextEvent MOnRewardedVideoShownEvent;
    FailureEvent MOnRewardedVideoFailedToPlayEvent;
    // Carries the payload, an empty text and the amount, which is always 1.
    Signal<const std::string&, const std::string&, float> MOnRewardedVideoReceivedRewardEvent;
    TextEvent MOnRewardedVideoClosedEvent;
    // Raised only when the payload could be read as a JSON object.
    Signal<const StringMap&> MhasRewardedVideoEvent;

    TextEvent MOnInterstitialLoadedEvent;
    FailureEvent MOnInterstitialFailedEvent;
    TextEvent MOnInterstitialClickedEvent;
    TextEvent MOnInterstitialShownEvent;
    TextEvent MOnInterstitialDismissedEvent;
    // The number is always 0, because the message brings no second value.
    Signal<const std::string&, float> MOnAdLoadedEvent;
    FailureEvent MOnAdFailedEvent;
    TextEvent MOnAdClickedEvent;

    // In the editor, a purchase raises this with "1".
    TextEvent MOnPayResultEvent;
    TextEvent MOnPurchaseEvent;
    TextEvent MOnPHistoryPurchaseEvent;
    TextEvent MOnSkuDetailEvent;
    Signal<const std::vector<OrderiOS>&> RestoreResultEvent;
    TextEvent MacknowledgePurchaseEvent;
    TextEvent MValidateEvent;

    TextEvent MloginDidCompleteEvent;
    TextEvent MloginUseGoogleEvent;
    TextEvent MloginUseFacebookEvent;
    TextEvent MloginGameEvent;
    TextEvent MsaveGameEvent;
    TextEvent MloadGameEvent;
    // Raised by "PlayerLeaderboardScore" and by "downLoadHighScore" alike.
    TextEvent MPlayerLeaderboardScoreEvent;

    TextEvent MOnConversionDataEvent;
    TextEvent MOnImpressionDataEvent;
    TextEvent MfeedBackSubmitEvent;
    TextEvent MWebviewOpenEvent;
    TextEvent MWebviewCloseEvent;
    TextEvent MShareCompleteEvent;
};

} // namespace fc
