#pragma once

#include "engine/mvvm/WidgetComponent.h"
#include "engine/scene/Screen.h"

namespace fc {

/// Shows the maker's logo, sized to the screen, for three seconds.
class Splash : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    void Zoom();

protected:
    static constexpr float kHoldSeconds = 3;

    void Start() override;

private:
    void Update(float deltaTime) override;

    Image& m_logo = Find<Image>("CorvaneLogo");
    ScreenOrientation m_orientation = ScreenOrientation::Portrait;
    int m_width = 0;
};

/// The first splash.
class LoadingScene : public Splash {
public:
    using Splash::Splash;

private:
    void Start() override;
    Routine LoadInitScene();
};

/// The second, with the game's title.
class LogoZoom : public Splash {
public:
    using Splash::Splash;

private:
    void Start() override;
    void NextScene();
};

} // namespace fc
