/*
 * Builds the start values that need more than reading one field: the ad units as JSON, the channel
 * with its fallback, and the attribution key. The first two come from AdManagerSettings, the last
 * from the engine's settings directly.
 */
#include "platform/bridge/CorvaneMobileContent.h"

#include "engine/Engine.h"
#include "platform/bridge/CorvaneMobileBase.h"
#include "platform/device/Device.h"
#include "platform/device/JsonCodec.h"

namespace fc {

std::string CorvaneMobileContent::AdJsonString()
{
    using Sdk::JsonCodec::EncodeList;

    const AdManagerSettings& settings = AdManagerSettings::Instance();
    // Doubled braces print as single ones. The lists are already JSON, so they go in without
    // quotes.
    std::string json = fmt::format(
        R"({{"bannerIds":{},"interstIds":{},"videoIds":{}}})", EncodeList(settings.AndroidBannerID),
        EncodeList(settings.AndroidInterstitialID), EncodeList(settings.AndroidVideoID));
    CorvaneMobileBase::CorvaneLog("json字符串的值" + json);
    return json;
}

std::string CorvaneMobileContent::umengChannel()
{
    const std::string& channel = AdManagerSettings::Instance().umengChannel;
    // A channel that is empty or only white space becomes "GooglePlay"; any other is returned
    // untrimmed.
    return channel.find_first_not_of(" \t\r\n") == channel.npos ? Channel : channel;
}

std::string CorvaneMobileContent::APPSFLYER_DEV_KEY()
{
    return Device::Current().engine.settings.GetString("attributionDevKey");
}

} // namespace fc
