#pragma once

#include "core/types/SdkTypes.h"

namespace fc::Sdk::Phone {

/// The distribution channel's accounts and payments. Where the manifest names no channel centre, nothing
/// happens and nobody is called back.
class ChannelCenter {
public:
    static void login(const std::string& extinfo, SdkCallback callback);
    static void logout(const std::string& extinfo, SdkCallback callback);
    static void purchase(const std::string& orderId, const std::string& name, const std::string& des,
                         int price, const std::string& extStr, const std::string& notifyUrl,
                         SdkCallback callback);
    static bool hasExitGame();
    static void exitGame();
    static void verifyIdCard(SdkCallback callback);
};

} // namespace fc::Sdk::Phone
