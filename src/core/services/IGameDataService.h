#pragma once

#include "core/data/InternalBuyGoods.h"
#include "core/data/LevelProp.h"
#include "core/data/SignInData.h"
#include "core/data/SoldierProp.h"

namespace fc {

/// The balance tables. Rows stay where they are from `Init` to the end of the run.
class IGameDataService {
public:
    virtual ~IGameDataService() = default;

    virtual void Init() = 0;
    /// Null when the type has no such level.
    virtual const SoldierProp* GetSoldierProp(SoldierType type, int level) const = 0;
    /// The one shared row; its users rewrite the recruit price and the rank scores in place.
    virtual LevelProp& GetLevelProp() = 0;
    virtual const InternalBuyGoods* GetInternalBuyGoods(InternalPayType type) const = 0;
    /// The video spins of the wheel that a victory restores.
    virtual int GetFightSpinCount() const = 0;
    virtual const SignInDataConfig& GetSignInDataConfig() const = 0;
};

} // namespace fc
