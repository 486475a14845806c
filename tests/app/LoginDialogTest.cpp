/*
 * Opens the login window by message and checks that four of its buttons stay hidden, then follows
 * each of the two offered logins to its prompt, cancels there and expects the login window to be
 * gone.
 */
#include "core/messages/ViewMessages.h"
#include "support/GameTest.h"

namespace fc {
namespace {

class LoginDialogTest : public GameTest {
protected:
    void OpenLogin()
    {
        MessageHub::Publish(ShowViewMessage{{}, ShowViewType::LoginTips});
        player->Until("UI/Login");
    }
};

TEST_F(LoginDialogTest, OnlyThePlatformsLoginsAreOfferedAndEachLeadsToItsPrompt)
{
    for (const char* login : {"googleLogin", "facebookLogin"}) {
        OpenLogin();
        for (const char* hidden : {"gameCenterLogin", "qqLogin", "wxLogin", "resumeButton"})
            EXPECT_FALSE(player->IsVisible(hidden)) << hidden;

        player->Tap(login);
        player->Tap("loginCancel");
        player->Wait(0.5);
        EXPECT_FALSE(player->IsOpen("UI/Login")) << login;
    }
}

} // namespace
} // namespace fc
