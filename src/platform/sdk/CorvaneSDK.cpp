/*
 * Pairs requests to the mobile bridge with the messages that come back. A request reaches State
 * through Started, puts its callback in a slot and calls the bridge; later the matching handler
 * decodes the JSON reply and answers whatever the slot holds. Start connects the handlers on first
 * use, so they are in place before the first request goes out. A video takes two messages, a
 * reward that sets a flag and a close that gives the answer. Attribution data has no request
 * behind it and leads to an event that is sent once.
 */
#include "platform/sdk/CorvaneSDK.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/bridge/CorvaneMobileAndroid.h"
#include "platform/bridge/CorvaneMobileManger.h"
#include "platform/phone/Debug.h"
#include "platform/sdk/CorvanePurchase.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace fc {
namespace {

using namespace Sdk::JsonCodec;
using Payload = const std::string&;

constexpr const char* kOk = "200";
// Both the event's identifier and the preferences key that marks it as sent. With a changed key,
// an install that has already reported would report again.
constexpr const char* kOrganicInstall = "zilaishui";

struct State {
    void Start();

    void OnVideoClosed(Payload);
    void OnConversionData(Payload data);
    void OnImpressionData(Payload data);
    void OnSaveReply(Payload data);
    void OnLoadReply(Payload data);
    void OnGoogleLogin(Payload data);
    void OnGameLogin(Payload data);
    void OnFacebookLogin(Payload data);

    SdkCallback loginCallback;
    SdkCallback fbloginCallback;
    SdkCallback adCallback;
    SdkCallback SaveCallback;
    SdkCallback LoadCallback;
    // Set by the reward message, read and reset by the close message, and reset again by OpenAd
    // before a new video.
    bool AdShowSuccess = false;
    std::string adShowId;
    std::string SaveName64;
};

/// Every operation goes through this, since the first of them starts the SDK.
State& Started()
{
    return Device::Static<State>();
}

void ReportMalformed(std::string_view what)
{
    Log::Warn("The SDK's {} is not the expected JSON", what);
}

/// Of a login reply the log gets the code alone: the account's identifier is all that it takes to log in.
std::string LoggableLogin(Payload data)
{
    return "Code " + TextOf(JsonDecode(data), "Code");
}

// `idKey` is the reply's own spelling of the account key; the answer always spells it "UserID". A
// reply without "Code" is only logged, and the callback is not called.
void AnswerLogin(const SdkCallback& callback, Payload data, const char* idKey)
{
    const Value reply = JsonDecode(data);
    // A value that is not a JSON object contains no key, so this test also keeps the calls of
    // value() below from throwing on one.
    if (!reply.contains("Code"))
        return ReportMalformed("login reply");
    if (TextOf(reply, "Code") != kOk)
        return Answer(callback, kSdkFailure, "登录失败: " + data);

    // A missing field goes in as null, so both keys are there for the reader, who has to check
    // what they hold.
    const Value account{{"UserID", reply.value(idKey, Value())},
                        {"UserName", reply.value("UserName", Value())}};
    Answer(callback, kSdkSuccess, JsonEncode(account));
}

// On failure the callback gets the whole reply, and on success `successText`: the same reply for a
// save, the "Data" field for a load.
void AnswerCloud(const SdkCallback& callback, Payload data, Payload successText)
{
    const Value reply = JsonDecode(data);
    // The key must be tested first, since operator[] on a const JSON value may not be used with a
    // key that is absent.
    if (!reply.contains("Code") || !reply["Code"].is_number_integer())
        return ReportMalformed("cloud reply");
    if (TextOf(reply, "Code") != kOk)
        return Answer(callback, kSdkFailure, data);
    Answer(callback, kSdkSuccess, successText);
}

void State::Start()
{
    CorvaneMobileAndroid::InitializeSdk();

    // Dereferenced without a null check, so the manager must exist once InitializeSdk has
    // returned.
    CorvaneMobileManger& manager = *CorvaneMobileManger::Instance;
    const auto hear = [&](JavaReceiver::TextEvent& event, void (State::*handler)(Payload)) {
        // The handler is bound to the bare `this`, so the State has to outlive the connections
        // that the manager keeps.
        manager.Keep(event.Connect(std::bind_front(handler, this)));
    };
    hear(manager.MOnRewardedVideoClosedEvent, &State::OnVideoClosed);
    // Earning the reward answers nothing yet. Reward and then close gives success; a close alone
    // gives failure.
    manager.Keep(manager.MOnRewardedVideoReceivedRewardEvent.Connect(
        [this](const auto&...) { AdShowSuccess = true; }));
    hear(manager.MOnConversionDataEvent, &State::OnConversionData);
    hear(manager.MOnImpressionDataEvent, &State::OnImpressionData);
    hear(manager.MsaveGameEvent, &State::OnSaveReply);
    hear(manager.MloadGameEvent, &State::OnLoadReply);
    hear(manager.MloginUseGoogleEvent, &State::OnGoogleLogin);
    hear(manager.MloginGameEvent, &State::OnGameLogin);
    hear(manager.MloginUseFacebookEvent, &State::OnFacebookLogin);
    // ShowLog does not go through Started, so it does not ask for this State while it is still
    // starting.
    CorvaneSDK::ShowLog("CorvaneSDK 初始化完成");
}

// A video is answered once: a second close message finds nobody to tell.
void State::OnVideoClosed(Payload)
{
    adShowId.clear();
    // The slot is emptied before the answer, so a callback that opens the next video can fill it
    // again without losing that new callback here.
    SdkCallback callback = std::exchange(adCallback, {});
    if (std::exchange(AdShowSuccess, false))
        Answer(std::move(callback), kSdkSuccess);
    else
        Answer(std::move(callback), kSdkFailure, "广告没有播放完成");
}

void State::OnConversionData(Payload data)
{
    if (data.empty())
        return;
    const std::string status = TextOf(JsonDecode(data), "af_status");
    if (status.empty())
        return ReportMalformed("attribution data");

    Preferences& preferences = Device::Current().engine.preferences;
    if (ToUpper(status) != "ORGANIC" || preferences.Get(kOrganicInstall))
        return;
    // The event goes out before the mark is saved: a stop between the two repeats the event
    // instead of losing it.
    CorvaneSDK::LogEvent(kOrganicInstall, std::nullopt);
    preferences.Set(kOrganicInstall, "1");
    preferences.Save();
}

void State::OnImpressionData(Payload data)
{
    if (data.empty())
        return;
    const Value impression = JsonDecode(data);
    // The choice rests on the key being present, not on its text: an empty "network_placement_id"
    // does not fall back to "adunit_id".
    adShowId = TextOf(impression,
                      impression.contains("network_placement_id") ? "network_placement_id" : "adunit_id");
    if (adShowId.empty())
        ReportMalformed("impression data");
}

void State::OnSaveReply(Payload data)
{
    CorvaneSDK::ShowLog("云存档数据Save:" + data);
    AnswerCloud(SaveCallback, data, data);
}

void State::OnLoadReply(Payload data)
{
    CorvaneSDK::ShowLog("云存档数据Load:" + data);
    AnswerCloud(LoadCallback, data, TextOf(JsonDecode(data), "Data"));
}

void State::OnGoogleLogin(Payload data)
{
    CorvaneSDK::ShowLog("游戏登录数据：" + LoggableLogin(data));
    AnswerLogin(loginCallback, data, "UserID");
}

void State::OnGameLogin(Payload data)
{
    Log::Debug("游戏登录数据：{}", LoggableLogin(data));
    // This reply spells the key "UserId", unlike the Google and Facebook ones.
    AnswerLogin(loginCallback, data, "UserId");
}

void State::OnFacebookLogin(Payload data)
{
    CorvaneSDK::ShowLog("Fb登录数据:" + LoggableLogin(data));
    AnswerLogin(fbloginCallback, data, "UserID");
}

} // namespace

void CorvaneSDK::Init()
{
    Started();
    // Billing is to be initialised once, so this whole method must not be repeated, although
    // Started may be.
    CorvanePurchase::Init();
    ShowLog("CorvaneSDK 初始化完成");
}

void CorvaneSDK::GoogleLogin(SdkCallback callback)
{
    // Stored before the bridge is called, so that even an immediate reply finds it.
    Started().loginCallback = std::move(callback);
    CorvaneMobileAndroid::_LoginUseGoogle();
}

void CorvaneSDK::AppleLogin(SdkCallback callback)
{
    // The slot is shared with GoogleLogin: a reply to either login goes to the callback stored
    // last.
    Started().loginCallback = std::move(callback);
    CorvaneMobileAndroid::_GameLogin();
}

void CorvaneSDK::FBLogin(SdkCallback callback)
{
    Started().fbloginCallback = std::move(callback);
    CorvaneMobileAndroid::_LoginUseFacebook();
}

bool CorvaneSDK::IsAdReady()
{
    Started();
    return CorvaneMobileAndroid::_HasRewardedVideo();
}

void CorvaneSDK::OpenAd(const std::string& adButton, SdkCallback callback)
{
    const bool ready = IsAdReady();
    ShowLog(fmt::format("打开广告:{}, {}", adButton, FlagText(ready)));
    if (!ready)
        return Answer(std::move(callback), kSdkAdNotReady, "广告没有准备好");

    // A reward that came after its own video closed must not pay for this one.
    State& state = Started();
    state.AdShowSuccess = false;
    state.adCallback = std::move(callback);
    CorvaneMobileAndroid::_ShowRewardedVideoAd();
}

bool& CorvaneSDK::AdShowSuccess()
{
    return Started().AdShowSuccess;
}

std::string& CorvaneSDK::SaveName64()
{
    return Started().SaveName64;
}

void CorvaneSDK::SaveToCloud(const std::string& data, SdkCallback callback)
{
    if (SaveName64().empty())
        return Answer(std::move(callback), kSdkFailure);
    Started().SaveCallback = std::move(callback);
    CorvaneMobileAndroid::_SavedGame(SaveName64(), data);
}

void CorvaneSDK::LoadFromCloud(SdkCallback callback)
{
    if (SaveName64().empty())
        return Answer(std::move(callback), kSdkFailure);
    Started().LoadCallback = std::move(callback);
    CorvaneMobileAndroid::_LoadGame(SaveName64());
}

std::string CorvaneSDK::ToSafeName(std::string_view name)
{
    // Base64 writes four characters for every three bytes begun, so 5 bytes give (5 + 2) / 3 * 4 =
    // 8. EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text((name.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                    reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
    // Only the slash is replaced; "+" and "=" stay. Whoever decodes the name has to turn "_" back
    // into "/" first.
    std::ranges::replace(text, '/', '_');
    return text;
}

void CorvaneSDK::LogEvent(const std::string& eventId, const EventLabels& labels)
{
    // Called for its effect alone: the SDK must be running before the bridge gets an event.
    Started();
    CorvaneMobileAndroid::_CustomEvent(eventId, labels);
}

void CorvaneSDK::Pay(float price, const std::string& productId)
{
    Started();
    CorvaneMobileAndroid::_buyProductEvent(price, productId);
}

void CorvaneSDK::StartLevel(const std::string& level)
{
    Started();
    CorvaneMobileAndroid::_StartLevel(level);
}

void CorvaneSDK::OutLevel(const std::string& level, bool success)
{
    Started();
    if (success)
        CorvaneMobileAndroid::_FinishLevel(level);
    else
        CorvaneMobileAndroid::_FailLevel(level);
}

void CorvaneSDK::ShowLog(const std::string& text)
{
    Sdk::Phone::Debug::Log(text);
}

} // namespace fc
