#include "platform/online/LoginDialog.h"

#include "core/messages/PlatformMessages.h"
#include "core/services/IThirdPartSDKService.h"

namespace fc {

LoginDialog::LoginDialog(Node& node) : Window(node)
{
    const IThirdPartSDKService& platform = Service<IThirdPartSDKService>();
    Offer("googleLogin", platform.HaveGoogleLogin());
    Offer("facebookLogin", platform.HaveFaceBookLogin());
    Offer("qqLogin", platform.HaveQQLogin());
    Offer("wxLogin", platform.HaveWXLogin());
    Offer("resumeButton", false);

    Handle("OnFaceBook", [this] { Login(LoginThirdType::Facebook); });
    Handle("OnGoogle", [this] { Login(LoginThirdType::Google); });
    Handle("OnGameCenter", [this] { Login(LoginThirdType::Apple); });
    Handle("OnWX", [this] { Login(LoginThirdType::WeiXin); });
    Handle("OnQQ", [this] { Login(LoginThirdType::QQ); });
    Handle("OnClose", [this] { Dismiss(); });
}

void LoginDialog::Offer(std::string_view button, bool offered)
{
    if (Node* found = Root().FindNode(button))
        found->SetActive(offered);
}

void LoginDialog::Login(LoginThirdType type)
{
    MessageHub::Publish(LoginThird{{this}, type});
    Dismiss();
}

} // namespace fc
