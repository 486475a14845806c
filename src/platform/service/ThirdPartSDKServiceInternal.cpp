/*
 * Connects the game's messages with the phone's SDK. The constructor subscribes to two of them:
 * ShowRewardAD leads through OpenAd to a reward message chosen by the video's type, and LoginThird
 * leads through Login and the account port to the saved user data. Each pending request carries
 * its own copy of the video or platform, so replies do not depend on shared state for that.
 * Purchases run in the purchase flow, which reaches SdkMobile through MobileStore, and the
 * remaining methods mostly send analytics events. The callbacks capture `this`, so the service has
 * to outlive the requests it has made.
 */
#include "platform/service/ThirdPartSDKServiceInternal.h"

#include "core/analytics/ThirdPartSDK.h"
#include "core/messages/RewardMessages.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "core/tips/GetSoldierTips.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/text/Format.h"
#include "platform/device/JsonCodec.h"
#include "platform/sdk/SdkMobile.h"

#include <nlohmann/json.hpp>

namespace fc {
namespace {

using Sdk::SdkMobile;

constexpr int kBattleVfxCount = 20;
constexpr int kFreeCoinVfxCount = 40;

// Puts the static SdkMobile calls behind IStore, so that the purchase flow depends on the
// interface alone. The overrides are private and can be called only through that interface.
class MobileStore : public IStore {
    void BuyProducId(const std::string& productId, SdkCallback callback) override
    {
        SdkMobile::BuyProducId(productId, std::move(callback));
    }
    void DealMissingOrder(const MissingOrderCallback& callback) override
    {
        SdkMobile::DealMissingOrder(callback);
    }
    void FinishOrder(const std::string& orderId) override { SdkMobile::FinishOrder(orderId); }
    void ListOrders(std::function<void()> onListed) override { SdkMobile::ListOrders(std::move(onListed)); }
    void LogEvent(const std::string& eventId, const EventLabels& labels) override
    {
        SdkMobile::LogEvent(eventId, labels);
    }
};

// These texts must match the ones that SdkMobile::Login compares with, or the login is never
// answered. The same text goes to the account port as the platform key. Any other type counts as
// "Guest".
const char* GetLoginThirdName(LoginThirdType type)
{
    switch (type) {
    case LoginThirdType::Google: return "Google";
    case LoginThirdType::Apple: return "GameCenter";
    default: return "Guest";
    }
}

void LogLevel(const char* eventId, const std::string& key)
{
    SdkMobile::LogEvent(eventId, StringMap{{"levelName", key}});
}

// Labels are a map of texts, so the numbers are written out as text.
void LogBoss(const char* eventId, const std::string& boss, int level, int soldierCount)
{
    SdkMobile::LogEvent(eventId, StringMap{{"boss", boss},
                                           {"level", std::to_string(level)},
                                           {"soldierCount", std::to_string(soldierCount)}});
}

} // namespace

// Throws instead of falling back to a default. It runs in the constructor's initializer list, so a
// wrong setting keeps the service from being built at all.
DataVersionType ThirdPartSDKServiceInternal::ReadDataVersion(const Settings& settings)
{
    const std::string& name = settings.GetString("dataVersion");
    if (const auto type = ParseEnum<DataVersionType>(name))
        return *type;
    throw Error("The setting \"dataVersion\" is \"{}\", not \"China\" or \"US\"", name);
}

// Members are initialised in the order of their declaration, not of this list. The purchase flow
// dereferences `m_store` and is given the catalogue and the user data, so the class must declare
// those before it.
ThirdPartSDKServiceInternal::ThirdPartSDKServiceInternal(Engine& engine)
    : Scope(engine.scheduler), m_dataVersionType(ReadDataVersion(engine.settings)),
      m_userDataService(engine.services.Resolve<IUserDataService>()),
      m_levelService(engine.services.Resolve<ILevelService>()), m_store(std::make_unique<MobileStore>()),
      m_purchaseFlow(engine.scheduler, engine.resuming, *m_store, m_catalogue, m_userDataService)
{
    Subscribe<ShowRewardAD>([this](const auto& message) { OnShowRewardAD(message); });
    Subscribe<LoginThird>([this](const auto& message) { OnLoginThird(message); });
}

InternalPayValue ThirdPartSDKServiceInternal::GetInternalPayValue(InternalPayType type) const
{
    return m_catalogue.GetInternalPayValue(type);
}

bool ThirdPartSDKServiceInternal::HasRewardedVideo() const
{
    return SdkMobile::IsAdReady();
}

void ThirdPartSDKServiceInternal::FinishLevel(const std::string& key)
{
    LogLevel(ThirdPartSDK::levelFinishEvent, key);
}

void ThirdPartSDKServiceInternal::FailLevel(const std::string& key)
{
    LogLevel(ThirdPartSDK::levelFailEvent, key);
}

void ThirdPartSDKServiceInternal::StartLevel(const std::string& key)
{
    LogLevel(ThirdPartSDK::levelStartEvent, key);
}

void ThirdPartSDKServiceInternal::FinishBoss(const std::string& boss, int level, int soldierCount)
{
    LogBoss(ThirdPartSDK::bossFinishEvent, boss, level, soldierCount);
}

void ThirdPartSDKServiceInternal::FailBoss(const std::string& boss, int level, int soldierCount)
{
    LogBoss(ThirdPartSDK::bossFailEvent, boss, level, soldierCount);
}

void ThirdPartSDKServiceInternal::StartBoss(const std::string& boss, int level, int soldierCount)
{
    LogBoss(ThirdPartSDK::bossStartEvent, boss, level, soldierCount);
}

void ThirdPartSDKServiceInternal::GemSpin(int gem)
{
    SdkMobile::LogEvent(ThirdPartSDK::spinGemEvent, StringMap{{"gem", std::to_string(gem)}});
}

void ThirdPartSDKServiceInternal::GemBuy(const std::string& id)
{
    SdkMobile::LogEvent(ThirdPartSDK::gemBuySucceedEvent, StringMap{{"gemBuyEvent", id}});
}

void ThirdPartSDKServiceInternal::BuriedPointEvent(const std::string& eventId)
{
    SdkMobile::LogEvent(eventId);
}

bool ThirdPartSDKServiceInternal::HaveGoogleLogin() const
{
    // GetPlatformName returns a std::string, so this compares the text and not two pointers.
    return SdkMobile::GetPlatformName() == SdkMobile::kAndroidPlatform;
}

bool ThirdPartSDKServiceInternal::HaveGameCenterLogin() const
{
    return SdkMobile::GetPlatformName() == SdkMobile::kIOSPlatform;
}

std::string ThirdPartSDKServiceInternal::GetCountryCode() const
{
    return ToUpper(SdkMobile::GetCountryCode());
}

void ThirdPartSDKServiceInternal::OnShowRewardAD(const ShowRewardAD& message)
{
    // With no video ready the player only sees a tip; no event is logged and no reply follows.
    if (!HasRewardedVideo())
        return GetSoldierTips::Announce("ad.tips");
    // Logged before the video is opened, because OpenAd can answer at once, and the result's event
    // would then come ahead of the request's.
    SdkMobile::LogEvent(ThirdPartSDK::rewardedVideoEvent, VideoLabels(message));
    // The request travels with its own reply, so that nothing a later request changes can reach it.
    SdkMobile::OpenAd(message.eventKey, [this, video = message](int code, const std::string& /*message*/) {
        MOnRewardedVideoEvent(video, code);
    });
}

void ThirdPartSDKServiceInternal::MOnRewardedVideoEvent(const ShowRewardAD& video, int code)
{
    // Taken before the reward is published, so that nothing the reward sets off can change the
    // labels of its own event.
    const EventLabels labels = VideoLabels(video);
    // Any code but success ends here without a reward, including the one for a video that was no
    // longer ready when OpenAd checked again.
    if (code != kSdkSuccess)
        return SdkMobile::LogEvent(ThirdPartSDK::rewardedVideoFailEvent, labels);

    MOnRewardedVideoReceivedRewardEvent(video);
    SdkMobile::LogEvent(ThirdPartSDK::rewardedVideoSucceedEvent, labels);
}

// Each case returns and there is no default, so a compiler that warns about unhandled enumerators
// can point out a new ADType that has no reward yet.
void ThirdPartSDKServiceInternal::MOnRewardedVideoReceivedRewardEvent(const ShowRewardAD& video)
{
    switch (video.type) {
    case ADType::BattleWin:
    case ADType::BattleLose:
        // Winning and losing pay in the same way; the amounts come from the request, which has
        // already settled them.
        return MessageHub::Publish(
            ResAddMessage{{this}, video.coin, video.gem, kBattleVfxCount, kDefaultStartPos, 0, true});
    case ADType::FreeCoin:
        // Gems are fixed at 0 here, so a gem amount in the request is not paid out for this type.
        MessageHub::Publish(ResAddMessage{{this}, video.coin, 0, kFreeCoinVfxCount});
        // One free-coin video is used up, but the count never goes below zero: 3 becomes 2, and 0
        // stays 0.
        return m_userDataService.SetADCoinCount(std::max(m_userDataService.GetADCoinCount() - 1, 0));
    case ADType::Daily1: return MessageHub::Publish(DailyShopRewardMessage{{this}, DailyShopType::Daily1});
    case ADType::Daily2: return MessageHub::Publish(DailyShopRewardMessage{{this}, DailyShopType::Daily2});
    case ADType::Daily3: return MessageHub::Publish(DailyShopRewardMessage{{this}, DailyShopType::Daily3});
    case ADType::ADSpin: return MessageHub::Publish(ADSpinMessage{{this}});
    case ADType::LevelBoxAD: return MessageHub::Publish(ADLevelBoxSecMessage{{this}});
    case ADType::AutoMerge: return MessageHub::Publish(AutoMergPaneAdMessage{{this}});
    case ADType::BarracksUnlock: return MessageHub::Publish(BarracksUnlockMessage{{this}});
    case ADType::SigninPane:
        return MessageHub::Publish(SigninMessage{{this}, SigninMessageType::Advertising});
    // No reward is published, yet the caller still logs the video as a success.
    case ADType::None: return;
    }
}

EventLabels ThirdPartSDKServiceInternal::VideoLabels(const ShowRewardAD& video) const
{
    // Read afresh on each call, so the request's event and the result's event can differ if the
    // level data changes while the video plays.
    const bool doubleCoin = m_levelService.GetLevelData().doubleCoin;
    return StringMap{{"ADEventKey", video.eventKey}, {"ShuangBeiJinBi", doubleCoin ? "true" : "false"}};
}

void ThirdPartSDKServiceInternal::OnLoginThird(const LoginThird& message)
{
    // The platform is the request's, whatever other logins are asked for before the reply.
    const std::string platformKey = GetLoginThirdName(message.type);
    SdkMobile::Login(platformKey, [this, platformKey](int code, const std::string& text) {
        MloginThirdEvent(platformKey, code, text);
    });
}

void ThirdPartSDKServiceInternal::MloginThirdEvent(const std::string& platformKey, int code,
                                                   const std::string& text)
{
    if (code != kSdkSuccess)
        return Log::Info("登录失败！");

    // Decoded only after the code is checked, since the text of a failed login is a message for
    // people and not JSON.
    const Sdk::JsonCodec::Value account = Sdk::JsonCodec::JsonDecode(text);
    const std::string userID = Sdk::JsonCodec::TextOf(account, "UserID");
    const std::string userName = Sdk::JsonCodec::TextOf(account, "UserName");
    // The SDK's answer holds null for a field that its reply lacked, so a successful code does not
    // prove that both are there.
    if (userID.empty() || userName.empty())
        return Log::Warn("登录失败！ userID 或者 userName 为空！");
    LoginServer(platformKey, userID, userName);
}

// A failed authentication leaves the save untouched. On success the cloud copy is read first, then
// the account is written over it and saved.
void ThirdPartSDKServiceInternal::LoginServer(const std::string& platformKey, const std::string& userID,
                                              const std::string& userName)
{
    // The platform's user name is copied into the callback, because the answer may come after the
    // caller's text is gone.
    ports.authenticate(platformKey, userID, [this, userName](const OnlineLogin& login) {
        if (!login.success)
            return Log::Warn("Login failed: {}", login.error);

        // While the save still has its old user name, by which it knows that the cloud copy is another's.
        ports.loadNetData();

        // Filled in after loadNetData, so that a cloud copy that wins cannot overwrite the new
        // binding.
        UserData& userData = m_userDataService.GetUserData();
        userData.bindAccount = true;
        // This is the online account's own name, used with the password; the name shown to players
        // is set separately below from the platform's.
        userData.userName = login.userName;
        userData.password = login.password;
        // The leaderboard shows it to everyone, and the server takes no name that hides what it says.
        const std::string shown = ShownAsWritten(userName);
        // Nothing may be left of a name once it is reduced to what can be shown, and "Guest" then
        // takes its place.
        userData.name = shown.empty() ? "Guest" : shown;
        // Saved once all the fields are set, so that the binding, the credentials and the shown
        // name are written together.
        m_userDataService.Save(true);
        Log::Info("Login success: ID {}", login.id);
    });
}

} // namespace fc
