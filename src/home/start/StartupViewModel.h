#pragma once

#include "core/services/IUserDataService.h"
#include "engine/mvvm/InteractionRequest.h"

namespace fc {

/// The start screen's commands, and the level gate of the trial.
class StartupViewModel {
public:
    /// The campaign level that opens the first trial once it is cleared.
    static constexpr int kFirstTrialGate = 25;

    explicit StartupViewModel(IUserDataService& userDataService)
        : userData(userDataService.GetUserData()), m_userDataService(userDataService)
    {
    }

    void OnStartBattle() const { StartBattleRequest.Raise(); }
    void OnShangDian() const;

    /// The campaign level that must be cleared before the next trial; none when the trial is open.
    std::optional<int> TrialGate() const;

    UserData& userData;
    InteractionRequest<> StartBattleRequest;

private:
    const IUserDataService& m_userDataService;
};

} // namespace fc
