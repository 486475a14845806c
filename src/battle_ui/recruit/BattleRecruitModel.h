#pragma once

#include "battle_ui/recruit/RecruitTier.h"
#include "core/types/SoldierData.h"
#include "engine/mvvm/InteractionRequest.h"
#include "engine/time/Scope.h"

namespace fc {

class Engine;
class IGameDataService;
class ILevelService;
class IThirdPartSDKService;
class IUserDataService;
class Random;
struct UserData;

/// The rules of recruiting and of the lucky boxes. A group is the player's from the call that charges for
/// it; all that follows is only shown.
class BattleRecruitModel {
public:
    explicit BattleRecruitModel(Engine& engine);

    int GetPrice(int tier) const;
    bool IsUnlocked(int tier) const;

    /// Writes the tier's price into the shared `LevelProp`.
    void RefreshChoubingCion(int tier) const;

    /// Buys a group of that tier, if the tier is unlocked and the player has the coins and the room.
    void OnGoldClick(int tier);

    /// Opens a lucky box, the first for luck and the others for gems. Null when the gems are short.
    SoldierDataPtr ConsumeDiamond(bool free);

    UserData& userData;

    /// Raised as the group is bought.
    InteractionRequest<const SoldierData&> OpenNewInterface;

    /// Raised a moment later with the group, or at once with null when the coins are short.
    InteractionRequest<const SoldierDataPtr&> GoldRequest;

private:
    Routine DoChoubingClick(int tier);
    SoldierDataPtr GetSoldier(int tier);

    /// Fills the luck meter, and rolls: true for a common type.
    bool RandomSoldier(int tier);
    SoldierDataPtr RandomCreateHeroOrElite();
    SoldierDataPtr Deliver(SoldierType type, int level);
    void OnAutoMerge() const;

    IUserDataService& m_userDataService;
    ILevelService& m_levelService;
    IGameDataService& m_gameDataService;
    IThirdPartSDKService& m_thirdPartSDKService;
    Random& m_random;
    Scope m_scope;
};

} // namespace fc
