#pragma once

#include "core/services/ILevelService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/InteractionRequest.h"

namespace fc {

/// Makes the gold shop's sales. It holds no price: every click reads the catalogue and the save afresh.
class JinBiShangDianViewModel {
public:
    JinBiShangDianViewModel(IUserDataService& userDataService, ILevelService& levelService,
                            IThirdPartSDKService& thirdPartSDKService, const Clock& clock);

    void OnCloseButton() const { CloseRequest.Raise(); }

    /// Asks the store for a coin or gem pack.
    void OnBuyClick(BuyType buyType) const;

    /// Sells a gem-priced offer on the spot, or says why not.
    void OnGemBuyClick(InternalPayType payType);

    /// How often a soldier offer can still be bought today; nothing for what has no limit.
    std::optional<int> GetLimitCount(InternalPayType payType) const;

    UserData& userData;
    InteractionRequest<> CloseRequest;
    InteractionRequest<BuyCoinGem> BuyRequest;

private:
    bool LacksRoomFor(InternalPayType payType);
    void ConsumptionLimitCount(InternalPayType payType);

    IUserDataService& m_userDataService;
    ILevelService& m_levelService;
    IThirdPartSDKService& m_thirdPartSDKService;
    const Clock& m_clock;
};

} // namespace fc
