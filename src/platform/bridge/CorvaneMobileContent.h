#pragma once

#include "platform/bridge/AdManagerSettings.h"

namespace fc {

/// The SDK's settings as the Android build uses them.
struct CorvaneMobileContent {
    static std::string GameId() { return AdManagerSettings::Instance().AndroidGameId; }
    static std::string GameSecret() { return AdManagerSettings::Instance().AndroidGameSecret; }
    static std::string UmengAppid() { return AdManagerSettings::Instance().AndroidUmengAppid; }
    static std::string FacebookAppid() { return AdManagerSettings::Instance().AndroidFacebookID; }
    static std::string FacebookDisplayName()
    {
        return AdManagerSettings::Instance().AndroidFacebookDisplayname;
    }

    /// The ad units, as the JSON object that the SDK starts with.
    static std::string AdJsonString();
    static std::string umengChannel();
    static std::string APPSFLYER_DEV_KEY();

    static constexpr const char* Channel = "GooglePlay";
    static constexpr const char* AppsFlyerAppid = "GooglePlay";
    static constexpr const char* Admob_appid = "";
    static constexpr const char* baseUrl = "";
    static constexpr int GameServiceOverTime = 0;
};

} // namespace fc
