/*
 * Drives the game against a phone that records the calls made to it, and compares those calls as
 * text. Requests go out as published messages or direct SDK calls, replies come in through Receive
 * under the name of the phone's message, and the results are read from the recorded logins, the
 * coins, the log and the answers of a listener. TakeCalls also empties the record, so each check
 * covers only what happened since the one before. Callbacks that the phone would invoke later are
 * taken out of the last recorded call and invoked by hand.
 */
#include "PlatformTest.h"
#include "engine/render/Bitmap.h"
#include "platform/bridge/CorvaneMobileEditor.h"
#include "platform/bridge/CorvaneMobileManger.h"
#include "platform/phone/ChannelCenter.h"
#include "platform/phone/PortalKit.h"
#include "platform/sdk/CorvanePurchase.h"
#include "platform/sdk/CorvaneSDK.h"
#include "platform/sdk/SdkEditor.h"

namespace fc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Gives the recorded form of one statistics call. The labels are a JSON object as text, or the
// word null for an event that has none.
std::string Event(std::string_view id, std::string_view labels)
{
    return fmt::format("com.brenmar.statistics.StatisticsManager.customEvent('{}', '{}')", id, labels);
}

class BridgeTest : public PlatformTest {
protected:
    // Drops the calls of the start itself, so that a test sees only its own. Some tests call this
    // again halfway to start the game anew on the same data folder.
    void SetUp() override
    {
        Start(Host::Recording);
        phone->TakeCalls();
    }

    // Notes each answer as its code, a blank and its text, so an answer without text still ends in
    // a blank, as in "1 ".
    SdkCallback Listener()
    {
        return [this](int code, const std::string& text) {
            answers.push_back(fmt::format("{} {}", code, text));
        };
    }

    std::vector<std::string> answers;
};

TEST_F(BridgeTest, EveryStartMakesTheSameCallsOnce)
{
    // The video ids are split at the comma and trimmed, and the blank channel gives way to
    // 'GooglePlay' in the expected call.
    dataDir.Write("settings.json",
                  R"({"AdManagerSettings.AndroidVideoID": "v1, v2", "attributionDevKey": "key",
        "AdManagerSettings.AndroidFacebookID": "fb", "AdManagerSettings.AndroidUmengAppid": "um",
        "AdManagerSettings.umengChannel": " ", "AdManagerSettings.AndroidGameId": "id",
        "AdManagerSettings.AndroidGameSecret": "hush"})");
    // The second round starts again within the same process, so anything that the first left
    // behind would show as a missing or an additional call.
    for (int run = 0; run < 2; ++run) {
        Start(Host::Recording);
        EXPECT_TRUE(service->HaveGoogleLogin());
        EXPECT_FALSE(service->HaveGameCenterLogin());
        engine->suspending.Emit();
        engine->resuming.Emit();
        EXPECT_THAT(phone->TakeCalls(),
                    ElementsAre("com.brenmar.advert.BrenmarAdManager.setRepeatTime(120)",
                                "com.brenmar.core.BrenmarSdk.initAdSdk(activity, "
                                R"('{"bannerIds":[],"interstIds":[],"videoIds":["v1","v2"]}', )"
                                "'fb', 'key', 'um', 'GooglePlay', '')",
                                "com.brenmar.core.BrenmarSdk.initApi('id', 'hush')",
                                "com.brenmar.googlepay.PayUtil->queryPurchases(activity, 'inapp')",
                                "com.brenmar.googlepay.PayUtil->queryPurchases(activity, 'subs')",
                                "com.qmt.portalkit.util.Util.getCountryCode(activity)",
                                "com.brenmar.advert.BrenmarAdManager.onMopubPause()",
                                "com.brenmar.advert.BrenmarAdManager.onMopubResume()"));
    }
    // The desktop host starts on the same settings, and the game secret among them must not turn
    // up in the log.
    Start(Host::Desktop);
    EXPECT_THAT(log, Not(HasSubstr("hush")));
}

TEST_F(BridgeTest, AVideoIsAskedForShownAndReported)
{
    const std::string ask = "com.brenmar.advert.BrenmarAdManager.hasRewardedVideo()";
    const ShowRewardAD request{{}, ADType::ADSpin, 0, 0, "AD.ZhuanPan"};
    MessageHub::Publish(request);
    // Changed between the request and the reward: the start event carries "false" and the success
    // event "true", so each event reads the flag when it is sent and not when the video was asked
    // for.
    engine->services.Resolve<ILevelService>().GetLevelData().doubleCoin = true;
    Receive("rewardedVideoAdShouldReward");
    Receive("rewardedVideoDidDisappear");
    EXPECT_THAT(
        phone->TakeCalls(),
        ElementsAre(
            ask,
            Event("Event.RewardedVideo.Start", R"({"ADEventKey":"AD.ZhuanPan","ShuangBeiJinBi":"false"})"),
            ask, "com.brenmar.advert.BrenmarAdManager.showRewardedVideoAd()",
            Event("Event.RewardedVideo.Succeed", R"({"ADEventKey":"AD.ZhuanPan","ShuangBeiJinBi":"true"})")));

    // Without a video the question is all that reaches the phone: there is no start event and
    // nothing is shown.
    phone->answers["hasRewardedVideo"] = false;
    MessageHub::Publish(request);
    EXPECT_THAT(phone->TakeCalls(), ElementsAre(ask));
}

TEST_F(BridgeTest, AVideoIsAnsweredOnceAndOnlyForItsOwnReward)
{
    for (int video = 0; video < 2; ++video) {
        CorvaneSDK::OpenAd("", Listener());
        Receive("rewardedVideoDidDisappear");
        // This reward comes after its video has been answered. It must be dropped, or the second
        // video would count as watched although it was closed early as well.
        Receive("rewardedVideoAdShouldReward");
    }
    // No video is open any more, so this adds no third answer.
    Receive("rewardedVideoDidDisappear");
    EXPECT_THAT(answers, ElementsAre("2 广告没有播放完成", "2 广告没有播放完成"));
}

TEST_F(BridgeTest, ALoginReplyBindsTheAccountOfItsOwnRequest)
{
    // Both requests are open at once and Facebook's is the later, so a reply that took the latest
    // request would bind "g1" to the wrong kind of account. The failed Facebook reply binds
    // nothing and leaves Google's request as it was, and a repeated Google reply binds again.
    MessageHub::Publish(LoginThird{{}, LoginThirdType::Google});
    MessageHub::Publish(LoginThird{{}, LoginThirdType::Facebook});
    Receive("loginUseGoogleDidComplete", R"({"Code":200,"UserID":"g1","UserName":"A"})");
    Receive("loginUseFacebookDidComplete", R"({"Code":400})");
    Receive("loginUseGoogleDidComplete", R"({"Code":200,"UserID":"g1","UserName":"A"})");
    EXPECT_THAT(logins, ElementsAre("Google g1", "Google g1"));
}

TEST_F(BridgeTest, APurchaseIsAskedForOnceAndReported)
{
    const std::string label = R"({"id":"com.tavroque.fennowcrag.gem.1"})";
    const std::string payUtil = "com.brenmar.googlepay.PayUtil->";
    const std::vector<std::string> request{
        Event("Event.Buy.Request", label),
        payUtil + "InternalPay(activity, 'com.tavroque.fennowcrag.gem.1', 'inapp', '')"};
    // A success is for an order that the store lists, so the lists are asked for anew.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases{
        {"1",
         {Event("Event.Buy.Succeed", label), payUtil + "queryPurchases(activity, 'inapp')",
          payUtil + "queryPurchases(activity, 'subs')"}},
        {"1 ", {Event("Event.Buy.Fail", label)}}};
    for (const auto& [result, answer] : cases) {
        // Only gem1 leads to a call: None names no product, and gem6 arrives while the first
        // purchase is still open.
        for (const auto type : {InternalPayType::None, InternalPayType::gem1, InternalPayType::gem6})
            MessageHub::Publish(InternalPayMessage{{}, type});
        // The result is compared exactly, so "1 " with its trailing blank counts as a failure.
        Receive("internalPayResult", result);
        // Given up, so that the next purchase may start.
        RunFor(61);
        std::vector<std::string> calls = request;
        calls.insert(calls.end(), answer.begin(), answer.end());
        EXPECT_EQ(phone->TakeCalls(), calls);
    }
}

TEST_F(BridgeTest, EachLoginHasItsCallAndItsReply)
{
    const std::string jump = "com.brenmar.login.LoginActivity.jump(activity, ";
    // Each row holds the request, the calls it makes, the message that answers it, the reply and
    // the login that results. A user id may be a number and a code may be text, and the game login
    // spells its key "UserId". QQ shares Facebook's call and reply, and both bind as a guest.
    const std::vector<
        std::tuple<LoginThirdType, std::vector<std::string>, const char*, const char*, const char*>>
        cases{
            {LoginThirdType::Google,
             {jump + "1)"},
             "loginUseGoogleDidComplete",
             R"({"Code":200,"UserID":987654,"UserName":"A"})",
             "Google 987654"},
            {LoginThirdType::Apple,
             {"com.brenmar.google.GoogleGameManager.getInstance()", "games->loginSilently(activity)"},
             "loginGame",
             R"({"Code":"200","UserId":"g987654","UserName":"A"})",
             "GameCenter g987654"},
            {LoginThirdType::Facebook,
             {jump + "0)"},
             "loginUseFacebookDidComplete",
             R"({"Code":200,"UserID":"f987654","UserName":"A"})",
             "Guest f987654"},
            {LoginThirdType::QQ,
             {jump + "0)"},
             "loginUseFacebookDidComplete",
             R"({"Code":200,"UserID":"q987654","UserName":"A"})",
             "Guest q987654"},
        };
    for (const auto& [type, calls, method, reply, login] : cases) {
        MessageHub::Publish(LoginThird{{}, type});
        EXPECT_EQ(phone->TakeCalls(), calls);
        Receive(method, reply);
        // Empties the list, so that each row is compared with its own login alone.
        EXPECT_THAT(std::exchange(logins, {}), ElementsAre(login));
    }
    // All the ids above contain these digits, so one search covers every row.
    EXPECT_THAT(log, Not(HasSubstr("987654")));
}

TEST_F(BridgeTest, AnalyticsCarryTheirLabelsAndAnOrganicInstallIsReportedOnce)
{
    service->BuriedPointEvent("Event.Click.Barracks");
    // The quote in the name must come out escaped in the labels, and the numbers travel as text.
    service->FailBoss("Ai\"Ren", 12, 7);
    // An install that is not organic sends nothing and does not use up the one report.
    Receive("ConversionData", R"({"af_status":"Non-organic"})");
    Receive("ConversionData", R"({"af_status":"Organic"})");
    EXPECT_THAT(phone->TakeCalls(),
                ElementsAre(Event("Event.Click.Barracks", "null"),
                            Event("Event.Boss.Fail", R"({"boss":"Ai\"Ren","level":"12","soldierCount":"7"})"),
                            Event("zilaishui", "null")));
    // The new start reads the same data folder, so the empty record below shows that the report is
    // remembered from one run to the next.
    SetUp();
    Receive("ConversionData", R"({"af_status":"Organic"})");
    EXPECT_THAT(phone->TakeCalls(), IsEmpty());
}

TEST_F(BridgeTest, MalformedPayloadsAreLoggedPayNothingAndLeaveTheNextRequestWorking)
{
    // Covers text that is no JSON, bytes that are not UTF-8, JSON of the wrong kind, and objects
    // whose members have the wrong types. The last one nests 100,000 brackets, which a parser that
    // recursed for each of them would have to hold on its stack.
    const std::vector<std::string> payloads{
        "not JSON",
        "\xff\xfe",
        "null",
        "[1]",
        R"(["{}"])",
        R"({"Code":200,"UserID":{},"UserId":[],"UserName":"A"})",
        R"(["{\"orderId\":1,\"productId\":\"com.tavroque.fennowcrag.gold.2\",\"purchaseToken\":\"t\",)"
        R"(\"purchaseState\":0,\"acknowledged\":\"no\"}"])",
        std::string(100'000, '[') + std::string(100'000, ']')};
    const int coins = Coins();
    for (const char* method : {"loginUseGoogleDidComplete", "loginUseFacebookDidComplete", "loginGame",
                               "Purchase", "restoreResult", "ConversionData", "ImpressionData", "saveGame",
                               "loadGame", "hasRewardedVideo", "internalPayResult", "noSuchMessage"}) {
        for (const std::string& payload : payloads) {
            // The requests are renewed before each payload, so that a login or purchase reply
            // meets somebody waiting for it.
            MessageHub::Publish(LoginThird{{}, LoginThirdType::Google});
            MessageHub::Publish(LoginThird{{}, LoginThirdType::Facebook});
            MessageHub::Publish(InternalPayMessage{{}, InternalPayType::gold1});
            // Cleared here, so that the warning looked for below belongs to this payload.
            log.clear();
            Receive(method, payload);
            // Some messages can use an object of any kind, and a purchase's result is no JSON at all.
            if (!payload.starts_with('{') && method != std::string("internalPayResult")) {
                // Only the start of the payload is printed, since the longest has 200,000
                // characters.
                EXPECT_THAT(log, HasSubstr("warning: ")) << method << " " << payload.substr(0, 80);
            }
        }
    }
    Recover();
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(logins, IsEmpty());

    // The same product as in the malformed purchase, now with members of the right types. The
    // coins are compared as a sum, so a grant that was made twice would show too.
    Receive("Purchase", R"(["{\"orderId\":\"a\",\"productId\":\"com.tavroque.fennowcrag.gold.2\",)"
                        R"(\"purchaseToken\":\"t\",\"purchaseState\":0,\"acknowledged\":false}"])");
    Receive("internalPayResult", "1");
    Receive("loginUseFacebookDidComplete", R"({"Code":200,"UserID":"f","UserName":"A"})");
    RunFor(2);
    EXPECT_EQ(Coins(), coins + 5500);
    EXPECT_THAT(logins, ElementsAre("Guest f"));
}

TEST_F(BridgeTest, TheCloudSlotNeedsANameAndAnIntegerCode)
{
    CorvaneSDK::LoadFromCloud(Listener());
    CorvaneSDK::SaveName64() = CorvaneSDK::ToSafeName("???s");
    CorvaneSDK::LoadFromCloud(Listener());
    EXPECT_EQ(phone->TakeCalls().back(), "games->loadGame(activity, 'Pz8_cw==')");
    // The reply with 404 is answered with code 2 and its own whole text, and a good reply after it
    // is still answered. Three answers in all come from the two loads and these three replies.
    for (const char* reply : {R"({"Code":"200"})", R"({"Code":404})", R"({"Code":200,"Data":"army"})"})
        Receive("loadGame", reply);
    EXPECT_THAT(answers, ElementsAre("2 ", R"(2 {"Code":404})", "1 army"));
}

TEST_F(BridgeTest, ImportedProductsAreBoughtByTheirKind)
{
    dataDir.Write("localproducts.json", R"({"root":[{"id":"month","type":2,"storeIdAndroid":"a.month"}]})");
    dataDir.Write("IAPProductCatalog.json",
                  R"({"products":[{"id":"p","type":0,"storeIDs":[{"id":"ios"},{"id":"android"}]}]})");
    // The files must be within reach of the assets before ImportProducts reads them.
    engine->assets.AddRoot(dataDir.Path());
    CorvanePurchase::ImportProducts();
    // An id that is in no list is answered at once and makes no call. The known one is bought
    // under its store id, and its type 2 becomes 'subs'.
    CorvanePurchase::BuyProductId("year", Listener());
    CorvanePurchase::BuyProductId("month", Listener());
    EXPECT_THAT(answers, ElementsAre("2 没有相关商品:year"));
    EXPECT_THAT(phone->TakeCalls(),
                ElementsAre("com.brenmar.googlepay.PayUtil->InternalPay(activity, 'a.month', 'subs', '')"));
    // Of the two store ids in the catalogue the second is the one used.
    EXPECT_EQ(CorvanePurchase::IAPConvert().at(0).GetProductId(), "android");
}

TEST_F(BridgeTest, TheChannelCentreExistsOnlyWhereTheManifestNamesIt)
{
    // The manifest has no value here, so the login ends after this one question.
    Sdk::Phone::ChannelCenter::login("x", Listener());
    EXPECT_THAT(phone->TakeCalls(),
                ElementsAre("com.qmt.portalkit.util.Util.getInfoValue(activity, 'dorvix_iCenter')"));

    SetUp();
    // Replaces all prepared answers: the manifest now names a class, and its instance is an object
    // recorded as "centre". The callback has no text form and appears as a question mark.
    phone->answers = {{"getInfoValue", "some.Centre"}, {"instance", JavaObject{"centre"}}};
    Sdk::Phone::ChannelCenter::login("x", Listener());
    EXPECT_EQ(phone->TakeCalls().back(), "centre->login('x', ?)");
    phone->lastCall.arguments.back().As<Sdk::Phone::AndroidCallback>().onResult(1, "in");
    EXPECT_THAT(answers, ElementsAre("1 in"));
}

TEST_F(BridgeTest, APictureIsSharedOnlyWithThePlayersLeave)
{
    Sdk::Phone::PortalKit::imgSaveAbulmAndShare(Bitmap(2, 2));
    EXPECT_TRUE(exists(dataDir.Path() / "IMG/Fennowcrag_1741579200.png"));
    // Copied out, because sharing makes further calls and lastCall then stands for another one.
    const auto permission = phone->lastCall.arguments.back().As<Sdk::Phone::AndroidCallback>();
    phone->TakeCalls();

    // For this callback 0 means that leave is given, unlike the listeners, where 1 is success. The
    // file is written before the question is answered; only the sharing waits.
    permission.onResult(2, "");
    EXPECT_THAT(phone->TakeCalls(), IsEmpty());
    permission.onResult(0, "");
    EXPECT_THAT(phone->TakeCalls().back(), HasSubstr("activity->startActivity"));
}

TEST_F(BridgeTest, TheEditorSimulationsAnswerWithoutThePhone)
{
    CorvaneSDK::OpenAd("", Listener());
    // Asking for the video may itself call the phone, so the record is emptied before the
    // simulations run.
    phone->TakeCalls();
    CorvaneMobileEditor::_LoginUseGoogle();
    CorvaneMobileEditor::_ShowRewardedVideoAd();
    RunFrames(2);
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("1 "));

    // The outcome is drawn by chance, with about 700 successes expected in 1000. The standard
    // deviation is the root of 1000 * 0.7 * 0.3, about 14.5, so the margin of 50 is more than
    // three of them. The answers are due between 1.4 and 1.6 seconds.
    for (int i = 0; i < 1000; ++i)
        Sdk::SdkEditor::BuyProducId("", Listener());
    RunFor(1.4);
    EXPECT_THAT(answers, IsEmpty());
    RunFor(0.2);
    EXPECT_NEAR(static_cast<double>(std::ranges::count(answers, "1 ")), 700, 50);
    EXPECT_THAT(phone->TakeCalls(), IsEmpty());

    // The entries keep the order in which they were given, b before a, and are not sorted.
    EXPECT_EQ(Sdk::SdkBase::FromDictionaryToJson(StringMap{{"b", "2"}, {"a", "\"\n"}}),
              R"({"b":"2","a":"\"\n"})");
    EXPECT_EQ(Sdk::SdkBase::FromDictionaryToJson(StringMap{}), "");
}

} // namespace
} // namespace fc
