/*
 * Shows the login buttons that the platform offers and turns a press into a LoginThird message,
 * then closes.
 */
#include "platform/online/LoginDialog.h"

#include "core/messages/PlatformMessages.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/widgets/LoginButtons.h"

namespace fc {

LoginDialog::LoginDialog(Node& node) : Window(node)
{
    const IThirdPartSDKService& platform = Service<IThirdPartSDKService>();
    for (const LoginButton& button : kLoginButtons) {
        Offer(button.widget, (platform.*button.isOffered)());
        // The handler keeps a reference into kLoginButtons, not a copy, so the table must outlive
        // the window.
        Handle(button.handler, [this, &button] { Login(button.type); });
    }
    Offer("resumeButton", false);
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
