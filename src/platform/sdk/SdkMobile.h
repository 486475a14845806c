#pragma once

#include "platform/sdk/SdkBase.h"

namespace fc::Sdk {

/// Everything that the game asks of the phone. Its first use starts the maker's SDK and the billing.
class SdkMobile : public SdkBase {
public:
    static constexpr const char* kAndroidPlatform = "HaiWaiAndroid";
    static constexpr const char* kIOSPlatform = "HaiWaiIOS";

    /// What the maker's services know the game by.
    static const std::string& BrmGameId();
    static const std::string& BrmGameKey();

    /// `extInfo` is "Google", "GameCenter" or "Guest"; for any other there is never an answer.
    static void Login(const std::string& extInfo, SdkCallback callback);

    static bool IsAdReady();
    static void OpenAd(const std::string& adButton, SdkCallback callback, const Action& onStart = {});
    static void LogEvent(const std::string& eventId, const EventLabels& labels = {});

    static void BuyProducId(const std::string& productId, SdkCallback callback);
    static void DealMissingOrder(const MissingOrderCallback& callback);
    static void FinishOrder(const std::string& orderId);
    static void ListOrders(Action onListed);

    static std::string GetPlatformName();
    static std::string GetCountryCode();
};

/// The facade of this build.
class SdkFuc : public SdkMobile {};

} // namespace fc::Sdk
