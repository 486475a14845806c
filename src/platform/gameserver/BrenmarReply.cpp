/*
 * Judges a server response and reads single members out of its JSON. CheckError takes its message
 * from the transport error or from the code in the body. Member and MemberText throw when the
 * member is missing, while MemberInteger gives nothing, so callers can choose a default.
 */
#include "platform/gameserver/BrenmarReply.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"

#include <nlohmann/json.hpp>

namespace fc::Sdk::BrenmarReply {
namespace {

constexpr int kTransportError = -1;
constexpr int kUnreadable = 0;
constexpr const char* kOtherError = "其他";

struct Meaning {
    int code;
    const char* message;
};

// An empty message marks a code as success, so adding a code here also decides whether CheckError
// lets the reply through.
constexpr Meaning kMeanings[]{
    {200, ""},
    {2000, ""},
    {2100, ""},
    {2200, ""},
    {4001, "错误的随机数"},
    {4002, "错误的时间"},
    {4003, "错误的签名"},
    {4004, "错误的游戏"},
    {4005, "错误的授权"},
    {4006, "错误的订单"},
    {4007, "错误的标识"},
    {4008, "用户登录异常"},
    {4009, "服务器维护中"},
    {4010, "验证码错误或者已过期"},
    {4011, "实名制验证失败"},
    {4012, "登陆奖励领取失败"},
    {5001, "vip每日奖励领取失败"},
};

std::string MessageOf(int code)
{
    const auto meaning = std::ranges::find(kMeanings, code, &Meaning::code);
    return meaning == std::end(kMeanings) ? kOtherError : meaning->message;
}

} // namespace

std::string CheckError(const HttpResponse& response)
{
    // A body that is not JSON, or has no readable code, counts as code 0, which the table lacks,
    // and so fails with the general message.
    const int code = response.Failed()
                         ? kTransportError
                         : MemberInteger(JsonCodec::JsonDecode(response.body), "code").value_or(kUnreadable);
    std::string message = response.Failed() ? response.error : MessageOf(code);
    if (!message.empty())
        Log::Error("CheckErrcode : code = {0}, Msg = {1}", code, message);
    return message;
}

const Value& Member(const Value& object, const std::string& key)
{
    const auto member = object.find(key);
    if (member == object.end())
        throw Error("The server's reply has no \"{}\"", key);
    return *member;
}

std::string MemberText(const Value& object, const std::string& key)
{
    const Value& member = Member(object, key);
    // TextOf would give an empty text for these kinds, so they are encoded instead: true becomes
    // "true". Null goes to TextOf and comes out empty.
    return member.is_structured() || member.is_boolean() ? JsonCodec::JsonEncode(member)
                                                         : JsonCodec::TextOf(object, key);
}

std::optional<int> MemberInteger(const Value& object, const std::string& key)
{
    return ParseNumber<int>(JsonCodec::TextOf(object, key));
}

} // namespace fc::Sdk::BrenmarReply
