/*
 * Maps each SDK operation to a Java method name and a list of arguments. The public methods are
 * thin: they pick a private helper such as Ads, Statistics, Store or Games, and the helper picks
 * the Java class and whether the call is static or goes to an object. Every call reaches Java
 * through the template parameter, so whatever that function does, such as creating callback
 * objects, happens before the call is sent. Apart from HasVideo, the public calls return nothing
 * to the caller.
 */
#pragma once

#include "platform/bridge/CorvaneMobileBase.h"
#include "platform/bridge/CorvaneMobileContent.h"
#include "platform/bridge/JavaClasses.h"
#include "platform/device/Device.h"
#include "platform/device/JsonCodec.h"

namespace fc {

/// Every operation of the maker's SDK, as the Java call that it is. Results come back through
/// `CorvaneMobileManger`. `CorvaneMobileAndroid` sends the calls to the phone, `CorvaneMobileEditor` nowhere.
template <JavaBinding Java>
class CorvaneMobileCalls : public CorvaneMobileBase {
public:
    using Text = const std::string&;
    using Labels = const EventLabels&;

    // Sets the repeat time before it starts the ad SDK, and passes the game's id and secret last.
    // Fetching the activity already goes through Java(), so on Android the callback objects exist
    // before the first SDK call.
    static void InitializeSdk()
    {
        using Content = CorvaneMobileContent;

        const JavaValue activity = Activity();
        Ads("setRepeatTime", {AdManagerSettings::Instance().RepeatTime});
        // Java takes these by position, and nearly all are strings, so two swapped values would go
        // unnoticed here.
        Core("initAdSdk", {activity, Content::AdJsonString(), Content::FacebookAppid(),
                           Content::APPSFLYER_DEV_KEY(), Content::UmengAppid(), Content::umengChannel(), ""});
        Core("initApi", {Content::GameId(), Content::GameSecret()});
    }
    // Changes the flag on the Java side only; `isDebug`, which decides whether CorvaneLog writes,
    // stays as it was.
    static void withLogDebug(bool debug) { Core("setDebug", {debug}); }
    // This and onResume take no arguments, so that the manager can connect them directly to the
    // engine's suspending and resuming signals.
    static void onPause() { Ads("onMopubPause"); }
    static void onResume() { Ads("onMopubResume"); }

    static void _LoadRewardedVideoAd() { Ads("loadRewardedVideoAd"); }
    static void _ShowRewardedVideoAd() { Ads("showRewardedVideoAd"); }
    static void _ShowRewardedVideoAd(Text adid) { Ads("showRewardedVideoAd", {adid}); }
    // The answer is the call's own return value, not a later message.
    static bool _HasRewardedVideo() { return HasVideo({}); }
    static bool _HasRewardedVideo(Text adId) { return HasVideo({adId}); }
    static void _LoadInterstitialAd() { Ads("loadInterstitialAd"); }
    static void _ShowInterstitialAd() { Ads("showInterstitialAd"); }
    // Sends the position by its place in the enum and the size by its value: BottomCenter with the
    // default size sends 5 and 50. Reordering AdPosition would therefore move banners.
    static void _LoadAndShowBannerAd(AdPosition position, AdSize size = AdSize::H_50)
    {
        Ads("loadAndShowBannerAd", {static_cast<int>(position), static_cast<int>(size)});
    }
    static void _HideBannerAd() { Ads("hideBannerAd"); }

    // The five custom events differ only in the Java method they name; Event prepares the key and
    // labels alike for all of them.
    static void _CustomEvent(Text key, Labels labels) { Event("customEvent", key, labels); }
    static void _CustomEventFacebook(Text key, Labels labels) { Event("customEventFacebook", key, labels); }
    static void _CustomEventFirebase(Text key, Labels labels) { Event("customEventFirebase", key, labels); }
    static void _CustomEventAppsflyer(Text key, Labels labels) { Event("customEventAf", key, labels); }
    static void _CustomEventUmeng(Text key, Labels labels) { Event("customEventUm", key, labels); }
    static void _BrenmarGameInfo(Labels labels) { _CustomEvent("brenmargameinfo", labels); }
    static void _StartLevel(Text levelName) { Statistics("startLevel", {levelName}); }
    static void _FinishLevel(Text levelName) { Statistics("finishLevel", {levelName}); }
    static void _FailLevel(Text levelName) { Statistics("failLevel", {levelName}); }
    static void _buyProductEvent(double price, Text productId)
    {
        Statistics("buyProduct", {price, productId});
    }
    // This and _PayItem both call the Java method "pay", which tells them apart by its arguments:
    // three here, five there. _Bonus and _BonusItem share "bonus" in the same way, with two and
    // four.
    static void _Pay(double money, double coin, int source) { Statistics("pay", {money, coin, source}); }
    static void _PayItem(double money, Text item, int amount, double price, int source)
    {
        Statistics("pay", {money, item, amount, price, source});
    }
    static void _Buy(Text item, int amount, double price) { Statistics("buy", {item, amount, price}); }
    static void _Use(Text item, int amount, double price) { Statistics("use", {item, amount, price}); }
    static void _Bonus(double coin, int source) { Statistics("bonus", {coin, source}); }
    static void _BonusItem(Text item, int amount, double price, int source)
    {
        Statistics("bonus", {item, amount, price, source});
    }
    static void _ValidateAndTrackInAppPurchase(Text signature, Text purchaseData, Text price, Text currency)
    {
        Statistics("validateAndTrackInAppPurchase",
                   {Activity(), "", signature, purchaseData, price, currency});
    }

    // Purchases and subscriptions use the same Java method; only the product type differs, "inapp"
    // here and "subs" in Subscription.
    static void _InternalPay(Text productId, Text actId)
    {
        Store("InternalPay", {Activity(), productId, "inapp", actId});
    }
    static void Subscription(Text productId, Text actId)
    {
        Store("InternalPay", {Activity(), productId, "subs", actId});
    }
    static void QueryPurchases(Text skuType) { Store("queryPurchases", {Activity(), skuType}); }
    static void QueryHistoryPurchases(Text skuType) { Store("queryHistoryPurchases", {Activity(), skuType}); }
    static void CheckPurchases(Text skuType) { Store("checkPurchases", {Activity(), skuType}); }
    // The product ids travel as one string holding a JSON list, not as a Java array.
    static void _querySkuDetail(const std::vector<std::string>& skus)
    {
        Store("querySkuDetail", {Activity(), Sdk::JsonCodec::EncodeList(skus)});
    }
    /// Android needs neither of these two.
    static void _Restore() {}
    static void _InitApplePaySharedSecretKey(Text /*key*/) {}

    // The number picks the login service: 1 for Google, 0 for Facebook. _ShareImgByFacebook puts a
    // path in the same position, but for another Java method.
    static void _LoginUseGoogle() { Jump("jump", 1); }
    static void _LoginUseFacebook() { Jump("jump", 0); }
    static void _ShareImgByFacebook(Text path) { Jump("jumpShare", path); }
    static void _GameLogin() { Games("loginSilently", {Activity()}); }
    static void _GameLogin(int type) { Games("loginSilently", {Activity(), type}); }
    static void _GameCofig(int overTime, bool needUserInfo)
    {
        Games("loginConfig", {overTime, needUserInfo});
    }
    static void _RevokeAccess() { Games("revokeAccess"); }
    static void _SavedGame(Text name, Text data) { Games("saveGame", {Activity(), name, data}); }
    // A single string is taken as the data, not as the slot's name. It goes to the slot that
    // _LoadGame reads by default, so the two short forms belong together.
    static void _SavedGame(Text data) { _SavedGame(kDefaultSlot, data); }
    static void _LoadGame(Text name = kDefaultSlot) { Games("loadGame", {Activity(), name}); }
    static void _ShowLeaderBoard() { Games("showLeaderBoard"); }
    // The span is sent by its place in the enum: daily 0, weekly 1, all time 2.
    static void _ShowLeaderBoard(Text id, TimeSpan span)
    {
        Games("showLeaderBoard", {id, static_cast<int>(span)});
    }
    static void _LoadLeaderBoard(Text id, TimeSpan span)
    {
        Games("loadLeaderBoard", {id, static_cast<int>(span)});
    }
    static void _SubmitLeaderBoardScore(Text id, std::int64_t score)
    {
        Games("submitLeaderBoardScore", {id, score});
    }
    static void launchReview()
    {
        Java().CallStatic(JavaClasses::kReviewManager, "launchReview", {Activity()});
    }

    static void _SetLocalNotification(int id, Text title, Text content, int delayTime)
    {
        Notifications("SetLocalNotification", {id, title, content, delayTime});
    }
    static void _CancelLocalNotification(int id) { Notifications("CancelLocalNotification", {id}); }
    static void _CancelAllLocalNotification() { Notifications("CancelAllLocalNotification"); }
    static void _ShareText(Text text)
    {
        Java().CallStatic(JavaClasses::kShareUtil, "shareText", {Activity(), text});
    }
    static void _ShowWebView(Text url)
    {
        ThroughNew(JavaClasses::kWebViewUtil, "openHtml", {Activity(), url});
    }
    static void _FeedBackSubmit(Text msg, Text connect, Text docInfo)
    {
        Core("feedback", {msg, connect, docInfo});
    }
    static void _Showbbs(Text bbsId, Text userId) { Core("showbbs", {Activity(), bbsId, userId}); }
    static void _ShowBBSWithEmail(Text bbsId, Text email)
    {
        Core("showbbsEmail", {Activity(), bbsId, email});
    }
    static void _ShowGameRecommendView() { Core("showGameRecommend", {Activity()}); }

private:
    using Args = const JavaArguments&;

    // Shared by the default save and the default load. With another name, the default load would
    // ask for a different slot than the one earlier saves went to.
    static constexpr const char* kDefaultSlot = "gamesave";

    // Keeps the Java game manager, which getInstance returns while this struct is being
    // constructed. As a type nested in the template, it is distinct for each binding, so the
    // Android bridge and the editor's never share an object.
    struct Kept {
        JavaValue GoogleGameManagerClass = Java().CallStatic(JavaClasses::kGameManager, "getInstance");
    };

    // The Java side wants the current activity as the first argument of many calls, so it is asked
    // for anew each time and not stored.
    static JavaValue Activity() { return Java().Activity(); }
    static JavaValue Ads(Text method, Args args = {})
    {
        return Java().CallStatic(JavaClasses::kAdManager, method, args);
    }
    static bool HasVideo(Args args) { return Ads("hasRewardedVideo", args).template As<bool>(); }
    static void Core(Text method, Args args) { Java().CallStatic(JavaClasses::kCore, method, args); }
    static void Statistics(Text method, Args args)
    {
        Java().CallStatic(JavaClasses::kStatistics, method, args);
    }
    // Missing labels are sent as the text "null", which is JSON's null, so the Java method still
    // gets two arguments.
    static void Event(Text method, Text key, Labels labels)
    {
        Statistics(method, {key, labels ? Sdk::JsonCodec::EncodeMap(*labels) : "null"});
    }
    static void Notifications(Text method, Args args = {})
    {
        Java().CallStatic(JavaClasses::kNotification, method, args);
    }
    // Creates a new pay object for every call, so nothing kept in that object's own fields carries
    // over from one call to the next.
    static void Store(Text method, Args args)
    {
        Java().Call(Java().New(JavaClasses::kPayUtil), method, args);
    }
    // Unlike the static helpers, this calls a method on the one kept manager object.
    static void Games(Text method, Args args = {})
    {
        const JavaValue& manager = Device::Static<Kept>().GoogleGameManagerClass;
        Java().Call(manager.As<JavaObject>(), method, args);
    }
    // Constructs an object of the class first, so its Java constructor runs, and then makes a
    // static call on the class that the object names. The object itself is not the target of the
    // call.
    static void ThroughNew(Text className, Text method, Args args)
    {
        Java().CallStatic(Java().New(className).className, method, args);
    }
    // Takes a JavaValue so that the same path serves a number, as in the logins, and a text, as in
    // sharing.
    static void Jump(Text method, const JavaValue& argument)
    {
        ThroughNew(JavaClasses::kLoginActivity, method, {Activity(), argument});
    }
};

} // namespace fc
