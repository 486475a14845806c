#include "app/Game.h"

#include "app/MainScene.h"
#include "app/main/MainWindow.h"
#include "app/splash/Preloader.h"
#include "app/splash/Splash.h"
#include "core/save/SaveStore.h"
#include "core/widgets/SharedWidgets.h"
#include "devtools/scenes/AnimationScene.h"
#include "devtools/scenes/KitScene.h"
#include "devtools/scenes/SdkScene.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/device/Device.h"
#include "platform/service/ThirdPartSDKServiceInternal.h"
#include "shop/offers/ProductLabel.h"

namespace fc {
namespace {

/// The splashes take 6 s; past this, a player offline plays by the device's clock.
constexpr double kOutsideClockPatienceSeconds = 20;

template <class T>
Scene::Builder SplashScene(const std::string& path)
{
    return [path](Node& root) {
        Engine& engine = root.GetEngine();
        engine.views.Load<T>(path, engine.canvas.AddLayer("splash"));
    };
}

/// The main scene cannot be built without these, and would leave the player before an empty window.
void CheckSettings(const Settings& settings)
{
    SaveStore::ReadCipher(settings);
    ThirdPartSDKServiceInternal::ReadDataVersion(settings);
}

} // namespace

Game::Game(GameOptions options) : m_options(std::move(options)), m_engine(m_options.engine)
{
    CheckSettings(m_engine.settings);
    if (m_options.now)
        m_engine.clock.SetCalendar(*m_options.now);
    // With an outside clock to ask, a device clock set forward spends nothing before it has answered.
    if (!m_engine.settings.GetString("webClockUrl").empty())
        m_engine.clock.AwaitOutside(kOutsideClockPatienceSeconds);
    m_engine.localization.AddTable("WarLocalization");
    RegisterSharedWidgets(m_engine.views);
    m_engine.views.RegisterBehaviour<ProductLabel>("ProductLabel");
    Device::Install(m_engine, std::make_unique<DesktopHost>(m_engine, m_options.keyring));

    Scene& scene = m_engine.scene;
    scene.Register(kLoadingScene, SplashScene<LoadingScene>("UI/Splash/Loading"));
    scene.Register(kInitScene, SplashScene<LogoZoom>("UI/Splash/Title"));
    scene.Register(kMainScene, [this](Node& root) { BuildMainScene(root, m_options); });
    scene.Register("kit", BuildKitScene);
    scene.Register("animation", BuildAnimationScene);
    scene.Register("sdk", BuildSdkScene);
    scene.Load(m_options.scene);

    if (m_options.scene == kLoadingScene)
        scene.Persistent().AddChild("Preloader").Add<Preloader>();
}

GameState Game::State() const
{
    return MainWindow::instance ? MainWindow::instance->GetGameState() : GameState::None;
}

} // namespace fc
