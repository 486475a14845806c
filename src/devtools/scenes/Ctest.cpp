/*
 * Runs an SDK test screen from one table. Each row of kButtons becomes a button in a ScroolTest
 * grid, and a click finds its row again by the label and makes that row's call. Answers do not
 * come back from the call: they arrive through the signals of the two manager instances, to which
 * the constructor subscribes. Some are just logged, others also go through addText into the queue
 * m_q, from which the text m_context is rebuilt. What LogReplies and ShowReplies handle passes
 * through ReplyLine first, which masks login data.
 */
#include "devtools/scenes/Ctest.h"

#include "devtools/scenes/ScroolTest.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/FrameCapture.h"
#include "platform/bridge/CorvaneMobileAndroid.h"
#include "platform/bridge/CorvaneMobileManger.h"
#include "platform/bridge/CorvaneMobileServices.h"
#include "platform/bridge/CorvaneMobileServicesManger.h"

#include <nlohmann/json.hpp>

namespace fc {
namespace {

using Mobile = CorvaneMobileAndroid;
using Api = CorvaneMobileServices;

constexpr std::size_t kShownLines = 5;

// The upload and the rank query share this id, so a score sent with one button can be looked up
// with the other.
constexpr const char* kRankingId = "test-ranking";
constexpr const char* kGoodsId = "test-goods";
// Consuming and querying name the same goods but different orders, so one button does not use up
// the order that the other asks about.
constexpr const char* kPaidOrderId = "test-order-1";
constexpr const char* kOtherOrderId = "test-order-2";
constexpr const char* kRedeemCode = "TEST-CODE-1";
constexpr const char* kOtherRedeemCode = "TEST-CODE-2";

/// Members of a reply with which anybody could log in as the player.
constexpr std::array<std::string_view, 4> kSecretMembers{"UserID", "UserId", "token", "tokenid"};

void ShowVideo(Ctest&)
{
    // The answer is logged and decides nothing. The ad is requested either way, so the log tells
    // what the bridge reported just before the call.
    Log::Info("hasvideo--{}", FlagText(Mobile::_HasRewardedVideo()));
    Mobile::_ShowRewardedVideoAd();
}

void AskForActivities(Ctest&)
{
    Log::Info("Corvane-->getActivitiesWithChannel");
    Api::_getActivitiesWithChannel("0", "CN");
    Api::_getGameAnoncementsWithChannel("3", "2.0", "CN");
}

// One row of the table. The label is both the text on the button and the key by which a click
// finds the row, so it must be unique. A null result means that the click itself adds no line to
// the screen.
struct TestButton {
    const char* name;
    const char* label;
    void (*call)(Ctest& screen);
    const char* result = nullptr;
};

// The order of the rows is the order in the grid, and InitGrid gives names to the buttons by the
// same index. A line break in a label is part of the key.
constexpr TestButton kButtons[]{
    {"loadVideo", "load\nRewarded", [](Ctest&) { Mobile::_LoadRewardedVideoAd(); }, "load ..Rewarded"},
    {"showVideo", "Show\nRewarded Video", ShowVideo, "Show ..Rewarded Video"},
    {"loadInters", "load\nInterstitial", [](Ctest&) { Mobile::_LoadInterstitialAd(); },
     "load ..Interstitial"},
    {"showInters", "show\nInterstitial", [](Ctest&) { Mobile::_ShowInterstitialAd(); },
     "Show ..Interstitial"},
    {"loadBanner", "load\nbanner",
     [](Ctest&) { Mobile::_LoadAndShowBannerAd(Mobile::AdPosition::BottomCenter, Mobile::AdSize::H_50); },
     "load ..banner"},
    {"shareFB", "shareFB\nimg", [](Ctest& screen) { screen.ShareScreenShot(); }},
    {"InternalPay", "Internal\nPay",
     [](Ctest&) { Mobile::_InternalPay("com.tavroque.fennowcrag.gold.2", ""); }},
    {"gameCenterLogin", "GameCenter 登录", [](Ctest&) { Mobile::_GameLogin(); }, "GameCenter 登录"},
    {"sev_login", "Login", [](Ctest&) { Api::_userLogin("test", 0, "test", "test"); }},
    {"sev_UploadScore", "Upload\nScore", [](Ctest&) { Api::_userUploadScore(10, "test score", kRankingId); }},
    {"sev_GetUserRank", "Get\nUserRank", [](Ctest&) { Api::_userGetUserRank(kRankingId); }},
    {"sev_DedeemConsume", "dedeem\nConsume", [](Ctest&) { Api::_dedeemConsume(kRedeemCode); }},
    {"sev_redeemUserConsume", "redeemUser\nConsume",
     [](Ctest&) { Api::_redeemUserConsume(kRedeemCode, "0", ""); }},
    {"sev_HeartBeat", "Heart\nbeat", [](Ctest&) { Api::_userHeartbeat(); }},
    {"sev_PayGetAppVersion", "channel\nPayGetAppVersion", [](Ctest&) { Api::_channelPayGetAppVersion(3); }},
    {"sev_getActivitiesWithChannel", "getActivitiesWithChannel", AskForActivities},
    {"sev_channelPayOrder", "channel\nPayOrder", [](Ctest&) { Api::_channelPayOrder(7, kGoodsId); }},
    {"sev_userSync", "userSync", [](Ctest&) { Api::_userSync("", 11); }},
    {"sev_feedback", "feedback", [](Ctest&) {}},
    {"sev_userResumePurchase", "userResume\npurchase", [](Ctest&) { Api::_userResumepurchase(); }},
    {"sev_userConsume", "userConsume", [](Ctest&) { Api::_userConsume(kGoodsId, kPaidOrderId); }},
    {"sev_redeemConsume", "redeemConsume", [](Ctest&) { Api::_redeemConsume(kOtherRedeemCode, "3"); }},
    {"sev_userQueryOrder", "userQueryOrdery", [](Ctest&) { Api::_userQueryOrder(kGoodsId, kOtherOrderId); }},
    {"sev_configSync", "config\nSync", [](Ctest&) { Api::_configSync("11", 10); }},
};

/// True when there was any.
bool MaskSecrets(Sdk::JsonCodec::Value& value)
{
    // Strings, numbers and null have no members to look through, which also ends the recursion.
    if (!value.is_structured())
        return false;

    bool masked = false;
    for (const auto& member : value.items()) {
        // Names are compared exactly, upper and lower case included, which is why two spellings of
        // one name are listed. In an array the keys are the indices, so its elements are just
        // searched further.
        const bool isSecret = std::ranges::count(kSecretMembers, member.key()) > 0;
        if (isSecret)
            member.value() = "***";
        // A masked member is not searched again, but the loop goes on after a hit, so a reply with
        // several secrets loses them all. For example {"data":{"token":"abc","rank":3}} becomes
        // {"data":{"token":"***","rank":3}}, and true travels up from the inner object.
        masked |= isSecret || MaskSecrets(member.value());
    }
    return masked;
}

// Builds "name--payload". The reply is encoded anew just when something was masked; otherwise the
// payload is given exactly as it came, with its own spacing and order.
std::string ReplyLine(const std::string& name, const std::string& payload)
{
    Sdk::JsonCodec::Value reply = Sdk::JsonCodec::JsonDecode(payload);
    return name + "--" + (MaskSecrets(reply) ? Sdk::JsonCodec::JsonEncode(reply) : payload);
}

void LogVideoStates(const StringMap& states)
{
    for (const auto& [adId, state] : states) {
        Log::Info("{}的值{}", adId, state);
        // Asks the bridge again for the same ad, so the log shows the state that was delivered
        // beside the one the bridge reports now.
        Log::Info("{}---{}", adId, FlagText(Mobile::_HasRewardedVideo(adId)));
    }
}

} // namespace

Ctest::Ctest(Node& node) : View(node)
{
    InitGrid();
    const Screen& screen = GetEngine().screen;
    // The text takes the canvas width less 50 pixels and a tenth of its height. The pixels are
    // divided by PixelsPerUnit because the canvas is measured in units.
    m_context.SetSize(screen.CanvasSize() * Vec2(1, 0.1f) - Vec2(50 / screen.PixelsPerUnit(), 0));

    Mobile::InitializeSdk();
    ListenToSdk();
    ListenToServices();
}

void Ctest::ButtonBeClickEvent(int /*index*/, const std::string& label)
{
    Log::Info("ButtonBeClickEvent--{}", label);
    // The index is ignored. Comparing with a std::string compares the characters and not the
    // pointers, and the first match wins.
    const auto button = std::ranges::find(kButtons, label, &TestButton::label);
    if (button == std::end(kButtons))
        return;
    button->call(*this);
    // This line says that the call was made, not that it succeeded. The outcome comes later, if at
    // all, through a signal.
    if (button->result)
        addText(button->result);
}

void Ctest::addText(std::string line)
{
    // One line is added at a time, so dropping one is enough to keep the limit: the sixth line
    // pushes out the first.
    m_q.push_back(std::move(line));
    if (m_q.size() > kShownLines)
        m_q.pop_front();
    m_context.SetText(fmt::format("{}\n", fmt::join(m_q, "\n")));
}

void Ctest::ShareScreenShot()
{
    // The click returns before the picture exists, since the routine waits for the next frame.
    // Sharing starts from the callback, once the file has been saved.
    Run(SaveScreenShot(Mobile::_ShareImgByFacebook));
}

void Ctest::InitGrid()
{
    const Vec2 screen = GetEngine().screen.ViewportSize();
    // On a screen of 1920 by 1080 the grid is 1900 by 540 and a cell 945 by 100, so two cells fill
    // a row with 10 pixels to spare. The position passed on is (960, 270), the middle of the lower
    // half.
    const Vec2 size(screen.x - 20, screen.y * 0.5f);
    const Vec2 cell((size.x - 10) * 0.5f, 100);
    std::vector<std::string> labels;
    for (const TestButton& button : kButtons)
        labels.emplace_back(button.label);

    ScroolTest& grid = Attach<ScroolTest>("buttons");
    const std::vector<Button*> buttons =
        grid.InitScrollview(labels, Vec2(screen.x, size.y) * 0.5f, size, cell);
    // InitScrollview returns the buttons in the order of the labels, so the index fits the table.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->name = kButtons[i].name;
    Keep(grid.ButtonBeClickEvent.Connect(std::bind_front(&Ctest::ButtonBeClickEvent, this)));
}

void Ctest::ListenToSdk()
{
    CorvaneMobileManger& sdk = *CorvaneMobileManger::Instance;
    Keep(sdk.MhasRewardedVideoEvent.Connect(LogVideoStates));
    LogReplies(sdk.MloginDidCompleteEvent, "登录的回调");
    LogReplies(sdk.MOnSkuDetailEvent, "sku价格回调");
    LogReplies(sdk.MOnConversionDataEvent, "onversionData");
    LogReplies(sdk.MOnImpressionDataEvent, "ImpressionData");

    Keep(sdk.MOnRewardedVideoLoadedEvent.Connect([this](const std::string&) {
        addText("MOnRewardedVideoLoadedEvent--广告加载完成");
        Mobile::_SetLocalNotification(1, "广告加载完成", "广告已经加载成功", 1);
    }));
    // Makes handlers that take whatever a signal carries and ignore it, so one helper fits signals
    // of different types. The line is kept as a bare pointer, so pass string literals, which live
    // as long as the program.
    const auto shows = [this](const char* line) { return [this, line](const auto&...) { addText(line); }; };
    Keep(sdk.MOnRewardedVideoReceivedRewardEvent.Connect(shows("MOnRewardedVideoReceivedRewardEvent--")));
    Keep(sdk.MOnRewardedVideoClosedEvent.Connect(shows("MOnRewardedVideoClosedEvent--")));
    Keep(sdk.MOnInterstitialShownEvent.Connect(shows("MOnInterstitialShownEvent--")));

    ShowReplies(sdk.MloginUseFacebookEvent, "MloginUseFacebookEvent");
    // The name on the screen differs from that of the signal here, which matters when searching
    // for it.
    ShowReplies(sdk.MloginGameEvent, "MloginGameCenterEvent");
    ShowReplies(sdk.MShareCompleteEvent, "MShareCompleteEvent");
    ShowReplies(sdk.MOnPayResultEvent, "MOnPayResultEvent");
    ShowReplies(sdk.MValidateEvent, "MValidateEvent");
}

void Ctest::ListenToServices()
{
    CorvaneMobileServicesManger& services = *CorvaneMobileServicesManger::Instance;
    LogReplies(services.LoginStatusEvent, "LoginStatusEvent");
    LogReplies(services.UserLoginResponsesEvent, "UserLoginResponsesEvent");
    LogReplies(services.UserUploadScoreResponsesEvent, "UserUploadScoreResponsesEvent");
    LogReplies(services.UserGetUserRankResponsesEvent, "UserGetUserRankResponsesEvent");
    LogReplies(services.DedeemConsumeResponsesEvent, "DedeemConsumeResponsesEvent");
    LogReplies(services.UserHeartbeatResponsesEvent, "UserHeartbeatResponsesEvent");
    LogReplies(services.ConfigSyncResponsesEvent, "ConfigSyncResponsesEvent");
    LogReplies(services.ChannelpayGetAppVersionResponsesEvent, "ChannelpayGetAppVersionResponsesEvent");
    LogReplies(services.GetActivitiesWithChannelkEvent, "GetActivitiesWithChannelkEvent");
    LogReplies(services.GameAnoncementsWithChannelEvent, "GameAnoncementsWithChannelEvent");
    LogReplies(services.ChannelpayOrderResponsesEvent, "ChannelpayOrderResponsesEvent");
    LogReplies(services.UserSyncResponsesEvent, "UserSyncResponsesEvent");
    LogReplies(services.UserOrderResponsesEvent, "UserOrderResponsesEvent");
    LogReplies(services.UserResumepurchaseResponsesEvent, "UserResumepurchaseResponsesEvent");
    LogReplies(services.UserConsumeResponsesEvent, "UserConsumeResponsesEvent");
    LogReplies(services.UserQueryOrderResponsesEvent, "UserQueryOrderResponsesEvent");
    LogReplies(services.RedeemConsumeEvent, "RedeemConsumeEvent");
    ShowReplies(services.RedeemUserConsumeEvent, "RedeemUserConsumeEvent");
}

void Ctest::LogReplies(TextEvent& event, const std::string& name)
{
    // The handler keeps its own copy of the name, because the parameter is a reference that may be
    // gone when a reply arrives.
    Keep(event.Connect([name](const std::string& payload) { Log::Info("{}", ReplyLine(name, payload)); }));
}

void Ctest::ShowReplies(TextEvent& event, const std::string& name)
{
    // Two subscriptions on one signal: the first writes the log, the second the screen. Each masks
    // the payload for itself.
    LogReplies(event, name);
    Keep(event.Connect([this, name](const std::string& payload) { addText(ReplyLine(name, payload)); }));
}

// The callback is taken by value because the routine is suspended in between. A reference to the
// caller's temporary would be dangling by the time it is called.
Routine Ctest::SaveScreenShot(std::function<void(const std::string&)> callback)
{
    // By then this frame has been laid out.
    co_await NextFrame();
    const std::filesystem::path file = Device::PicturePath("1111");
    Service<FrameCapture>().OfScreen().SavePng(file);
    callback(file.string());
}

} // namespace fc
