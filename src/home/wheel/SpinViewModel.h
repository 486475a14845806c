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
struct WheelRecord;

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

    /// Shows the wheel that the save keeps for this kind of fight, or draws a new one and keeps it. A stage
    /// of a trial after the first always draws anew, keeping the bonuses, as `isResetBuff` false does.
    void OnSpinInit(BattleType type, bool isResetBuff);

    /// Brings back this wheel's guest heroes, if the field has been set up anew since they were won.
    void RecallGuests();

    /// A spin for gems.
    void OnSpin();

    /// Once a campaign level.
    void DoFreeSpin();

    /// Draws a result, keeps it with the wheel and raises `SpinRequest`.
    void DoRaiseSpin();

    /// Applies an item that `SpinRequest` has handed out.
    void ValidSpinItem(const SpinItem& item);

    void OnStartWar();

    /// Forgets the wheel and the bonuses of a trial that is given up between two stages.
    void AbandonTrial();

    LevelData& levelData;
    const UserData& userData;
    SpinData spinData;

    /// Null when the spin is refused. The view keeps a copy until it has been shown.
    InteractionRequest<const SpinItem*> SpinRequest;
    InteractionRequest<const SpinInitData&> InitSpinRequeset;
    InteractionRequest<const SoldierDataPtr&> ChouBingRequest;

private:
    void Draw(bool isResetBuff);
    void Restore(const WheelRecord& wheel);
    void KeepWheel();
    void FillSlots();
    void RandomSpinItem(std::vector<SpinItem>& pool);
    void PlaceDirectorItem(const std::vector<SpinItem>& spares);
    void PutInSlot(const SpinItem& item, int slot);
    std::optional<SpinItemType> DirectorType() const;
    const SpinItem* FindOnWheel(SpinItemType type) const;
    bool HasFreeSpin() const;

    void Award(SpinItem item);
    void AddGuestHero(const SoldierDataPtr& hero);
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
    std::array<int, kSpinKindCount> m_bonuses{}; ///< as the record has them: with the prizes still flying
    BattleType m_spinType = BattleType::Show;
};

} // namespace fc
