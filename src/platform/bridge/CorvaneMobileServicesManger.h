#pragma once

#include "platform/device/JavaReceiver.h"

namespace fc {

/// Turns the replies of the maker's game services into events, each with the reply's text.
class CorvaneMobileServicesManger : public JavaReceiver {
public:
    static constexpr const char* kObjectName = "CorvaneMobileServices";

    /// The first one created.
    static inline Ref<CorvaneMobileServicesManger> Instance;

    explicit CorvaneMobileServicesManger(Node& node);

    bool Receive(std::string_view method, const std::string& payload) override;

    TextEvent ConfigSyncResponsesEvent;
    TextEvent ChannelpayOrderResponsesEvent;
    TextEvent ChannelpayGetAppVersionResponsesEvent;
    TextEvent DedeemConsumeResponsesEvent;
    TextEvent UserLoginResponsesEvent;
    TextEvent UserSyncResponsesEvent;
    TextEvent UserHeartbeatResponsesEvent;
    TextEvent UserOrderResponsesEvent;
    TextEvent UserResumepurchaseResponsesEvent;
    TextEvent UserConsumeResponsesEvent;
    TextEvent UserQueryOrderResponsesEvent;
    TextEvent UserUploadScoreResponsesEvent;
    TextEvent UserGetUserRankResponsesEvent;
    TextEvent GetActivitiesWithChannelkEvent;
    TextEvent GameAnoncementsWithChannelEvent;
    TextEvent RedeemConsumeEvent;
    TextEvent RedeemUserConsumeEvent;
    TextEvent LoginStatusEvent;
    TextEvent PurchaseCallBackEvent;
    TextEvent PayValidateEvent;
    TextEvent GamekeyinfoUploadEvent;
    TextEvent MfeedBackSubmitEvent;
};

} // namespace fc
