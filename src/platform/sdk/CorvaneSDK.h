#pragma once

#include "core/types/SdkTypes.h"

namespace fc {

/// The maker's SDK, with one callback for each request in place of its messages. One request of each kind is
/// pending at a time: a new one takes the place of the last.
class CorvaneSDK {
public:
    /// Starts the SDK and the billing.
    static void Init();

    /// A login that succeeds is answered with a JSON object of "UserID" and "UserName".
    static void GoogleLogin(SdkCallback callback);
    static void AppleLogin(SdkCallback callback);
    static void FBLogin(SdkCallback callback);

    static bool IsAdReady();
    /// Answers when the video closes, or at once when none is ready.
    static void OpenAd(const std::string& adButton, SdkCallback callback);
    /// Whether the video that is showing has earned its reward.
    static bool& AdShowSuccess();

    /// The name of the saved-games slot. While it is empty, saving and loading fail at once.
    static std::string& SaveName64();
    static void SaveToCloud(const std::string& data, SdkCallback callback);
    static void LoadFromCloud(SdkCallback callback);
    /// Base64 that can be a slot's name.
    static std::string ToSafeName(std::string_view name);

    static void LogEvent(const std::string& eventId, const EventLabels& labels);
    static void Pay(float price, const std::string& productId);
    static void StartLevel(const std::string& level);
    static void OutLevel(const std::string& level, bool success);
    static void ShowLog(const std::string& text);
};

} // namespace fc
