#pragma once

#include <string>
#include <vector>

namespace fc {

/// The identifiers under which the maker's services know the game. Each is the setting
/// "AdManagerSettings.<name>"; a list is written with commas between its items.
struct AdManagerSettings {
    /// Read on first use. A missing setting is an `Error`.
    static const AdManagerSettings& Instance();

    std::vector<std::string> iOSBannerID;
    std::vector<std::string> iOSInterstitialID;
    std::vector<std::string> iOSVideoID;
    std::vector<std::string> AndroidBannerID;
    std::vector<std::string> AndroidInterstitialID;
    std::vector<std::string> AndroidVideoID;
    int RepeatTime = 0;
    std::string iOSAdmobId;
    std::string AppleID;
    std::string iOSUmengAppid;
    std::string iOSFacebookID;
    std::string iOSFacebookDisplayname;
    std::string iOSGameId;
    std::string iOSGameSecret;
    std::string AndroidAdmobId;
    std::string AndroidUmengAppid;
    std::string AndroidFacebookID;
    std::string AndroidFacebookDisplayname;
    std::string AndroidGameId;
    std::string AndroidGameSecret;
    std::string GoogleGamesAppID;
    std::string umengChannel;
};

} // namespace fc
