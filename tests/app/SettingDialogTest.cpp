/*
 * Changes language, volume and account through the settings dialog and the login window, and
 * checks that each choice acts at once and is still there after a restart. The dialog is opened
 * again after the restart, so what it shows comes from the save.
 */
#include "core/messages/ViewMessages.h"
#include "core/sound/SFXManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace fc {
namespace {

class SettingDialogTest : public GameTest {
protected:
    void OpenSettings()
    {
        player->Tap("settings");
        player->Until("UI/Setting");
    }

    /// Without the countdowns, which have moved on by the next look.
    std::vector<std::string> TextsOnScreen()
    {
        std::vector<std::string> texts;
        for (Widget* widget : player->GetEngine().canvas.ActiveWidgets()) {
            // A countdown such as 00:00:05 has two colons and is dropped, while a label with a
            // single colon stays.
            if (auto* text = dynamic_cast<Text*>(widget);
                text && std::ranges::count(text->GetText(), ':') < 2)
                texts.push_back(text->GetText());
        }
        return texts;
    }
};

TEST_F(SettingDialogTest, ANewLanguageRelabelsEverythingAtOnceAndIsKept)
{
    OpenSettings();
    const std::vector<std::string> english = TextsOnScreen();
    player->Tap("OnKorean");
    // Taken without a restart, so a text that changes only on the next load would differ from the
    // list compared below.
    const std::vector<std::string> relabelled = TextsOnScreen();
    EXPECT_NE(relabelled, english);

    QuitAndRestart();
    OpenSettings();
    EXPECT_EQ(relabelled, TextsOnScreen());
}

TEST_F(SettingDialogTest, ASliderActsUnderTheFingerAndIsKept)
{
    OpenSettings();
    const Vec2 middle = player->Reach("sfxSlider");
    // The press alone must set the volume, before any movement or lift. The tolerance allows for
    // the middle falling between pixels.
    player->Press(middle);
    EXPECT_NEAR(SFXManager::GetVolume(), 0.5f, 0.01f);
    // The left edge of the screen lies beyond the slider, so the value has to stop at 0.
    player->MoveTo({0, middle.y});
    player->Lift();
    EXPECT_EQ(SFXManager::GetVolume(), 0);

    QuitAndRestart();
    // Set before the dialog opens, because the dialog takes its values then. 12.3 percent is shown
    // as 13, so the display rounds up.
    player->Set("musicVolume", "0.123");
    OpenSettings();
    EXPECT_EQ(player->TextOf("sfxVolume"), "0");
    EXPECT_EQ(player->TextOf("musicVolume"), "13");
}

TEST_F(SettingDialogTest, OnlyThePlatformsLoginsAreOfferedAndOneLeadsToItsPrompt)
{
    OpenSettings();
    for (const char* hidden : {"qqLogin", "wxLogin", "qqQun", "resumeButton", "userName"})
        EXPECT_FALSE(player->IsVisible(hidden)) << hidden;

    player->Tap("googleLogin");
    player->Tap("loginCancel");
    // Cancelling the prompt does not lead back to the settings: the dialog must be gone.
    player->Wait(0.5);
    EXPECT_FALSE(player->IsVisible("sfxSlider"));
}

TEST_F(SettingDialogTest, ASignInFromTheLoginWindowBindsTheSaveAndTheDialogShowsItsAccount)
{
    OpenSettings();
    EXPECT_FALSE(player->IsVisible("userName"));
    player->Tap("OnClose");

    MessageHub::Publish(ShowViewMessage{{}, ShowViewType::LoginTips});
    player->Until("UI/Login");
    player->Tap("googleLogin");
    player->Tap("loginConfirm");
    player->Wait(3);
    // A crash and not an orderly exit, so the binding must have been saved when the sign-in
    // finished.
    CrashAndRestart();

    EXPECT_TRUE(Record().bindAccount);
    EXPECT_EQ(Record().name.Get(), player->GetEngine().localization.GetText("desktop.login.defaultName"));
    OpenSettings();
    EXPECT_EQ(player->TextOf("userName"), Record().userName.Get());
    EXPECT_NE(Record().userName.Get(), "local");
    // The account's own logins stay offered, for another account; the others go.
    for (const char* login : {"googleLogin", "facebookLogin"})
        EXPECT_TRUE(player->IsVisible(login)) << login;
    for (const char* hidden : {"qqLogin", "wxLogin"})
        EXPECT_FALSE(player->IsVisible(hidden)) << hidden;
}

} // namespace
} // namespace fc
