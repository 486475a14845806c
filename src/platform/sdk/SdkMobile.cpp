/*
 * Passes the game's requests on to the SDK, the billing and the phone. The methods go through
 * Started first, so that the network time check is initialised before the first of them does its
 * work. Callbacks are handed on as they are, and the answers come from CorvaneSDK or
 * CorvanePurchase without passing through here again.
 */
#include "platform/sdk/SdkMobile.h"

#include "engine/base/Log.h"
#include "platform/bridge/CorvaneMobileContent.h"
#include "platform/device/Device.h"
#include "platform/phone/Debug.h"
#include "platform/phone/PortalKit.h"
#include "platform/sdk/CorvanePurchase.h"
#include "platform/sdk/CorvaneSDK.h"
#include "platform/time/NetTimeCheck.h"

namespace fc::Sdk {
namespace {

struct State {
    void Start()
    {
        NetTimeCheck::Init();
        Phone::Debug::Log("SdkMobile 初始化完成");
    }

    // Read once and kept as members, because BrmGameId and BrmGameKey return references that must
    // stay valid after the call.
    std::string gameId = CorvaneMobileContent::GameId();
    std::string gameKey = CorvaneMobileContent::GameSecret();
};

State& Started()
{
    return Device::Static<State>();
}

} // namespace

const std::string& SdkMobile::BrmGameId()
{
    return Started().gameId;
}

const std::string& SdkMobile::BrmGameKey()
{
    return Started().gameKey;
}

// The names are matched exactly, case included. "Guest" goes to FBLogin, whose callback slot is
// separate from the one that the other two share.
void SdkMobile::Login(const std::string& extInfo, SdkCallback callback)
{
    Started();
    if (extInfo == "GameCenter")
        CorvaneSDK::AppleLogin(std::move(callback));
    else if (extInfo == "Google")
        CorvaneSDK::GoogleLogin(std::move(callback));
    else if (extInfo == "Guest")
        CorvaneSDK::FBLogin(std::move(callback));
    else
        fc::Log::Error("没有这个平台:{}", extInfo);
}

bool SdkMobile::IsAdReady()
{
    Started();
    return CorvaneSDK::IsAdReady();
}

void SdkMobile::OpenAd(const std::string& adButton, SdkCallback callback, const Action& /*onStart*/)
{
    Started();
    CorvaneSDK::OpenAd(adButton, std::move(callback));
}

void SdkMobile::LogEvent(const std::string& eventId, const EventLabels& labels)
{
    Started();
    CorvaneSDK::LogEvent(eventId, labels);
}

void SdkMobile::BuyProducId(const std::string& productId, SdkCallback callback)
{
    Started();
    // InternalPay expects the store's own identifier, so the caller has to translate a local one
    // beforehand.
    CorvanePurchase::InternalPay(productId, std::move(callback));
}

void SdkMobile::DealMissingOrder(const MissingOrderCallback& callback)
{
    Started();
    CorvanePurchase::DealMissingOrder(callback);
}

void SdkMobile::FinishOrder(const std::string& orderId)
{
    Started();
    CorvanePurchase::FinishOrder(orderId);
}

void SdkMobile::ListOrders(Action onListed)
{
    Started();
    CorvanePurchase::ListPurchases(std::move(onListed));
}

std::string SdkMobile::GetPlatformName()
{
    Started();
    // Callers tell the platforms apart by comparing with these two constants, so they must differ.
    return Device::Java().IsAndroid() ? kAndroidPlatform : kIOSPlatform;
}

std::string SdkMobile::GetCountryCode()
{
    Started();
    return Phone::PortalKit::getCountryCode();
}

} // namespace fc::Sdk
