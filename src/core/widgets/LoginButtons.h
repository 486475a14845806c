#pragma once

#include "core/services/IThirdPartSDKService.h"
#include "core/types/PlatformTypes.h"

#include <array>

namespace fc {

/// A sign-in button of the templates. It shows only where the device answers yes to its query.
struct LoginButton {
    const char* widget;
    const char* handler;
    LoginThirdType type;
    bool (IThirdPartSDKService::*isOffered)() const;
};

inline constexpr std::array kLoginButtons{
    LoginButton{"facebookLogin", "OnFacebook", LoginThirdType::Facebook,
                &IThirdPartSDKService::HaveFaceBookLogin},
    LoginButton{"googleLogin", "OnGoogle", LoginThirdType::Google, &IThirdPartSDKService::HaveGoogleLogin},
    LoginButton{"gameCenterLogin", "OnGameCenter", LoginThirdType::Apple,
                &IThirdPartSDKService::HaveGameCenterLogin},
    LoginButton{"wxLogin", "OnWX", LoginThirdType::WeiXin, &IThirdPartSDKService::HaveWXLogin},
    LoginButton{"qqLogin", "OnQQ", LoginThirdType::QQ, &IThirdPartSDKService::HaveQQLogin},
};

} // namespace fc
