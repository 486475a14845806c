#pragma once

#include "engine/mvvm/InteractionRequest.h"

namespace fc {

class IGameDataService;
class IThirdPartSDKService;
class IUserDataService;
struct UserData;

/// What the deployment view asks for, and what a recruit costs.
class BattleViewModel {
public:
    BattleViewModel(IUserDataService& userDataService, IGameDataService& gameDataService,
                    const IThirdPartSDKService& thirdPartSDKService);

    /// Opens the recruit window.
    void OnChouBingClick() const;
    void OnStartBattle() const { StartBattleRequest.Raise(); }

    /// Writes the price of the next recruit into the shared `LevelProp`.
    void RefreshChouBingCion() const;

    /// Not read from the `LevelProp`, where the recruit window leaves the price of whichever tier it last
    /// showed.
    int GetChouBingCoin() const;
    bool CanAffordChouBing() const;

    UserData& userData;
    InteractionRequest<> StartBattleRequest;

private:
    IGameDataService& m_gameDataService;
    const IThirdPartSDKService& m_thirdPartSDKService;
};

} // namespace fc
