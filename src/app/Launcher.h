#pragma once

#include "app/GameOptions.h"
#include "app/main/MainScenery.h"

namespace fc {

class GameDataService;
class LevelService;
class ThirdPartSDKServiceInternal;
class UserDataService;

/// Boots the main scene: registers the four game services, opens the main window, and drives the battle and
/// the save each frame.
class Launcher : public Component {
public:
    Launcher(Node& node, const GameOptions& options);

private:
    void Start() override { Run(StartServices()); }
    void Update(float deltaTime) override;
    Routine StartServices();

    const bool m_debug;
    const MainScenery m_scenery;
    GameDataService* m_gameDataService = nullptr;
    UserDataService* m_userDataService = nullptr;
    LevelService* m_levelService = nullptr;
    ThirdPartSDKServiceInternal* m_thirdPartSDKService = nullptr;
};

} // namespace fc
