#pragma once

#include "core/types/BattleTypes.h"
#include "engine/mvvm/InteractionRequest.h"
#include "home/wheel/SpinItem.h"

#include <optional>

namespace fc {

class ILevelService;
class IThirdPartSDKService;
class IUserDataService;
struct UserData;

struct SpinData {
    /// The price of the next gem spin.
    Property<int> spinConsumeGem;
};

/// The rules of the lucky wheel: what is on it, what a spin costs and wins, and which fight follows.
class SpinViewModel {
public:
    /// `directorSpinType` scripts the free spins of the first campaign levels, one kind a level.
    SpinViewModel(IUserDataService& userDataService, ILevelService& levelService,
                  IThirdPartSDKService& thirdPartSDKService, Random& random,
                  std::vector<SpinItemType> directorSpinType);

    /// Builds a new wheel, unless the player has only stepped back from a campaign or arena wheel.
    void OnSpinInit(BattleType type, bool isResetBuff);

    /// Brings back this wheel's guest heroes, if the field has been set up anew since they were won.
    void RecallGuests();

    /// A spin for gems.
    void OnSpin();

    /// Once a campaign level.
    void DoFreeSpin();

    /// Draws a result and raises `SpinRequest`.
    void DoRaiseSpin(int gemsPaid = 0);

    /// Applies an item that `SpinRequest` has handed out.
    void ValidSpinItem(const SpinItem& item);

    void OnStartWar();

    /// Forgets the wheel and the bonuses of a trial that is given up between two waves.
    void AbandonTrial();

    LevelData& levelData;
    const UserData& userData;
    SpinData spinData;

    /// Null when the spin is refused. The view keeps a copy until it has been shown.
    InteractionRequest<const SpinItem*> SpinRequest;
    InteractionRequest<const SpinInitData&> InitSpinRequeset;
    InteractionRequest<const SoldierDataPtr&> ChouBingRequest;

private:
    void FillSlots();
    void RandomSpinItem(std::vector<SpinItem>& pool);
    void PlaceDirectorItem(const std::vector<SpinItem>& spares);
    void PutInSlot(const SpinItem& item, int slot);
    std::optional<SpinItemType> DirectorType() const;
    const SpinItem* FindOnWheel(SpinItemType type) const;
    bool HasFreeSpin() const;

    void Award(SpinItem item, int gemsPaid);
    void AddGuestHero(int level);
    void RecruitHero(const SoldierDataPtr& hero);
    void Raise(SpinItemType type, int amount);
    void ResetBuff();
    std::vector<SpinItemType> GetLeaveOverBuff() const;

    IUserDataService& m_userDataService;
    ILevelService& m_levelService;
    IThirdPartSDKService& m_thirdPartSDKService;
    Random& m_random;
    const std::vector<SpinItemType> m_directorSpinType;

    std::vector<SpinItem> m_spinItem6; ///< the pool of buffs
    std::vector<SpinItem> m_spinItem4; ///< the pool of coin multipliers

    SpinInitData m_spinInitData;
    std::vector<SpinItem> m_spinItemGold; ///< the wheel's rare prizes: coins and recruits
    std::vector<SpinItem> m_spinItemOthers;
    SoldierDatas m_guests;
    BattleType m_spinType = BattleType::Show;
    bool m_needInit = true;
};

} // namespace fc
