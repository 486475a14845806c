#pragma once

#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/InteractionRequest.h"
#include "home/pass/PassCheckRewardItem.h"

namespace fc {

class Random;

/// A claim that has been made.
struct GetPassItemData {
    int level = 0; ///< the tier, not its level
    bool haveDoubleCoin = false;
};

/// The rules of claiming a tier of the pass.
class PassCheckWindowViewModel {
public:
    PassCheckWindowViewModel(IUserDataService& userDataService, ILevelService& levelService, Random& random);

    /// Changes nothing when the tier is not the one to claim, or its soldiers would find no room.
    void OnBuyClick(int tier);

    UserData& userData;
    InteractionRequest<GetPassItemData> BuyRequest;

private:
    Goods GetReward(PassCheckReward reward) const;
    Goods RollTier(int tier) const;

    IUserDataService& m_userDataService;
    ILevelService& m_levelService;
    Random& m_random;
};

} // namespace fc
