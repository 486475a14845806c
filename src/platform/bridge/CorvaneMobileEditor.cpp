/*
 * Plays the SDK's part by sending the manager the messages that a phone would send. A script lists
 * messages frame by frame, Perform waits for each frame and delivers them, and the manager raises
 * the same events as on a device. Banner and product queries are only logged and bring no message.
 */
#include "platform/bridge/CorvaneMobileEditor.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "platform/bridge/CorvaneMobileManger.h"

namespace fc {
namespace {

/// The messages of each of the coming frames.
using Script = std::vector<std::vector<const char*>>;

// InitManager comes first, since Instance is empty until a manager has been created.
CorvaneMobileManger& Manager()
{
    CorvaneMobileBase::InitManager();
    return *CorvaneMobileManger::Instance;
}

// Takes both arguments by value, because the routine runs on after its caller has returned and
// references could then dangle.
Routine Perform(Script script, std::string payload)
{
    for (const auto& frame : script) {
        co_await NextFrame();
        for (const char* message : frame)
            Manager().Receive(message, payload);
    }
}

} // namespace

void CorvaneMobileEditor::_LoadRewardedVideoAd()
{
    Manager().Run(Perform({{"onRewardedVideoLoadSuccess"}}, "_LoadRewardedVideoAd"));
}

void CorvaneMobileEditor::_ShowRewardedVideoAd(Text adid)
{
    // The video starts one frame after the call; in the next frame the reward comes before the
    // closing, as listed.
    Manager().Run(
        Perform({{"onRewardedVideoStarted"}, {"onRewardedVideoCompleted", "onRewardedVideoClosed"}}, adid));
}

void CorvaneMobileEditor::_LoadInterstitialAd()
{
    Manager().Run(Perform({{"onInterstitialLoaded"}}, "_LoadInterstitialAd"));
}

void CorvaneMobileEditor::_ShowInterstitialAd()
{
    // Shown is sent before this method returns, and dismissed one frame later.
    Manager().Receive("onInterstitialShown", {});
    Manager().Run(Perform({{"onInterstitialDismissed"}}, {}));
}

void CorvaneMobileEditor::_LoadAndShowBannerAd(AdPosition position, AdSize size)
{
    Log::Info("_LoadAndShowBannerAd {} {}", NameOf(position), static_cast<int>(size));
}

void CorvaneMobileEditor::_InternalPay(Text /*productId*/, Text actId)
{
    Log::Info("actId--{}", actId);
    // The result arrives during the call, so a listener must be connected beforehand.
    Manager().Receive("internalPayResult", "1");
}

void CorvaneMobileEditor::_querySkuDetail(const std::vector<std::string>& skus)
{
    Log::Info("_querySkuDetail {}", Sdk::JsonCodec::EncodeList(skus));
}

} // namespace fc
