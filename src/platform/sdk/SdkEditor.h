#pragma once

#include "platform/sdk/SdkBase.h"

namespace fc::Sdk {

/// The facade without any SDK: a login, a video or a purchase is answered after a moment, and succeeds about
/// seven times in ten.
class SdkEditor : public SdkBase {
public:
    using Text = const std::string&;

    static constexpr const char* Channel = "editor";
    static constexpr const char* Tag = "editor";

    static const std::string& BrmGameId();
    static const std::string& BrmGameKey();

    static void Login(Text /*extInfo*/, SdkCallback callback) { AnswerByChance(std::move(callback)); }
    static bool IsAdReady() { return true; }
    static void OpenAd(Text /*adButton*/, SdkCallback callback, const Action& /*onStart*/ = {})
    {
        AnswerByChance(std::move(callback));
    }

    static void BuyProducId(Text /*productId*/, SdkCallback callback) { AnswerByChance(std::move(callback)); }
    static void DealMissiongOrder(const MissingOrderCallback& callback) { callback(false, {}); }
    static void DealMissingOrder(const MissingOrderCallback& /*callback*/) {}

    static void LogEvent(Text eventId, const EventLabels& labels = {});
    static void StartLevel(Text level) { LogEvent("start" + level); }
    static void OutLevel(Text level, bool finished) { LogEvent("out" + level + FlagText(finished)); }

    static void RequestPermission(const std::vector<std::string>& /*permissions*/, SdkCallback callback)
    {
        Answer(std::move(callback), kSdkSuccess, "默认授权");
    }

    static std::string GetPlatformName() { return {}; }
    static std::string GetCountryCode() { return "CN"; }
    static bool IsChina() { return ContainsOfStr(Channel, {"CH"}); }

private:
    static void AnswerByChance(SdkCallback callback);
};

} // namespace fc::Sdk
