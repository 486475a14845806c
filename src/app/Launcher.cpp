/*
 * Joins the game's services to the scene and starts them. The constructor registers them and fills
 * the ports through which the save reaches the battle zone, the wheel, the kill layer and the web
 * clock. StartServices then initialises game data, save and levels in that order before it loads
 * the main window. From then on Update passes game time to the levels and real time to the save.
 */
#include "app/Launcher.h"

#include "app/main/MainWindow.h"
#include "app/online/OnlineSetup.h"
#include "battle/camera/CameraSystem.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/level/LevelService.h"
#include "battle/vfx/VFXDatabase.h"
#include "battle_ui/fight/KillUI.h"
#include "core/data/GameDataService.h"
#include "core/messages/PlatformMessages.h"
#include "core/save/UserDataService.h"
#include "core/sound/BGMPlayer.h"
#include "devtools/debug/DebugTools.h"
#include "engine/base/Error.h"
#include "engine/mvvm/WindowManager.h"
#include "home/wheel/WheelRecord.h"
#include "platform/sdk/SdkMobile.h"
#include "platform/service/ThirdPartSDKServiceInternal.h"
#include "platform/time/HTTPTime.h"

#include <set>

namespace fc {
namespace {

constexpr std::size_t kTweenCapacity = 500;
constexpr std::size_t kSequenceCapacity = 100;

// A type that the battle zone has no record of counts as quality 0.
int QualityOf(SoldierType type)
{
    const SoldierNameAndIcon* record = BattleZoneProp::instance->GetSoldierNameAndIcon(type);
    return record ? record->quality : 0;
}

// Parses the effect database once. The returned test owns the set of names, so it can be called
// long after this function has returned.
GameDataService::IsProjectile ProjectilesOf(const Engine& engine)
{
    // The transparent comparison lets the test look up a string_view without building a string for
    // each call.
    std::set<std::string, std::less<>> projectiles;
    for (const VFXDatabase::VFXDBEntry& entry :
         VFXDatabase::Parse(engine.assets.Read(VFXDatabase::kPath)).entries) {
        if (entry.effectTemplate.projectile)
            projectiles.insert(entry.name);
    }
    return
        [projectiles = std::move(projectiles)](std::string_view name) { return projectiles.contains(name); };
}

// Reads the part's static instance, so the part must have been created before the Launcher is.
template <class Part>
Part& InScene(std::string_view name)
{
    if (!Part::instance)
        throw Error("The main window needs {} in the scene, and there is none", name);
    return *Part::instance;
}

MainScenery FindScenery()
{
    return {InScene<BattleZoneProp>("the battle zone"), InScene<CameraSystem>("the cameras"),
            InScene<BGMPlayer>("the music player")};
}

} // namespace

Launcher::Launcher(Node& node, const GameOptions& options)
    : Component(node), m_debug(options.debug), m_scenery(FindScenery())
{
    // StartServices uses this instance without another check, so a scene built in the wrong order
    // fails here.
    if (!GlobalWindowManager::instance)
        throw Error("Not found the GlobalWindowManager.");

    Engine& engine = GetEngine();
    ServiceContainer& application = engine.services;
    // Game data belongs to the whole application; the save, the levels and the third-party service
    // go into the player's context.
    ServiceContainer& player = application.Context("PlayerContext");
    application.Expose<ViewLocator>(engine.views);
    m_gameDataService = &application.Register<IGameDataService>(
        std::make_unique<GameDataService>(engine, ProjectilesOf(engine)));
    m_userDataService = &player.Register<IUserDataService>(std::make_unique<UserDataService>(engine));
    m_levelService = &player.Register<ILevelService>(std::make_unique<LevelService>(engine));
    m_thirdPartSDKService =
        &player.Register<IThirdPartSDKService>(std::make_unique<ThirdPartSDKServiceInternal>(engine));

    // The ports are filled here because StartServices calls the save's Init later, and a port must
    // be in place before it is used.
    SavePorts& savePorts = m_userDataService->ports;
    savePorts.keyring = options.keyring;
    savePorts.soldierQuality = QualityOf;
    savePorts.readsAsWheel = [](std::string_view text) { return DecodeWheel(text).has_value(); };
    savePorts.countryCode = Sdk::SdkMobile::GetCountryCode;
    // The kill layer is looked up at each call; without one, the position is the origin.
    savePorts.signinCardStartPos = [] {
        const auto* killLayer = dynamic_cast<const KillUI*>(IKillUI::instance);
        return killLayer ? killLayer->Root().WorldPosition() : Vec3(0);
    };
    savePorts.webClockTime = [] { return HTTPTime::Instance().UtcNow(); };
    savePorts.webClockSucceeded = [] { return HTTPTime::Instance().isSucceed; };
    savePorts.refreshWebClock = [this] { HTTPTime::Instance().Init_HttpTime(*this); };
    SetUpOnline(node, options, savePorts, m_thirdPartSDKService->ports);

    engine.scheduler.Reserve(kTweenCapacity + kSequenceCapacity);
    HTTPTime::Instance().Init_HttpTime(*this);
}

Routine Launcher::StartServices()
{
    // The save's Init takes the data version from the third-party service, which the constructor
    // has already registered.
    m_gameDataService->Init();
    m_userDataService->Init(m_thirdPartSDKService->GetDataVersionType());
    m_levelService->Init();

    WindowManager& windows = GlobalWindowManager::instance->CreateContainer("MAIN");
    MainWindow& mainWindow = windows.Load<MainWindow>("UI/Main", m_scenery);
    mainWindow.Show(false);
    if (m_debug)
        mainWindow.SetDebugView(BuildDebugTools(GetNode()));
    // Zero or less means that no play time is stored yet, so the present becomes the first.
    if (m_userDataService->GetLastPlayTime() <= 0)
        m_userDataService->SetLastPlayTime(GetClock().LocalTicks());

    co_await Seconds(1);
    MessageHub::Publish(InternalPayRecoverMessage{{this}});
}

void Launcher::Update(float deltaTime)
{
    m_levelService->Update(deltaTime);

    // In real time: a save that is pending must not wait for a paused fight to go on.
    m_userDataService->Update(GetClock().RealDeltaTime());
}

} // namespace fc
