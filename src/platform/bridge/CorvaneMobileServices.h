#pragma once

#include "platform/bridge/JavaClasses.h"
#include "platform/device/JavaHost.h"
#include "platform/device/JsonCodec.h"

namespace fc {

struct CorvaneMobServicesVersion {
    static constexpr const char* Ad_Version = "1.6.0";
};

/// What the services bridge and its editor simulation share.
class CorvaneMobileServicesBase {
public:
    /// Creates the object that the replies go to, unless it exists.
    static void InitManager();
    static void InitializeServices() {}
};

/// The maker's game services, as the Java calls that they are; the SDK does the network's part. Replies come
/// back through `CorvaneMobileServicesManger`.
template <JavaBinding Java>
class CorvaneMobileServicesCalls : public CorvaneMobileServicesBase {
public:
    using Text = const std::string&;

    static void _configSync(Text appVer, int lastVer) { Api("configSync", {appVer, lastVer}); }
    static void _channelPayGetAppVersion(int channel) { Api("channelPayGetAppVersion", {channel}); }
    static void _getActivitiesWithChannel(Text channel, Text language)
    {
        Api("getActivitiesWithChannel", {channel, language});
    }
    static void _getGameAnoncementsWithChannel(Text channel, Text version, Text language)
    {
        Api("gameAnoncementsWithChannel", {channel, version, language});
    }

    static void _userLogin(Text id, int type, Text name, Text icon)
    {
        Api("userLogin", {id, type, name, icon});
    }
    static void _userSync(Text archive, int archiveVersion) { Api("userSync", {archive, archiveVersion}); }
    static void _userHeartbeat() { Api("userHeartbeat", {}); }
    static void _userUploadScore(int score, Text info, Text rankingid)
    {
        Api("userUploadScore", {score, info, rankingid});
    }
    static void _userGetUserRank(Text rankingid) { Api("userGetUserRank", {rankingid}); }

    static void _channelPayOrder(int channel, Text goodsid) { Api("channelPayOrder", {channel, goodsid}); }
    static void _userResumepurchase() { Api("userResumepurchase", {}); }
    static void _userConsume(Text goodsid, Text orderId) { Api("userConsume", {goodsid, orderId}); }
    static void _userQueryOrder(Text goodsid, Text orderId) { Api("userQueryOrder", {goodsid, orderId}); }
    static void _PayValidate(Text payToken, Text gporderId, Text sku, Text price, int skuType, Text actId)
    {
        Api("googleValidate", {payToken, gporderId, sku, price, skuType, actId});
    }

    static void _dedeemConsume(Text redeemcode) { Api("dedeemConsume", {redeemcode}); }
    static void _redeemConsume(Text redeemCode, Text channel) { Api("redeemConsume", {redeemCode, channel}); }
    static void _redeemUserConsume(Text redeemCode, Text channel, Text clientId)
    {
        Api("redeemUserConsume", {redeemCode, channel, clientId});
    }

    static void _FeedBackSubmit(Text msg, Text connect, Text docInfo)
    {
        Api("feedback", {msg, connect, docInfo});
    }
    static void _GameInfoUpload(const StringMap& labels)
    {
        Api("gameInfoUpload", {Sdk::JsonCodec::EncodeMap(labels)});
    }

private:
    static void Api(Text method, const JavaArguments& args)
    {
        Java().CallStatic(JavaClasses::kApiManager, method, args);
    }
};

/// The phone, with the services' callback object in place, so that no reply is lost.
JavaHost& JavaWithServices();

class CorvaneMobileServicesAndroid : public CorvaneMobileServicesCalls<JavaWithServices> {};
class CorvaneMobileServicesEditor : public CorvaneMobileServicesCalls<NoJava> {};

/// The services bridge of this build.
class CorvaneMobileServices : public CorvaneMobileServicesAndroid {};

} // namespace fc
