/*
 * Lets the player set volumes and language, sign in and resume purchases. `OnCreate` shows what
 * the platform offers, and `InitSettings` then fills the sliders and narrows the logins by the
 * account's state. Until `InitSettings` has run, volume and language changes are ignored. After
 * that, each is written to the user data, applied through the service's `InitSettings` and saved.
 */
#include "home/settings/SettingDialog.h"

#include "core/messages/PlatformMessages.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/shell/BuildVersion.h"
#include "core/widgets/LoginButtons.h"
#include "engine/Engine.h"

namespace fc {
namespace {

struct LanguageButton {
    // Serves twice: as the name of the event to handle, and in `ShowLanguage` as the name of the
    // button's widget.
    const char* handler;
    Language language;
};

constexpr std::array kLanguageButtons{
    LanguageButton{"OnChinese", Language::Chinese},
    LanguageButton{"OnChineseT", Language::ChineseTraditional},
    LanguageButton{"OnEnglish", Language::English},
    LanguageButton{"OnJapanese", Language::Japanese},
    LanguageButton{"OnKorean", Language::Korean},
};

} // namespace

SettingDialog::SettingDialog(Node& node) : Window(node)
{
    Handle("OnClose", [this] { Dismiss(); });
    Handle("OnResumePurchase", [this] { OnResumePurchase(); });
    Handle("OnSFXChanged", [this] { OnVolumeChanged(m_sfx); });
    Handle("OnMusicChanged", [this] { OnVolumeChanged(m_music); });
    // Capturing the entry by reference holds, since the table lives as long as the program.
    for (const LanguageButton& button : kLanguageButtons)
        Handle(button.handler, [this, &button] { OnLanguage(button.language); });
    for (const LoginButton& button : kLoginButtons) {
        Handle(button.handler, [this, &button] {
            MessageHub::Publish(LoginThird{{this}, button.type});
            Dismiss();
        });
    }
}

void SettingDialog::OnCreate()
{
    BindLanguage([this] { ShowLanguage(); });

    const IThirdPartSDKService& platform = Service<IThirdPartSDKService>();
    // `isOffered` is a pointer to a member function of the platform service, so each button names
    // its own test.
    for (const LoginButton& button : kLoginButtons)
        Find(button.widget).SetActive((platform.*button.isOffered)());
    Find("qqQun").SetActive(platform.HaveWXLogin());
    Find("resumeButton").SetActive(false);

    Find<Text>("userName").SetText(m_userData.bindAccount ? m_userData.userName.Get() : "");
    Find("boundAccount").SetActive(m_userData.bindAccount);
}

void SettingDialog::InitSettings()
{
    ShowVolume(m_sfx);
    ShowVolume(m_music);
    // Set only after the sliders have their saved values, so that a change event raised by filling
    // them is not taken for the player's.
    m_haveInit = true;

    // Must come after `OnCreate`, which sets the same buttons by what the platform offers and
    // would show them again.
    if (m_userData.bindAccount) {
        Find("qqLogin").SetActive(false);
        Find("wxLogin").SetActive(false);
    }
    // Asked after the buttons above are settled: the group disappears once no login in it is left
    // active. The account section stays for a bound account even then.
    const bool offersLogin = std::ranges::any_of(Find("logins").Children(), &Node::IsActive);
    Find("logins").SetActive(offersLogin);
    Find("account").SetActive(offersLogin || m_userData.bindAccount);
}

void SettingDialog::OnVolumeChanged(const Volume& volume)
{
    if (!m_haveInit)
        return;
    volume.saved = volume.slider.Value();
    // Brings the label up to date with the slider.
    ShowVolume(volume);
    m_userDataService.InitSettings();
    m_userDataService.Save(false);
}

void SettingDialog::OnLanguage(Language language)
{
    if (!m_haveInit)
        return;
    m_userData.language = std::string(NameOf(language));
    // Saves only when the service reports success, unlike a volume change, which is saved
    // regardless.
    if (m_userDataService.InitSettings())
        m_userDataService.Save(false);
}

void SettingDialog::OnResumePurchase()
{
    MessageHub::Publish(ResumePurchaseMessage{{this}});
    Dismiss();
}

void SettingDialog::ShowLanguage() const
{
    // The version line is localized too, so it is written anew with the marks whenever the
    // language changes.
    Find<Text>("versionText").SetText(Localize("settings.version", BuildVersion::versionString));
    for (const LanguageButton& button : kLanguageButtons)
        Find(button.handler).Find("chosen").SetActive(button.language == GetEngine().localization.language);
}

void SettingDialog::ShowVolume(const Volume& volume)
{
    volume.slider.SetValue(volume.saved);
    // Rounded up, so that a faint volume does not read as silence: 0.004 shows 1, and only 0 shows
    // 0.
    volume.label.SetNumber(static_cast<int>(std::ceil(volume.slider.Value() * 100)));
}

} // namespace fc
