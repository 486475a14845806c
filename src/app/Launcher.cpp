#include "app/Launcher.h"

#include "app/main/MainWindow.h"
#include "battle/level/LevelService.h"
#include "core/data/GameDataService.h"
#include "core/messages/PlatformMessages.h"
#include "core/save/UserDataService.h"
#include "core/services/IThirdPartSDKService.h"
#include "engine/base/Error.h"
#include "engine/mvvm/WindowManager.h"
#include "shop/catalogue/ProductCatalogue.h"

namespace fc {
namespace {

constexpr std::size_t kTweenCapacity = 500;
constexpr std::size_t kSequenceCapacity = 100;

} // namespace

/// A device that offers no videos, store or logins.
class ThirdPartSDKServiceInternal final : public IThirdPartSDKService {
public:
    explicit ThirdPartSDKServiceInternal(Engine&) {}
    InternalPayValue GetInternalPayValue(InternalPayType type) const override
    {
        return m_catalogue.GetInternalPayValue(type);
    }
    bool HasRewardedVideo() const override { return false; }
    void FinishLevel(const std::string&) override {}
    void FailLevel(const std::string&) override {}
    void StartLevel(const std::string&) override {}
    void FinishBoss(const std::string&, int, int) override {}
    void FailBoss(const std::string&, int, int) override {}
    void StartBoss(const std::string&, int, int) override {}
    void GemSpin(int) override {}
    void GemBuy(const std::string&) override {}
    void BuriedPointEvent(const std::string&) override {}
    bool HaveInternalPay() const override { return true; }
    bool HaveLogin() const override { return false; }
    bool HaveGoogleLogin() const override { return false; }
    bool HaveFaceBookLogin() const override { return false; }
    bool HaveQQLogin() const override { return false; }
    bool HaveWXLogin() const override { return false; }
    bool HaveGameCenterLogin() const override { return false; }
    DataVersionType GetDataVersionType() const override { return DataVersionType::China; }

private:
    ProductCatalogue m_catalogue;
};

Launcher::Launcher(Node& node, const GameOptions& options) : Component(node)
{
    if (!GlobalWindowManager::instance)
        throw Error("Not found the GlobalWindowManager.");

    Engine& engine = GetEngine();
    ServiceContainer& application = engine.services;
    ServiceContainer& player = application.Context("PlayerContext");
    application.Expose<ViewLocator>(engine.views);
    m_gameDataService = &application.Register<IGameDataService>(std::make_unique<GameDataService>(engine));
    m_userDataService = &player.Register<IUserDataService>(std::make_unique<UserDataService>(engine));
    m_levelService = &player.Register<ILevelService>(std::make_unique<LevelService>(engine));
    m_thirdPartSDKService =
        &player.Register<IThirdPartSDKService>(std::make_unique<ThirdPartSDKServiceInternal>(engine));

    m_userDataService->ports.keyring = options.keyring;
    engine.scheduler.Reserve(kTweenCapacity + kSequenceCapacity);
}

Routine Launcher::StartServices()
{
    m_gameDataService->Init();
    m_userDataService->Init(m_thirdPartSDKService->GetDataVersionType());
    m_levelService->Init();

    WindowManager& windows = GlobalWindowManager::instance->CreateContainer("MAIN");
    windows.Load<MainWindow>("UI/Main").Show(false);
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
