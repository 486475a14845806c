#pragma once

#include "core/services/IUserDataService.h"
#include "engine/mvvm/Window.h"
#include "engine/text/Language.h"
#include "engine/ui/Slider.h"

namespace fc {

/// Volumes, language and outside logins. Every change takes effect at once.
class SettingDialog : public Window {
public:
    explicit SettingDialog(Node& node);

    /// Shows the saved volumes. Until then the sliders and the language buttons do nothing.
    void InitSettings();

private:
    /// A slider, its label, and the saved volume that they stand for.
    struct Volume {
        Slider& slider;
        Text& label;
        Property<float>& saved;
    };

    void OnCreate() override;

    void OnVolumeChanged(const Volume& volume);
    void OnLanguage(Language language);
    void OnResumePurchase();
    void ShowLanguage() const;
    static void ShowVolume(const Volume& volume);

    IUserDataService& m_userDataService = Service<IUserDataService>();
    UserData& m_userData = m_userDataService.GetUserData();
    const Volume m_sfx{Find<Slider>("sfxSlider"), Find<Text>("sfxVolume"), m_userData.sfxVolume};
    const Volume m_music{Find<Slider>("musicSlider"), Find<Text>("musicVolume"), m_userData.musicVolume};
    bool m_haveInit = false;
};

} // namespace fc
