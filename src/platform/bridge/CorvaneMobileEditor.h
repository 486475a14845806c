#pragma once

#include "platform/bridge/CorvaneMobileCalls.h"

namespace fc {

/// The bridge without any host: every video pays, every purchase succeeds, and the rest does nothing.
class CorvaneMobileEditor : public CorvaneMobileCalls<NoJava> {
public:
    static bool _HasRewardedVideo(Text /*adId*/ = {}) { return true; }
    static void _LoadRewardedVideoAd();
    static void _ShowRewardedVideoAd(Text adid = {});
    static void _LoadInterstitialAd();
    static void _ShowInterstitialAd();
    static void _LoadAndShowBannerAd(AdPosition position, AdSize size = AdSize::H_50);
    static void _InternalPay(Text productId, Text actId);
    static void _querySkuDetail(const std::vector<std::string>& skus);
};

} // namespace fc
