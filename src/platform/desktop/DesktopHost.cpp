#include "platform/desktop/DesktopHost.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/SecureRandom.h"
#include "engine/ui/Canvas.h"
#include "platform/bridge/CorvaneMobileManger.h"
#include "platform/bridge/JavaClasses.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/DesktopSheets.h"
#include "platform/device/JsonCodec.h"
#include "shop/catalogue/ProductCatalogue.h"

namespace fc {
namespace {

using namespace JavaClasses;
using Sdk::JsonCodec::EncodeMap;

constexpr std::size_t kAccountIdBytes = 24;

std::string FailedLogin()
{
    return EncodeMap({{"Code", "400"}});
}

std::string TextAt(const JavaCall& call, std::size_t index)
{
    return call.arguments.at(index).As<std::string>();
}

Log::Level LevelOf(const std::string& androidLevel)
{
    if (androidLevel == "e")
        return Log::Level::Error;
    return androidLevel == "w" ? Log::Level::Warn : Log::Level::Debug;
}

} // namespace

DesktopHost::DesktopHost(Engine& engine, std::shared_ptr<IKeyring> keyring)
    : m_engine(engine), m_credentials(engine.dataDir, std::move(keyring)), m_store(engine.dataDir)
{
}

void DesktopHost::FinishOrder(const std::string& orderId)
{
    try {
        m_store.Finish(orderId);
    } catch (const Error& error) {
        Log::Error("The order {} stays listed. {}", orderId, error.what());
    }
}

JavaValue DesktopHost::Invoke(const JavaCall& call)
{
    const std::string& className = call.target.className;
    const auto is = [&](std::string_view owner, std::string_view method) {
        return className == owner && call.member == method;
    };

    if (call.kind == JavaCall::Kind::New || is(kGameManager, "getInstance"))
        return JavaObject{className};
    if (is(kAdManager, "hasRewardedVideo"))
        return !m_sheet;
    if (is(kPortalUtil, "getCountryCode"))
        return CountryFromLocale(DeviceLocale());

    if (className == kAndroidLog)
        Log::Write(LevelOf(call.member), TextAt(call, 1));
    else if (is(kStatistics, "customEvent"))
        Log::Info("Analytics: {} {}", TextAt(call, 0), TextAt(call, 1));
    else if (is(kAdManager, "showRewardedVideoAd"))
        ShowVideo();
    else if (is(kPayUtil, "InternalPay"))
        ShowStore(TextAt(call, 1));
    else if (is(kPayUtil, "queryPurchases"))
        Send("Purchase", TextAt(call, 1) == "inapp" ? m_store.UnfinishedRecords() : "[]");
    else if (is(kLoginActivity, "jump") && call.arguments.at(1).As<int>() == 1)
        ShowLogin("loginUseGoogleDidComplete", "UserID");
    else if (is(kLoginActivity, "jump"))
        ShowLogin("loginUseFacebookDidComplete", "UserID");
    else if (is(kGameManager, "loginSilently"))
        ShowLogin("loginGame", "UserId");
    else if (const std::optional<JavaMessage> reply = SimulateServiceReply(call))
        SendMessage(*reply);
    else // Without the arguments, which may be secrets.
        Log::Debug("Not on a desktop: {}.{}", className, call.member);
    return {};
}

void DesktopHost::ShowVideo()
{
    if (m_sheet)
        return;
    Send("onRewardedVideoStarted");
    Open<VideoSheet>("UI/Desktop/Video", [this](bool watched) {
        if (watched)
            Send("onRewardedVideoCompleted");
        Send("onRewardedVideoClosed");
    });
}

void DesktopHost::ShowStore(const std::string& productId)
{
    const InternalPayValue product = ProductCatalogue().GetInternalPayValue(productId);
    if (m_sheet || product.money <= 0)
        return Send("internalPayResult", "unavailable");

    Open<StoreSheet>("UI/Desktop/Store", product, [this, productId](bool bought) {
        if (bought)
            Pay(productId);
        else
            Send("internalPayResult", "cancelled");
    });
}

void DesktopHost::Pay(const std::string& productId)
{
    try {
        m_store.Pay(productId);
    } catch (const Error& error) {
        Log::Error("The order could not be kept. {}", error.what());
        return Send("internalPayResult", "failed");
    }
    Send("Purchase", m_store.UnfinishedRecords());
    Send("internalPayResult", "1");
}

void DesktopHost::ShowLogin(const char* replyMethod, const char* idKey)
{
    if (m_sheet)
        return Send(replyMethod, FailedLogin());
    Open<LoginSheet>("UI/Desktop/Login", [this, replyMethod, idKey](const std::string& displayName) {
        Send(replyMethod, displayName.empty() ? FailedLogin() : LoginReply(idKey, displayName));
    });
}

std::string DesktopHost::LoginReply(const char* idKey, const std::string& displayName)
{
    try {
        return EncodeMap({{"Code", "200"}, {idKey, AccountId()}, {"UserName", displayName}});
    } catch (const Error& error) {
        Log::Error("The account cannot be signed in to. {}", error.what());
        return FailedLogin();
    }
}

std::string DesktopHost::AccountId()
{
    if (!m_credentials.Has(kAccountCredential))
        m_credentials.Set(kAccountCredential, SecureRandomHex(kAccountIdBytes));

    // A keyring that stays locked must not cost the player the account, so no new one is made.
    std::string id = m_credentials.Get(kAccountCredential);
    if (id.empty())
        throw Error("The keyring does not answer");
    return id;
}

template <class Sheet, class... Args>
void DesktopHost::Open(std::string_view path, Args&&... args)
{
    m_sheet = m_engine.views.Load<Sheet>(path, m_engine.canvas.Overlay(), std::forward<Args>(args)...);
}

void DesktopHost::Send(const char* method, std::string payload)
{
    SendMessage({CorvaneMobileManger::kObjectName, method, std::move(payload)});
}

} // namespace fc
