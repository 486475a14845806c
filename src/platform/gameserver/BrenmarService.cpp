/*
 * Sends signed JSON requests to the game server and turns the replies into callbacks. An operation
 * gathers its fields through OpenRequest or UserRequest and hands them to PostJson, which signs
 * and sends them and filters failures with CheckError. Where a reply needs reading, Reading wraps
 * the reader, so that an Error thrown there becomes a failure answer. Login fills `userid` and the
 * token, on which user requests and the key to their enciphered replies depend. CommitArchive
 * records the server's archive version, from which SaveToCloud derives the next one.
 */
#include "platform/gameserver/BrenmarService.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/net/Url.h"
#include "engine/storage/SecureRandom.h"
#include "platform/device/Device.h"
#include "platform/gameserver/BrenmarCrypto.h"
#include "platform/gameserver/BrenmarReply.h"
#include "platform/sdk/SdkMobile.h"
#include "platform/time/NetTimeCheck.h"

#include <nlohmann/json.hpp>

namespace fc::Sdk {
namespace {

using namespace BrenmarReply;
using JsonCodec::JsonDecode;
using OrderInfo = BrenmarService::OrderInfo;

constexpr int kNonceLimit = 100'000'000;
// DecryptDES takes keys of exactly this length. A game key or token too short to fill it makes the
// enciphered replies fail.
constexpr std::size_t kKeyLength = 8;
// PaidOrders keeps only orders of this status, and ConsumeOrder accepts only the next one.
constexpr int kOrderPaid = 1;
constexpr int kOrderDelivered = 2;
constexpr const char* kAppVersionPath = "/api/Channelpay/GetAppVersion";

constexpr const char* kDeviceIdKey = "deviceUniqueIdentifier";
constexpr std::size_t kDeviceIdBytes = 16;

struct State {
    void Start()
    {
        if (SdkMobile::BrmGameId().empty() || SdkMobile::BrmGameKey().empty())
            return Log::Error("布伦马服务错误: appid or appkey is null");
        instance = Device::AddObject("BrenmarService").Add<BrenmarService>();
        // Asks for the configuration early with no one to answer, so that later callers may find
        // it already kept.
        instance->ServerConfig({});
    }

    Ref<BrenmarService> instance;
};

/// A completion that hands `answer` what `read` makes of the reply, or else nothing and the reason. Only the
/// reading is guarded, so an `answer` that throws is not called a second time.
template <class Read, class Deliver>
SdkCallback Reading(const Read& read, const Deliver& answer)
{
    // Everything is captured by copy, because the reply comes after the call that built this
    // completion has returned.
    return [=](int code, std::string text) {
        // Stays empty both when the request failed and when `read` throws. `text` then holds the
        // reason: the one passed in, or the exception's.
        std::optional<std::invoke_result_t<Read, Value>> result;
        try {
            if (code == kSdkSuccess)
                result = read(JsonDecode(text));
        } catch (const Error& error) {
            text = error.what();
            Log::Error("{}", text);
        }
        answer(result ? kSdkSuccess : kSdkFailure, result, text);
    };
}

template <class Read>
SdkCallback ReadingText(const Read& read, SdkCallback callback)
{
    return Reading(read, [callback](int code, const auto& text, const std::string& reason) {
        Answer(callback, code, text.value_or(reason));
    });
}

SdkCallback ReadingOrder(const char* paymentKey, BrenmarService::OrderCallback callback)
{
    // Only the pointer is captured, so `paymentKey` must outlive the reply; both callers pass
    // string literals. A reply that lacks one of the three members throws, and the whole order
    // counts as failed.
    const auto read = [paymentKey](const Value& reply) {
        return std::array{MemberText(reply, paymentKey), MemberText(reply, "returnAppLink"),
                          MemberText(reply, "orderid")};
    };
    return Reading(read, [callback](int code, const auto& order, const std::string& reason) {
        const auto [payment, returnAppLink, orderid] = order.value_or(std::array{reason, reason, reason});
        if (callback)
            callback(code, payment, returnAppLink, orderid);
    });
}

/// Encoding replaces whatever is not.
bool IsUtf8(const std::string& text)
{
    // A stray byte 0xFF comes back as the three bytes of U+FFFD, so the comparison fails; valid
    // text survives the round trip unchanged.
    return JsonDecode(JsonCodec::JsonEncode(text)) == text;
}

int StatusOf(const Value& order)
{
    if (const std::optional<int> status = MemberInteger(order, "Orderstatus"))
        return *status;
    throw Error("The server's reply has an order without a status");
}

// One order without a readable status, or a paid one without its other members, throws and fails
// the whole list. Orders of another status are logged and skipped, and an empty list is a valid
// result.
std::vector<OrderInfo> PaidOrders(const std::string& text)
{
    Log::Info("Resumepurchase data : {}", text);
    const Value orders = JsonDecode(text);
    if (!orders.is_array())
        throw Error("The server's reply holds no list of orders");

    std::vector<OrderInfo> paid;
    for (const Value& order : orders) {
        if (const int status = StatusOf(order); status != kOrderPaid)
            Log::Info("Resumepurchase orderStatus = {}", status);
        else
            paid.push_back({MemberText(order, "Orderid"), status, MemberText(order, "Goodsid"),
                            MemberText(order, "Goodsinfo")});
    }
    return paid;
}

/// Made up when it is first asked for, so that it tells nothing about the machine.
std::string DeviceUniqueIdentifier(Preferences& preferences)
{
    // A stored id is reused, so MoniLogin sends the same user id for as long as the preferences
    // keep it.
    if (!preferences.Get(kDeviceIdKey)) {
        preferences.Set(kDeviceIdKey, SecureRandomHex(kDeviceIdBytes));
        Log::Guarded([&] { preferences.Save(); });
    }
    return *preferences.Get(kDeviceIdKey);
}

} // namespace

BrenmarService* BrenmarService::Instance()
{
    return Device::Static<State>().instance.Get();
}

std::int64_t BrenmarService::GetUnixTime()
{
    return NearestUnixSecond(Device::Current().GetClock().UtcTicks());
}

std::string BrenmarService::ShowLog(std::string msg)
{
    return SdkBase::Log(std::move(msg));
}

BrenmarService::BrenmarService(Node& node)
    : Component(node), m_gameId(SdkMobile::BrmGameId()), m_gameKey(SdkMobile::BrmGameKey())
{
}

void BrenmarService::ServerConfig(SdkCallback callback)
{
    // A kept configuration is not asked for again by this component. Calls made before the first
    // reply each send their own request.
    if (m_configJson)
        return Answer(callback, kSdkSuccess, *m_configJson);

    const auto read = [this, decipher = GetGetDecryptDESWithoutToken()](const Value& reply) {
        // The assignment happens only after deciphering succeeds, so a bad reply leaves nothing
        // kept and the next call asks again.
        m_configJson = decipher(reply);
        return *m_configJson;
    };
    PostJson("/api/Config/Sync", OpenRequest({{"appVer", "0"}, {"lastVer", 0}}), ReadingText(read, callback));
}

void BrenmarService::CheckGameUpdate(Text channel, SdkCallback callback)
{
    // GameServerVersion uses the same path but sends the channel as a number and deciphers "data";
    // here the channel is a text and "data" is passed on as JSON.
    const auto read = [](const Value& reply) { return JsonCodec::JsonEncode(Member(reply, "data")); };
    PostJson(kAppVersionPath, OpenRequest({{"channel", channel}}), ReadingText(read, callback));
}

void BrenmarService::GameServerVersion(int channel, SdkCallback callback)
{
    PostJson(kAppVersionPath, OpenRequest({{"channel", channel}}),
             ReadingText(GetGetDecryptDESWithoutToken(), callback));
}

void BrenmarService::ActivityBy(Text channel, Text language, SdkCallback callback)
{
    const SdkCallback completion = ReadingText(GetGetDecryptDESWithoutToken(), callback);
    if (channel.empty())
        return PostJson("/api/Activity/GetActivities", OpenRequest({{"language", language}}), completion);
    PostJson("/api/Activity/GetActivitiesWithChannel",
             OpenRequest({{"channel", channel}, {"language", language}}), completion);
}

void BrenmarService::AnnouncementBy(Text channel, Text version, Text language, SdkCallback callback)
{
    PostJson("/api/Anoncement/GameAnoncementsWithChannel",
             OpenRequest({{"channel", channel}, {"version", version}, {"language", language}}),
             ReadingText(GetGetDecryptDESWithoutToken(), callback));
}

void BrenmarService::Feedback(Text msg, Text contact, Text savedata, Text appVer, Text deviceid,
                              Text countrycode, SdkCallback callback)
{
    const Fields fields{{"msg", msg},       {"contact", contact}, {"documentinfo", savedata},
                        {"appVer", appVer}, {"device", deviceid}, {"countryCode", countrycode}};
    // Without a reader, a success hands the callback the raw text of the reply.
    PostJson("/api/Feedback/Submit", OpenRequest(fields), std::move(callback));
}

void BrenmarService::Login(const UserGraph& user, SdkCallback callback)
{
    const auto read = [this](const Value& reply) {
        const Value& data = Member(reply, "data");
        std::pair login(MemberText(data, "tokenid"), MemberText(data, "userid"));
        // Both parts are checked before either member is assigned, so a failed login leaves an
        // earlier one as it was, and the token and `userid` always belong together.
        if (login.first.empty() || login.second.empty())
            throw Error("The server's reply holds no login");
        std::tie(m_tokenid, userid) = std::move(login);
        return userid;
    };
    const Fields fields{
        {"markid", user.userID}, {"type", user.platform}, {"name", user.nickName}, {"icon", user.imageUrl}};
    PostJson("/api/User/Login", OpenRequest(fields), ReadingText(read, callback));
}

void BrenmarService::MoniLogin(SdkCallback callback)
{
    const std::string device = DeviceUniqueIdentifier(GetEngine().preferences);
    // The platform stays 0 and the picture empty, as UserGraph has them by default.
    Login({.userID = Device::kProductName + device, .nickName = device}, std::move(callback));
}

void BrenmarService::CommitArchive(Text archive, std::int64_t archiveVersion, SdkCallback callback)
{
    // The decipher is made now, not when the reply comes, so it holds the key of the token that
    // this request carries.
    const auto read = [this, decipher = GetDecryptDESDecodeMsg()](const Value& reply) {
        const Value data = JsonDecode(decipher(reply));
        // Read before the version is stored, so that a reply without an archive throws and leaves
        // the old version in place. A missing version, by contrast, is taken as 0.
        std::string kept = MemberText(data, "Archive");
        gameServerArchiveversion = MemberInteger(data, "Archiveversion").value_or(0);
        return kept;
    };
    Log::Info("CommitArchive_version = {}", archiveVersion);
    PostJson("/api/User/Sync", UserRequest({{"archive", archive}, {"archiveVersion", archiveVersion}}),
             ReadingText(read, callback));
}

void BrenmarService::SaveToCloud(Text data, SdkCallback callback)
{
    // Widened before adding, so the largest int does not overflow. The initial -1 makes the first
    // save version 0; once the server has reported 7, the next save is 8.
    CommitArchive(data, std::int64_t{gameServerArchiveversion} + 1, std::move(callback));
}

void BrenmarService::RequestOrder(Text goodsid, OrderCallback callback)
{
    // The payment text is the reply's "data" as it stands, with no deciphering; ChannelOrder takes
    // it from "payViewUrl" instead.
    PostJson("/api/User/Order", UserRequest({{"goodsid", goodsid}}), ReadingOrder("data", callback));
}

void BrenmarService::ChannelOrder(Text goodsid, OrderCallback callback)
{
    PostJson("/api/Channelpay/Order",
             UserRequest({{"goodsid", goodsid}, {"channel", Setting("gameApiPayChannel")}}),
             ReadingOrder("payViewUrl", callback));
}

void BrenmarService::ConsumeOrder(Text goodsid, Text orderid, SdkCallback callback)
{
    // `orderid` is a reference parameter, but the capture copies the string, which therefore lasts
    // until the reply comes.
    const auto read = [orderid, decipher = GetDecryptDESDecodeMsg()](const Value& reply) {
        const std::string order = decipher(reply);
        const int status = StatusOf(JsonDecode(order));
        Log::Info("订单状态数据:{0},{1}", order, status);
        // A reply that deciphers well is still a failure unless the status is 2; an order that is
        // merely paid, with status 1, ends here.
        if (status != kOrderDelivered)
            throw Error("错误:订单状态={}", status);
        return orderid;
    };
    PostJson("/api/User/Consume", UserRequest({{"goodsid", goodsid}, {"orderid", orderid}}),
             ReadingText(read, callback));
}

void BrenmarService::ResumeOrder(OrdersCallback callback)
{
    const auto read = [decipher = GetDecryptDESDecodeMsg()](const Value& reply) {
        return PaidOrders(decipher(reply));
    };
    // The callback has no place for the reason, which it does not get. Failure shows as absent
    // `orders`, unlike an empty list, which means that no order is waiting.
    const auto answer = [callback](int code, const auto& orders, Text /*reason*/) {
        if (callback)
            callback(code, orders);
    };
    PostJson("/api/User/Resumepurchase", UserRequest({}), Reading(read, answer));
}

void BrenmarService::UploadScore(Text rankingid, int score, Text info, std::function<void(bool)> callback)
{
    const Fields fields{{"rankingid", rankingid}, {"score", score}, {"info", info}};
    PostJson("/api/User/UploadScore", UserRequest(fields), [callback](int code, Text) {
        if (callback)
            callback(code == kSdkSuccess);
    });
}

std::string BrenmarService::GetLeaderboardLink(Text rankId) const
{
    // Escaping keeps a character such as "&" inside an id from starting a new parameter. Before a
    // login the user id is simply empty.
    return fmt::format("{}/ranking/index?gameid={}&userid={}&rankid={}", Setting("rankingPageUrl"),
                       EscapeForUrl(m_gameId), EscapeForUrl(userid), EscapeForUrl(rankId));
}

BrenmarService::Fields BrenmarService::OpenRequest(Fields own) const
{
    // Where these fields stand does not matter to the signature, since GetSign has the values
    // sorted.
    own.insert(own.end(), {{"nonce", NewNonce()}, {"timestamp", GetUnixTime()}, {"gameid", m_gameId}});
    return own;
}

BrenmarService::Fields BrenmarService::UserRequest(const Fields& own) const
{
    Fields fields{{"userid", userid},
                  {"token", m_tokenid},
                  {"gameid", m_gameId},
                  {"nonce", NewNonce()},
                  {"timestamp", GetUnixTime()}};
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

std::string BrenmarService::NewNonce() const
{
    return std::to_string(GetEngine().random.Range(0, kNonceLimit));
}

BrenmarService::Decipher BrenmarService::GetGetDecryptDESWithoutToken() const
{
    // The game key alone makes this key, so these replies can be read before any login.
    return DecipherWith(m_gameKey.substr(0, kKeyLength));
}

BrenmarService::Decipher BrenmarService::GetDecryptDESDecodeMsg() const
{
    return DecipherWith(GetDescryptKey());
}

// Joins the first four characters of the token, dashes removed, to the first four of the game key:
// token "12-34-56" and game key "abcdefgh" give "1234abcd". Before a login the token is empty, so
// the key has at most four characters and DecryptDES refuses it.
std::string BrenmarService::GetDescryptKey() const
{
    std::string token = m_tokenid;
    std::erase(token, '-');
    return token.substr(0, kKeyLength / 2) + m_gameKey.substr(0, kKeyLength / 2);
}

BrenmarService::Decipher BrenmarService::DecipherWith(const std::string& key) const
{
    // The key and the vector are copied in, so the result stays valid after the caller's strings
    // are gone and ignores later changes to the setting.
    return [key, iv = Setting("gameApiIv")](const Value& reply) {
        const auto plain = BrenmarCrypto::DecryptDES(MemberText(reply, "data"), key, iv);
        // A wrong vector, and now and then a wrong key, leave the padding intact and give mere noise.
        if (!plain || !IsUtf8(*plain))
            throw Error("The server's reply cannot be deciphered");
        return *plain;
    };
}

std::string BrenmarService::GetSign(const Fields& fields) const
{
    // Only the values are signed, not their names, together with the game key, which itself is
    // never put in the body. With game key "k" and the values 5 and "a", the digest is that of
    // "5&a&k".
    std::vector<std::string> texts{m_gameKey};
    for (const auto& field : fields)
        texts.push_back(std::visit([](const auto& value) { return fmt::to_string(value); }, field.second));
    return BrenmarCrypto::EncrpytParam(std::move(texts));
}

void BrenmarService::PostJson(Text path, const Fields& fields, SdkCallback completion)
{
    Value body = Value::object();
    // Field names must be distinct: a repeated one would be signed twice but appear once in the
    // body. Integers stay JSON numbers here, while GetSign uses their decimal text.
    for (const auto& field : fields)
        body[field.first] = std::visit([](const auto& value) { return Value(value); }, field.second);
    body["sign"] = GetSign(fields);

    // Without the body, which carries the login token.
    Log::Info("PostJson:Url={}", path);
    const HttpRequest request{.url = Setting("gameApiUrl") + path,
                              .body = JsonCodec::JsonEncode(body),
                              .headers = {{"Content-Type", "application/json;charset=utf-8"}}};
    GetEngine().http.Send(*this, request, [completion](const HttpResponse& response) {
        // A reader sees only replies that passed CheckError, which has already logged the failure.
        // The completion runs once on either path.
        if (const std::string failure = CheckError(response); !failure.empty())
            return Answer(completion, kSdkFailure, failure);
        Answer(completion, kSdkSuccess, response.body);
    });
}

const std::string& BrenmarService::Setting(std::string_view name) const
{
    return GetEngine().settings.GetString(name);
}

} // namespace fc::Sdk
