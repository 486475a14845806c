#pragma once

#include "core/types/SdkTypes.h"

#include <any>
#include <cstdint>

namespace fc {
struct Bitmap;
}

namespace fc::Sdk::Phone {

/// The utilities of the channel SDK.
class PortalKit {
public:
    /// A value of the app's manifest.
    static std::string getInfoValue(const std::string& key);
    static std::string getCountryCode();
    /// The device's advertising identifier.
    static std::string getOAID();
    static bool enableLog();
    static std::string gameChannel();
    static std::int64_t GetUnixTime();

    /// The answer's code is 2 when the player refuses.
    static void requestPermissions(const std::vector<std::string>& permissions, SdkCallback callback);
    static void PermissionPlugins(const std::vector<std::string>& permissions,
                                  std::function<void(const std::any&)> action);
    static void openAbulm(SdkCallback action);
    static void openCamera(SdkCallback action);
    static void openHtml(const std::string& startUrl);
    static bool installAPK(const std::string& apkPath);
    static void share(const std::string& activityTitle, const std::string& msgTitle,
                      const std::string& msgText, const std::string& imgPath);
    /// Writes the picture into the data folder; with the player's leave, adds it to the album and shares it.
    static void imgSaveAbulmAndShare(const Bitmap& image);
    /// In brackets, because the test framework has a macro of that name.
    static void(TEST)(const std::string& str);

    static void restartApp();
    static void exitGame();
};

} // namespace fc::Sdk::Phone
