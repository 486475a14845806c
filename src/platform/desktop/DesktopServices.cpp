#include "platform/desktop/DesktopServices.h"

#include "platform/bridge/CorvaneMobileServicesManger.h"
#include "platform/bridge/JavaClasses.h"

namespace fc {
namespace {

constexpr const char* kSuccess = R"({"code":200,"msg":"simulated"})";

struct Reply {
    std::string_view call;
    const char* message;
};

constexpr Reply kReplies[]{
    {"configSync", "ConfigSync"},
    {"channelPayGetAppVersion", "ChannelpayGetAppVersion"},
    {"getActivitiesWithChannel", "GetActivitiesWithChannel"},
    {"gameAnoncementsWithChannel", "GameAnoncementsWithChannel"},
    {"userLogin", "UserLogin"},
    {"userSync", "UserSync"},
    {"userHeartbeat", "UserHeartbeat"},
    {"userUploadScore", "UserUploadScore"},
    {"userGetUserRank", "UserGetUserRank"},
    {"channelPayOrder", "ChannelpayOrder"},
    {"userResumepurchase", "UserResumepurchase"},
    {"userConsume", "UserConsume"},
    {"userQueryOrder", "UserQueryOrder"},
    {"googleValidate", "GoogleValidate"},
    {"dedeemConsume", "DedeemConsume"},
    {"redeemConsume", "RedeemConsume"},
    {"redeemUserConsume", "RedeemUserConsume"},
    {"feedback", "feedBackSubmitComplected"},
    {"gameInfoUpload", "GamekeyinfoUpload"},
};

} // namespace

std::optional<JavaMessage> SimulateServiceReply(const JavaCall& call)
{
    const auto reply = std::ranges::find(kReplies, call.member, &Reply::call);
    if (call.target.className != JavaClasses::kApiManager || reply == std::end(kReplies))
        return std::nullopt;
    return JavaMessage{CorvaneMobileServicesManger::kObjectName, reply->message, kSuccess};
}

} // namespace fc
