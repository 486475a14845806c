/*
 * Sizes the logo to the screen, holds it, then loads the next scene: `LoadingScene` leads to the
 * init scene, `LogoZoom` to the main one. Both run `Splash::Start` first, since their own `Start`
 * replaces it.
 */
#include "app/splash/Splash.h"

#include "app/SceneNames.h"
#include "engine/Engine.h"

namespace fc {
namespace {

constexpr float kLogoAspect = 1.4238f;
constexpr Color kDarkBackground = Rgb(0x121212);

} // namespace

void Splash::Start()
{
    if (Authored<bool>("isDark")) {
        m_logo.SetSprite(Authored<std::string>("darkSp"));
        Find<Image>("CorvaneBg").color = kDarkBackground;
    }

    const Screen& screen = GetEngine().screen;
    m_orientation = screen.orientation;
    m_width =
        m_orientation == ScreenOrientation::LandscapeLeft ? screen.ViewportSize().y : screen.ViewportSize().x;
    Zoom();
}

void Splash::Update(float)
{
    const ScreenOrientation now = GetEngine().screen.orientation;
    // The new orientation is stored before the comparison, because `Zoom` reads it from the
    // member.
    if (std::exchange(m_orientation, now) != now)
        Zoom();
}

void Splash::Zoom()
{
    const bool portrait = m_orientation == ScreenOrientation::Portrait ||
                          m_orientation == ScreenOrientation::PortraitUpsideDown;
    // With a width of 1080, an upright logo is 360 pixels wide and about 253 high; otherwise it is
    // 216 high and about 308 wide. Dividing by the pixels per unit then gives the widget's own
    // measure.
    const int side = m_width / (portrait ? 3 : 5);
    const Vec2 shape = portrait ? Vec2(1, 1 / kLogoAspect) : Vec2(kLogoAspect, 1);
    m_logo.SetSize(shape * static_cast<float>(side) / GetEngine().screen.PixelsPerUnit());
}

void LoadingScene::Start()
{
    Splash::Start();
    Run(LoadInitScene());
}

// In real time, so that the loading that goes on meanwhile does not lengthen the wait.
Routine LoadingScene::LoadInitScene()
{
    co_await RealSeconds(kHoldSeconds);
    GetEngine().scene.Load(kInitScene);
}

void LogoZoom::Start()
{
    Splash::Start();
    Animate(Tween::Sequence().Wait(kHoldSeconds).Then([this] { NextScene(); }).InRealTime());
}

void LogoZoom::NextScene()
{
    GetEngine().scene.Load(kMainScene);
}

} // namespace fc
