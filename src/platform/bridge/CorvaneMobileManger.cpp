/*
 * Routes each SDK message by name to an event of the manager. Receive looks the name up in kRoutes
 * and calls that row's function, which either passes the payload on as it is or first decodes or
 * pads it. The constructor also links the engine's pause and resume signals to the Android bridge.
 * Supporting another message takes an event in the class and a row in the table.
 */
#include "platform/bridge/CorvaneMobileManger.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/bridge/CorvaneMobileAndroid.h"

#include <nlohmann/json.hpp>

namespace fc {
namespace {

using Manager = CorvaneMobileManger;
using Payload = const std::string&;
using namespace Sdk::JsonCodec;

// The event is a template argument, so each use is an ordinary function with the same signature,
// whose address fits into the constexpr table.
template <auto event>
void Pass(Manager& manager, Payload payload)
{
    (manager.*event).Emit(payload);
}

/// For an event with a second value, which Android does not give.
template <auto event>
void PassPadded(Manager& manager, Payload payload)
{
    (manager.*event).Emit(payload, {});
}

// The message carries no amount of its own, so every completed video reports 1, with an empty
// second text.
void PassReward(Manager& manager, Payload payload)
{
    manager.MOnRewardedVideoReceivedRewardEvent.Emit(payload, {}, 1);
}

void PassPayResult(Manager& manager, Payload payload)
{
    Log::Debug("internalPayResult: {}", payload);
    manager.MOnPayResultEvent.Emit(payload);
}

// A payload that is no JSON object raises no event. Receive still returns true, because the
// message itself was known.
void PassVideoState(Manager& manager, Payload payload)
{
    const std::optional<StringMap> state = DecodeMap(payload);
    if (!state)
        return Log::Warn("The message hasRewardedVideo holds no JSON object");
    manager.MhasRewardedVideoEvent.Emit(*state);
}

// Accepts the list as a whole or not at all: if one of three records lacks an order id, none of
// the three is reported. An empty list passes the check and raises the event with no orders, so
// listeners can still learn that the restore has ended.
void PassRestoredOrders(Manager& manager, Payload payload)
{
    const std::optional<Value> records = GetListBy(payload);
    const auto isOrder = [](const Value& record) { return !TextOf(record, "orderId").empty(); };
    if (!records || !std::all_of(records->begin(), records->end(), isOrder))
        return Log::Warn("The message restoreResult holds no list of orders");

    std::vector<OrderiOS> orders;
    // Only the order id has been checked; the time and the product id are passed on as TextOf
    // gives them.
    for (const Value& record : *records)
        orders.push_back(
            {TextOf(record, "orderId"), TextOf(record, "purchaseTime"), TextOf(record, "productId")});
    manager.RestoreResultEvent.Emit(orders);
}

// One row of the table: the function to call and the names that lead to it. `method` must stay
// declared before `alias`, whose default copies it; a row without an alias, such as "Purchase",
// thus has the same name twice and matches only that.
struct Route {
    void (*raise)(Manager&, Payload);
    std::string_view method;
    /// The same message from the SDK's other platform.
    std::string_view alias = method;
};

// The search takes the first row that fits, so a name used in two rows would reach only the upper
// one. Both "rewardedVideoDidDisappear" and "onRewardedVideoClosed" lead to
// MOnRewardedVideoClosedEvent.
constexpr Route kRoutes[]{
    {Pass<&Manager::MOnRewardedVideoLoadedEvent>, "rewardedVideoDidLoadAd", "onRewardedVideoLoadSuccess"},
    {PassPadded<&Manager::MOnRewardedVideoFailedEvent>, "rewardedVideoDidFailToLoadWithMsg",
     "onRewardedVideoLoadFailure"},
    {Pass<&Manager::MOnRewardedVideoClickedEvent>, "rewardedVideoDidReceiveTapEvent",
     "onRewardedVideoClicked"},
    {Pass<&Manager::MOnRewardedVideoShownEvent>, "rewardedVideoDidAppear", "onRewardedVideoStarted"},
    {PassReward, "rewardedVideoAdShouldReward", "onRewardedVideoCompleted"},
    {Pass<&Manager::MOnRewardedVideoClosedEvent>, "rewardedVideoDidDisappear", "onRewardedVideoClosed"},
    {Pass<&Manager::MOnRewardedVideoLoadedCacheEvent>, "EmitRewardedVideoLoadedCacheEvent"},
    {Pass<&Manager::MOnRewardedVideoExpiredEvent>, "EmitRewardedVideoExpiredEvent"},
    {PassPadded<&Manager::MOnRewardedVideoFailedToPlayEvent>, "EmitRewardedVideoFailedToPlayEvent"},
    {PassVideoState, "hasRewardedVideo"},

    {Pass<&Manager::MOnInterstitialLoadedEvent>, "interstitialDidLoadAd", "onInterstitialLoaded"},
    {PassPadded<&Manager::MOnInterstitialFailedEvent>, "interstitialDidFailToLoadWithMsg",
     "onInterstitialFailed"},
    {Pass<&Manager::MOnInterstitialClickedEvent>, "interstitialDidReceiveTapEvent", "onInterstitialClicked"},
    {Pass<&Manager::MOnInterstitialShownEvent>, "interstitialDidAppear", "onInterstitialShown"},
    {Pass<&Manager::MOnInterstitialDismissedEvent>, "interstitialDidDisappear", "onInterstitialDismissed"},
    {PassPadded<&Manager::MOnAdLoadedEvent>, "bannerDidLoadAd", "onBannerLoaded"},
    {PassPadded<&Manager::MOnAdFailedEvent>, "bannerDidFailToLoadWithMsg", "onBannerFailed"},
    {Pass<&Manager::MOnAdClickedEvent>, "bannerDidReceiveTapEvent", "onBannerClicked"},

    {PassPayResult, "internalPayResult"},
    {Pass<&Manager::MOnPurchaseEvent>, "Purchase"},
    {Pass<&Manager::MOnPHistoryPurchaseEvent>, "HistoryPurchase"},
    {Pass<&Manager::MOnSkuDetailEvent>, "SkuDetail"},
    {PassRestoredOrders, "restoreResult"},
    {Pass<&Manager::MacknowledgePurchaseEvent>, "acknowledgePurchase"},
    {Pass<&Manager::MValidateEvent>, "Validate"},

    {Pass<&Manager::MloginDidCompleteEvent>, "loginDidComplete"},
    {Pass<&Manager::MloginUseGoogleEvent>, "loginUseGoogleDidComplete"},
    {Pass<&Manager::MloginUseFacebookEvent>, "loginUseFacebookDidComplete"},
    {Pass<&Manager::MloginGameEvent>, "loginGame"},
    {Pass<&Manager::MsaveGameEvent>, "saveGame"},
    {Pass<&Manager::MloadGameEvent>, "loadGame"},
    {Pass<&Manager::MPlayerLeaderboardScoreEvent>, "PlayerLeaderboardScore", "downLoadHighScore"},

    {Pass<&Manager::MOnConversionDataEvent>, "ConversionData"},
    {Pass<&Manager::MOnImpressionDataEvent>, "ImpressionData"},
    {Pass<&Manager::MfeedBackSubmitEvent>, "feedBackSubmitComplected"},
    {Pass<&Manager::MWebviewOpenEvent>, "webviewDidOpen"},
    {Pass<&Manager::MWebviewCloseEvent>, "webviewDidClose"},
    {Pass<&Manager::MShareCompleteEvent>, "facebookShareComplete"},
};

} // namespace

// The first manager becomes Instance, and a later one leaves it alone. The pause and resume calls
// reach Java through a function that runs InitManager, which finds Instance set and creates no
// second manager.
CorvaneMobileManger::CorvaneMobileManger(Node& node) : JavaReceiver(node)
{
    if (!Instance)
        Instance = this;
    Keep(GetEngine().suspending.Connect(CorvaneMobileAndroid::onPause));
    Keep(GetEngine().resuming.Connect(CorvaneMobileAndroid::onResume));
}

bool CorvaneMobileManger::Receive(std::string_view method, const std::string& payload)
{
    // Names are compared exactly, including upper and lower case, so "purchase" would not find
    // "Purchase".
    const auto route = std::ranges::find_if(
        kRoutes, [method](const Route& known) { return known.method == method || known.alias == method; });
    if (route == std::end(kRoutes))
        return false;
    // The payload is checked, if at all, inside the function called here; the return value says
    // only that the name was known.
    route->raise(*this, payload);
    return true;
}

} // namespace fc
