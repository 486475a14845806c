#pragma once

#include "core/services/IGameDataService.h"
#include "core/services/ILevelService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "core/types/RewardTypes.h"
#include "engine/mvvm/InteractionRequest.h"
#include "engine/mvvm/ServiceContainer.h"

namespace fc {

/// What a fight has earned, and the ways of collecting it. Only the first of them that is chosen does
/// anything.
class ResultViewModel {
public:
    /// Collects the reward once.
    void OnNextLevel();

    /// Collects it three times: at once for a VIP, else once now and twice more after a video.
    void OnGuangGao();

    /// The part of `coin` that is paid for the outcome itself, not for kills.
    int BaseReward() const;

    /// The change of the rank score, which only a fight against another player has.
    int RankScore() const;

    int coin = 0;
    int gem = 0;
    BattleType battleOverType = BattleType::Show;

    /// Raised before the reward is granted, so that it flies over the start screen.
    InteractionRequest<> GuangGaoRequest;
    InteractionRequest<> NextLevelRequest;

protected:
    ResultViewModel(bool won, ServiceContainer& services);

    /// False if the reward has been collected already.
    bool Collect(const InteractionRequest<>& request, bool threefold);

private:
    const char* Placement() const;

    const bool m_won;
    IUserDataService& m_userDataService;
    ILevelService& m_levelService;
    IGameDataService& m_gameDataService;
    bool m_collected = false;
};

class WinViewModel : public ResultViewModel {
public:
    explicit WinViewModel(ServiceContainer& services) : ResultViewModel(true, services) {}
};

class LoseViewModel : public ResultViewModel {
public:
    explicit LoseViewModel(ServiceContainer& services);

    /// Collects the reward once, and opens the shop at its soldiers.
    void OnGoShopping();

    InteractionRequest<> GoShoppingRequest;

private:
    IThirdPartSDKService& m_thirdPartSDKService;
};

} // namespace fc
