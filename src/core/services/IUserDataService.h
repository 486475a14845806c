#pragma once

#include "core/data/SignInData.h"
#include "core/save/OwedTicket.h"
#include "core/save/ShownPurse.h"
#include "core/save/UserData.h"
#include "core/types/BattleTypes.h"
#include "core/types/ViewTypes.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>

namespace fc {

/// How the writes of what the player paid for stand, for whatever tells the player.
struct SaveState {
    /// Real seconds that the oldest paid change not yet on the disk has waited; none when nothing waits.
    std::optional<double> waited;
    /// The `errno` that the last write failed with while a paid change waits, `ETIMEDOUT` when the disk has
    /// not answered for `kHangSeconds`; 0 otherwise.
    int failure = 0;
    /// What loading made of a damaged save.
    Preferences::Recovery recovery = Preferences::Recovery::None;
    /// The longest real time from a paid change to its landing, over the whole run.
    double longestWait = 0;

    static constexpr double kHangSeconds = 5;

    /// Nothing more may be spent: what was paid last is not on the disk, and cannot get there for now.
    bool HoldsSpending() const { return waited && failure != 0; }
};

/// The player's save. Every `Set...` requests a save; other changes do unless their comment says otherwise.
class IUserDataService {
public:
    virtual ~IUserDataService() = default;

    virtual void Init(DataVersionType type) = 0;
    /// Requests a local write and a cloud push, within 1 and 2 s. `immediately` is for whatever spends,
    /// grants or draws: the record leaves for the disk at the end of this frame, with everything else the
    /// frame changed, and whoever shows the outcome waits for it with `Saved`. The cloud push follows once
    /// that write has landed: the cloud copy never holds more than the disk.
    virtual void Save(bool immediately) = 0;
    /// Runs the save countdowns and the daily reset. Give it real time, so that a paused fight still saves.
    virtual void Update(float deltaTime) = 0;
    /// Writes a pending save now, and waits for the disk. The service does so by itself when the engine is
    /// suspending.
    virtual void Flush() = 0;
    /// Requests an immediate save and calls back once the record as it is now has reached the disk, on a
    /// later frame. A write that fails is tried again until one lands.
    virtual void WhenSaved(std::function<void()> onSaved) = 0;
    /// `WhenSaved` for a routine: the outcome of a spend, a grant or a draw is shown after `co_await
    /// Saved()`.
    Pause Saved()
    {
        auto landed = std::make_shared<bool>(false);
        WhenSaved([landed] { *landed = true; });
        return Until([landed] { return *landed; });
    }
    virtual SaveState GetSaveState() const = 0;
    /// Whoever spends asks first: see `SaveState::HoldsSpending`.
    bool HoldsSpending() const { return GetSaveState().HoldsSpending(); }
    /// Tries a failed write again now rather than on its next turn.
    virtual void RetrySave() = 0;
    /// Records goods as the player's without showing them yet; see `OwedTicket`. Its `Landed` is what their
    /// reveal waits for.
    virtual OwedTicket Owe(Goods goods) = 0;
    /// `Save(true)`, and when the record as it is now has landed: what a grant hands back to its reveal.
    virtual Landing Promise() = 0;
    virtual UserData& GetUserData() = 0;
    /// The record as the disk holds it, goods owed then counted in: what a counter of something bought
    /// shows. The live record until the first write has landed, when there was no save to load.
    virtual const UserData& GetLandedData() const = 0;
    /// What the coin and gem counters show; see `BindAmount`.
    virtual const ShownPurse& GetShownPurse() const = 0;
    /// Applies the volumes and the language; true when the language changed. Requests no save.
    virtual bool InitSettings() = 0;
    /// Call after writing values from outside (the cloud copy) into the record: checks the soldiers, applies
    /// the settings and rebuilds the counts. Requests no save.
    virtual void AdoptLoadedValues() = 0;
    /// The device's country code, in upper case.
    virtual std::string ToCountryNameCode() const = 0;

    /// True when this very record stands on the board.
    virtual bool IsPhantomSoldier(const SoldierDataPtr& data) const = 0;
    /// Puts the record on the board, or into the barracks when its slot is negative.
    virtual void AddMySoldierData(SoldierDataPtr data) = 0;
    virtual SoldierDataPtr AddMySoldierData(SoldierType type, int level, int slot) = 0;
    virtual void RemoveMySoldierData(SoldierDataPtr data, bool isNeedSave) = 0;
    /// The live list of the board.
    virtual SoldierDatas& GetMySoldierData() = 0;
    /// Empties the board; neither rebuilds the counts nor requests a save.
    virtual void ClearMySoldierData() = 0;
    /// Moves a group; requests no save.
    virtual void UpdateSlot(const SoldierDataPtr& data, int slot) = 0;
    /// As of the last change that rebuilt the counts.
    virtual bool IsSlotEmpty(int slot) const = 0;
    /// Rebuilds the occupied cells and the counts after changes made without their save flag.
    virtual void UpdateSoldierDicAndSave() = 0;
    /// True when another card or group has the same type and level.
    virtual bool IsCanUpgrade(const SoldierDataPtr& soldierData) const = 0;
    /// True when another group on the board has the same type.
    virtual bool IsSameTypeSoldier(const SoldierDataPtr& soldierData) const = 0;
    virtual bool IsHero(SoldierType type) const = 0;
    /// A type of grade `level` (1 to 3), as the shop's packs draw them.
    virtual SoldierType GetRandomSoldierType(int level) = 0;

    /// The hero cards or the others, best first.
    virtual SoldierDatas GetMysoldiersCardDatas(EnterBattlePocketMenuType menuType) const = 0;
    /// Null outside the card list.
    virtual SoldierDataPtr GetMysoldiersCardData(int index) const = 0;
    /// Makes the record a card; during a paid merge period it may be merged away at once.
    virtual void AddMySoldierDataInCard(SoldierDataPtr data, bool isSave) = 0;
    virtual SoldierDataPtr AddMySoldierDataInCard(SoldierType type, int level, int slot) = 0;
    virtual void RemoveMySoldierDataInCard(SoldierDataPtr data, bool isSave) = 0;
    /// Takes out the first card of grade `level`, or gives null; neither rebuilds the counts nor saves.
    virtual SoldierDataPtr PopSoldierCard(int level) = 0;
    /// Merges equal cards while the paid merge period lasts; neither rebuilds the counts nor saves.
    virtual void AutoMergedAllCard() = 0;
    /// The cards that take room, which heroes do not.
    virtual int GetSoldierCardNum() const = 0;
    virtual bool IsSoldierBarracksUpperLimit() const = 0;
    /// The room left in the barracks; negative when over capacity.
    virtual int GetSoldierSlotNum() const = 0;

    /// An entitlement lasts a calendar month from now, or 99 years; its end never moves earlier.
    virtual void SetVIP(bool month) = 0;
    virtual bool GetVIP() const = 0;
    virtual std::int64_t GetVipExpireTime() const = 0;
    virtual void SetGhostHelp(bool month) = 0;
    virtual bool GetGhostHelp() const = 0;
    virtual bool IsForeverGhostHelp() const = 0;
    /// The ghost hero drawn for the fight under way, kept until the fight is over so that a fight cut short
    /// gets the same one back; `None` when there is none.
    virtual SoldierType GetFightGhost() const = 0;
    virtual void SetFightGhost(SoldierType type) = 0;
    virtual void SetPassCheckVIP(bool month) = 0;
    virtual bool GetPassCheckVIP() const = 0;

    /// The device clock, in Unix seconds.
    virtual std::int64_t GetCurrTimestamp() const = 0;
    /// The web clock, in Unix seconds; 0 until it has answered.
    virtual std::int64_t GetServerTime() const = 0;
    /// The same live value, not the one stored by `SetCurrSigninSaveTime`.
    virtual std::int64_t GetCurrSigninSaveTime() const = 0;
    virtual void SetCurrSigninSaveTime(std::int64_t time) = 0;
    /// Whether the web clock's last fetch succeeded, not the stored flag.
    virtual bool GetIsUpdateCurrSigninSaveTime() const = 0;
    virtual void SetIsUpdateCurrSigninSaveTime(bool isUpdateCurrSigninSaveTime) = 0;
    /// True when the sign-in day has turned (at 20:00 UTC+8) between the two stamps.
    virtual bool IsPassDaySignin(std::int64_t oldsaveTime, std::int64_t saveLong) const = 0;
    /// The same, counted from the last claim.
    virtual bool IsPassDaySignin(std::int64_t saveLong) const = 0;
    /// True when the device clock has reached a sign-in day that the web clock has not.
    virtual bool IsDeviceClockAhead() const = 0;
    /// Claims a day, unless today's is taken or the device clock is ahead. The goods travel by message.
    virtual void GetSigninAward(const SignInData& signInData) = 0;
    virtual void ResetSignin() = 0;

    virtual void SetLevel(int level) = 0;
    virtual int GetLevel() const = 0;
    virtual void SetLevelBoxGoldCount(int count) = 0;
    virtual int GetLevelBoxGoldCount() const = 0;
    virtual void SetDoubleCoinCount(int count) = 0;
    virtual int GetDoubleCoinCount() const = 0;
    virtual void SetShouChong() = 0;
    virtual bool GetShouChong() const = 0;
    virtual void SetPVPTips() = 0;
    virtual bool GetPVPTips() const = 0;
    /// `boss` is 0 to 2; any other has no tip left to show.
    virtual void SetBossTips(int boss) = 0;
    virtual bool GetBossTips(int boss) const = 0;
    virtual std::int64_t GetXianGouStartDay() const = 0;

    /// The wheel that the coming fight of this kind was drawn and bought with, in the wheel's own form; empty
    /// when none is kept. A campaign and an arena fight share one wheel, the stages of a trial another, and a
    /// boss has none.
    virtual const std::string& GetKeptWheel(BattleType fight) const = 0;
    /// Saved at once, since the wheel holds what the player has paid for. Empty forgets it, when its fight is
    /// over.
    virtual void KeepWheel(BattleType fight, std::string wheel) = 0;

    virtual void SetFreeSpinLevel(int level) = 0;
    virtual int GetFreeSpinLevel() const = 0;
    virtual void SetADSpinCount(int count) = 0;
    virtual int GetADSpinCount() const = 0;
    virtual void SetLevelBoxGoldOpenTime(std::int64_t time) = 0;
    virtual std::int64_t GetLevelBoxGoldOpenTime() const = 0;
    virtual void SetBoxRewardLevel(int level) = 0;
    virtual int GetBoxRewardLevel() const = 0;
    virtual void SetDoubleCoinRemain(int battles) = 0;
    virtual int GetDoubleCoinRemain() const = 0;
    virtual void SetLastPlayTime(std::int64_t time) = 0;
    virtual std::int64_t GetLastPlayTime() const = 0;
    virtual void SetDollar(float dollar) = 0;
    virtual float GetDollar() const = 0;
    virtual void SetADCoinCount(int count) = 0;
    virtual int GetADCoinCount() const = 0;
    virtual void SetDaily1Count(int count) = 0;
    virtual int GetDaily1Count() const = 0;
    virtual void SetDaily2Count(int count) = 0;
    virtual int GetDaily2Count() const = 0;
    virtual void SetDaily3Count(int count) = 0;
    virtual int GetDaily3Count() const = 0;
    virtual void SetGembuytroopsLevel4Count(int count) = 0;
    virtual int GetGembuytroopsLevel4Count() const = 0;
    virtual void SetGembuytroopsEliteLevel4Count(int count) = 0;
    virtual int GetGembuytroopsEliteLevel4Count() const = 0;
    virtual void SetGembuytroopsHeroLevel4Count(int count) = 0;
    virtual int GetGembuytroopsHeroLevel4Count() const = 0;
    /// Bought for gems or a video: the merge that it starts waits for the landing.
    virtual Landing SetAutoMergeEndTime(std::int64_t endTime) = 0;
    virtual std::int64_t GetAutoMergeEndTime() const = 0;
    /// Bought for gems or a video: the room that it shows waits for the landing.
    virtual Landing SetBarracksUpperLimit(int upperLimit) = 0;
    virtual int GetBarracksUpperLimit() const = 0;
    virtual void SetBoss1Count(int count) = 0;
    virtual int GetBoss1Count() const = 0;
    virtual void SetBoss2Count(int count) = 0;
    virtual int GetBoss2Count() const = 0;
    virtual void SetBoss3Count(int count) = 0;
    virtual int GetBoss3Count() const = 0;
    virtual void SetFreeSpinCount(int count) = 0;
    virtual int GetFreeSpinCount() const = 0;
    virtual void SetLuckCount(int count) = 0;
    virtual int GetLuckyCount() const = 0;
    virtual void SetisVoluntarily(bool automatic) = 0;
    virtual bool GetisVoluntarily() const = 0;
    /// The local date, as `DateNumber`, on which the limited offer was last bought.
    virtual void SetBuyXianGouDay(int date) = 0;
    virtual int GetBuyXianGouDay() const = 0;
    virtual void SetPassCheckLevel(int level) = 0;
    virtual int GetPassCheckLevel() const = 0;
    virtual void SetTrialLevel(int trialLevel) = 0;
    virtual int GetTrialLevel() const = 0;
    virtual void SetEverydayChallengeNumber(int challengeNumber) = 0;
    virtual int GetEverydayChallengeNumber() const = 0;
    virtual void SetSigninIndex(int index) = 0;
    virtual int GetSigninIndex() const = 0;
    virtual void SetSigninGetTimestamp(std::int64_t timestamp) = 0;
    virtual std::int64_t GetSigninGetTimestamp() const = 0;
    virtual void SetSigninAdvertisingCheck(bool isSelect) = 0;
    virtual bool GetSigninAdvertisingCheck() const = 0;
};

} // namespace fc
