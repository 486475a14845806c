#include "platform/bridge/CorvaneMobileServicesManger.h"

namespace fc {
namespace {

using Manager = CorvaneMobileServicesManger;

struct Route {
    std::string_view method;
    Manager::TextEvent Manager::*event;
};

constexpr Route kRoutes[]{
    {"ConfigSync", &Manager::ConfigSyncResponsesEvent},
    {"ChannelpayOrder", &Manager::ChannelpayOrderResponsesEvent},
    {"ChannelpayGetAppVersion", &Manager::ChannelpayGetAppVersionResponsesEvent},
    {"DedeemConsume", &Manager::DedeemConsumeResponsesEvent},
    {"UserLogin", &Manager::UserLoginResponsesEvent},
    {"UserSync", &Manager::UserSyncResponsesEvent},
    {"UserHeartbeat", &Manager::UserHeartbeatResponsesEvent},
    {"UserOrder", &Manager::UserOrderResponsesEvent},
    {"UserResumepurchase", &Manager::UserResumepurchaseResponsesEvent},
    {"UserConsume", &Manager::UserConsumeResponsesEvent},
    {"UserQueryOrder", &Manager::UserQueryOrderResponsesEvent},
    {"UserUploadScore", &Manager::UserUploadScoreResponsesEvent},
    {"UserGetUserRank", &Manager::UserGetUserRankResponsesEvent},
    {"GetActivitiesWithChannel", &Manager::GetActivitiesWithChannelkEvent},
    {"GameAnoncementsWithChannel", &Manager::GameAnoncementsWithChannelEvent},
    {"RedeemConsume", &Manager::RedeemConsumeEvent},
    {"RedeemUserConsume", &Manager::RedeemUserConsumeEvent},
    {"LoginStatus", &Manager::LoginStatusEvent},
    {"PurchaseCallBack", &Manager::PurchaseCallBackEvent},
    {"GoogleValidate", &Manager::PayValidateEvent},
    {"OverseaPayAppleValidate", &Manager::PayValidateEvent},
    {"GamekeyinfoUpload", &Manager::GamekeyinfoUploadEvent},
    {"feedBackSubmitComplected", &Manager::MfeedBackSubmitEvent},
};

} // namespace

CorvaneMobileServicesManger::CorvaneMobileServicesManger(Node& node) : JavaReceiver(node)
{
    if (!Instance)
        Instance = this;
}

bool CorvaneMobileServicesManger::Receive(std::string_view method, const std::string& payload)
{
    const auto route = std::ranges::find(kRoutes, method, &Route::method);
    if (route == std::end(kRoutes))
        return false;
    (this->*route->event).Emit(payload);
    return true;
}

} // namespace fc
