/*
 * Fills the SDK identifiers from the engine's settings. Two tables pair each setting's name with
 * the member that receives it, and the constructor of LoadedSettings walks both, then reads
 * RepeatTime by itself. Instance hands out that one loaded object as its plain base type, so
 * callers see only the fields.
 */
#include "platform/bridge/AdManagerSettings.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/device/Device.h"

#include <sstream>

namespace fc {
namespace {

using Ads = AdManagerSettings;

// Pointers to members let one loop fill every list. A new list needs both its field and a row
// here, or it stays empty.
constexpr std::array kLists{
    std::pair{"iOSBannerID", &Ads::iOSBannerID},
    std::pair{"iOSInterstitialID", &Ads::iOSInterstitialID},
    std::pair{"iOSVideoID", &Ads::iOSVideoID},
    std::pair{"AndroidBannerID", &Ads::AndroidBannerID},
    std::pair{"AndroidInterstitialID", &Ads::AndroidInterstitialID},
    std::pair{"AndroidVideoID", &Ads::AndroidVideoID},
};

constexpr std::array kTexts{
    std::pair{"iOSAdmobId", &Ads::iOSAdmobId},
    std::pair{"AppleID", &Ads::AppleID},
    std::pair{"iOSUmengAppid", &Ads::iOSUmengAppid},
    std::pair{"iOSFacebookID", &Ads::iOSFacebookID},
    std::pair{"iOSFacebookDisplayname", &Ads::iOSFacebookDisplayname},
    std::pair{"iOSGameId", &Ads::iOSGameId},
    std::pair{"iOSGameSecret", &Ads::iOSGameSecret},
    std::pair{"AndroidAdmobId", &Ads::AndroidAdmobId},
    std::pair{"AndroidUmengAppid", &Ads::AndroidUmengAppid},
    std::pair{"AndroidFacebookID", &Ads::AndroidFacebookID},
    std::pair{"AndroidFacebookDisplayname", &Ads::AndroidFacebookDisplayname},
    std::pair{"AndroidGameId", &Ads::AndroidGameId},
    std::pair{"AndroidGameSecret", &Ads::AndroidGameSecret},
    std::pair{"GoogleGamesAppID", &Ads::GoogleGamesAppID},
    std::pair{"umengChannel", &Ads::umengChannel},
};

struct LoadedSettings : AdManagerSettings {
    LoadedSettings()
    {
        const Settings& settings = Device::Current().engine.settings;
        const std::string prefix = "AdManagerSettings.";
        for (const auto& [name, list] : kLists) {
            std::istringstream items(settings.GetString(prefix + name));
            // Skips white space before each item but keeps any before a comma: "a, b" gives "a"
            // and "b", while "a ,b" gives "a " and "b". An empty text gives no items.
            for (std::string item; std::getline(items >> std::ws, item, ',');)
                (this->*list).push_back(item);
        }
        for (const auto& [name, text] : kTexts)
            this->*text = settings.GetString(prefix + name);
        // The setting is a number, and the cast drops any fraction: 30.9 becomes 30.
        RepeatTime = static_cast<int>(settings.GetNumber(prefix + "RepeatTime"));
        Log::Debug("AdManagerSettings Loaded");
    }
};

} // namespace

const AdManagerSettings& AdManagerSettings::Instance()
{
    return Device::Static<LoadedSettings>();
}

} // namespace fc
