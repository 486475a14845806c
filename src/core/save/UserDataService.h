#pragma once

#include "core/save/OwedLedger.h"
#include "core/save/SavePorts.h"
#include "core/save/SaveStore.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/MessageHub.h"

#include <optional>
#include <set>

namespace fc {

class Engine;
struct ModifierUserResMSG;

/// Owns the player's record, and is the only one to write it out.
class UserDataService final : public IUserDataService {
public:
    explicit UserDataService(Engine& engine);

    /// The application sets the keyring and the country code before `Init`; the others at any time.
    SavePorts ports;

    void Init(DataVersionType type) override;
    void Save(bool immediately) override;
    void Update(float deltaTime) override;
    void Flush() override;
    void WhenSaved(std::function<void()> onSaved) override;
    SaveState GetSaveState() const override;
    void RetrySave() override;
    OwedTicket Owe(Goods goods) override;
    Landing Promise() override;
    UserData& GetUserData() override { return m_userData; }
    const UserData& GetLandedData() const override { return m_landed ? *m_landed : m_userData; }
    const ShownPurse& GetShownPurse() const override { return m_purse; }
    bool InitSettings() override;
    void AdoptLoadedValues() override;
    std::string ToCountryNameCode() const override;

    bool IsPhantomSoldier(const SoldierDataPtr& data) const override;
    void AddMySoldierData(SoldierDataPtr data) override;
    SoldierDataPtr AddMySoldierData(SoldierType type, int level, int slot) override;
    void RemoveMySoldierData(SoldierDataPtr data, bool isNeedSave) override;
    SoldierDatas& GetMySoldierData() override { return m_userData.soldiers.list; }
    void ClearMySoldierData() override;
    void UpdateSlot(const SoldierDataPtr& data, int slot) override;
    bool IsSlotEmpty(int slot) const override;
    void UpdateSoldierDicAndSave() override;
    bool IsCanUpgrade(const SoldierDataPtr& soldierData) const override;
    bool IsSameTypeSoldier(const SoldierDataPtr& soldierData) const override;
    bool IsHero(SoldierType type) const override { return IsHeroType(type); }
    SoldierType GetRandomSoldierType(int level) override;

    SoldierDatas GetMysoldiersCardDatas(EnterBattlePocketMenuType menuType) const override;
    SoldierDataPtr GetMysoldiersCardData(int index) const override;
    void AddMySoldierDataInCard(SoldierDataPtr data, bool isSave) override;
    SoldierDataPtr AddMySoldierDataInCard(SoldierType type, int level, int slot) override;
    void RemoveMySoldierDataInCard(SoldierDataPtr data, bool isSave) override;
    SoldierDataPtr PopSoldierCard(int level) override;
    void AutoMergedAllCard() override;
    int GetSoldierCardNum() const override;
    bool IsSoldierBarracksUpperLimit() const override;
    int GetSoldierSlotNum() const override;

    void SetVIP(bool month) override;
    bool GetVIP() const override;
    std::int64_t GetVipExpireTime() const override { return m_userData.vipExpireTime; }
    void SetGhostHelp(bool month) override;
    bool GetGhostHelp() const override;
    bool IsForeverGhostHelp() const override;
    SoldierType GetFightGhost() const override { return static_cast<SoldierType>(m_userData.fightGhost); }
    void SetFightGhost(SoldierType type) override
    {
        if (m_userData.fightGhost != static_cast<int>(type))
            Change(m_userData.fightGhost, static_cast<int>(type));
    }
    void SetPassCheckVIP(bool month) override;
    bool GetPassCheckVIP() const override;

    std::int64_t GetCurrTimestamp() const override;
    std::int64_t GetServerTime() const override { return ports.webClockTime(); }
    std::int64_t GetCurrSigninSaveTime() const override { return GetServerTime(); }
    void SetCurrSigninSaveTime(std::int64_t time) override { Mark(m_userData.signinGetSaveTimetamp, time); }
    bool GetIsUpdateCurrSigninSaveTime() const override { return ports.webClockSucceeded(); }
    void SetIsUpdateCurrSigninSaveTime(bool isUpdateCurrSigninSaveTime) override;
    bool IsPassDaySignin(std::int64_t oldsaveTime, std::int64_t saveLong) const override;
    bool IsPassDaySignin(std::int64_t saveLong) const override;
    bool IsDeviceClockAhead() const override;
    void GetSigninAward(const SignInData& signInData) override;
    void ResetSignin() override { SetSigninIndex(-1); }

    void SetLevel(int level) override;
    int GetLevel() const override { return m_userData.level; }
    void SetLevelBoxGoldCount(int count) override;
    int GetLevelBoxGoldCount() const override { return m_userData.levelBoxGoldCount; }
    void SetDoubleCoinCount(int count) override;
    int GetDoubleCoinCount() const override { return m_userData.doubleCoinCount; }
    void SetShouChong() override { Change(m_userData.shouChong, true); }
    bool GetShouChong() const override { return m_userData.shouChong; }
    void SetPVPTips() override { Mark(m_userData.pvpTips, true); }
    bool GetPVPTips() const override { return m_userData.pvpTips; }
    void SetBossTips(int boss) override;
    bool GetBossTips(int boss) const override;
    std::int64_t GetXianGouStartDay() const override { return m_userData.xianGouStartDay; }

    const std::string& GetKeptWheel(BattleType fight) const override;
    void KeepWheel(BattleType fight, std::string wheel) override;

    void SetFreeSpinLevel(int level) override { Change(m_userData.freeSpinLevel, level); }
    int GetFreeSpinLevel() const override { return m_userData.freeSpinLevel; }
    void SetADSpinCount(int count) override { Change(m_userData.adSpinCount, count); }
    int GetADSpinCount() const override { return m_userData.adSpinCount; }
    void SetLevelBoxGoldOpenTime(std::int64_t time) override
    {
        Change(m_userData.levelBoxGoldOpenTime, time);
    }
    std::int64_t GetLevelBoxGoldOpenTime() const override { return m_userData.levelBoxGoldOpenTime; }
    void SetBoxRewardLevel(int level) override { Change(m_userData.boxRewardLevel, level); }
    int GetBoxRewardLevel() const override { return m_userData.boxRewardLevel; }
    void SetDoubleCoinRemain(int battles) override { Change(m_userData.doubleCoinRemain, battles); }
    int GetDoubleCoinRemain() const override { return m_userData.doubleCoinRemain; }
    void SetLastPlayTime(std::int64_t time) override { Change(m_userData.lastPlayTime, time); }
    std::int64_t GetLastPlayTime() const override { return m_userData.lastPlayTime; }
    void SetDollar(float dollar) override { Change(m_userData.dollar, dollar); }
    float GetDollar() const override { return m_userData.dollar; }
    void SetADCoinCount(int count) override { Change(m_userData.adCoinCount, count); }
    int GetADCoinCount() const override { return m_userData.adCoinCount; }
    void SetDaily1Count(int count) override { Change(m_userData.daily1Count, count); }
    int GetDaily1Count() const override { return m_userData.daily1Count; }
    void SetDaily2Count(int count) override { Change(m_userData.daily2Count, count); }
    int GetDaily2Count() const override { return m_userData.daily2Count; }
    void SetDaily3Count(int count) override { Change(m_userData.daily3Count, count); }
    int GetDaily3Count() const override { return m_userData.daily3Count; }
    void SetGembuytroopsLevel4Count(int count) override { Change(m_userData.gembuytroopsLevel4Count, count); }
    int GetGembuytroopsLevel4Count() const override { return m_userData.gembuytroopsLevel4Count; }
    void SetGembuytroopsEliteLevel4Count(int count) override
    {
        Change(m_userData.gembuytroopsEliteLevel4Count, count);
    }
    int GetGembuytroopsEliteLevel4Count() const override { return m_userData.gembuytroopsEliteLevel4Count; }
    void SetGembuytroopsHeroLevel4Count(int count) override
    {
        Change(m_userData.gembuytroopsHeroLevel4Count, count);
    }
    int GetGembuytroopsHeroLevel4Count() const override { return m_userData.gembuytroopsHeroLevel4Count; }
    Landing SetAutoMergeEndTime(std::int64_t endTime) override
    {
        return Change(m_userData.autoMergeEndTime, endTime);
    }
    std::int64_t GetAutoMergeEndTime() const override { return m_userData.autoMergeEndTime; }
    Landing SetBarracksUpperLimit(int upperLimit) override
    {
        return Change(m_userData.barracksUpperLimit, upperLimit);
    }
    int GetBarracksUpperLimit() const override { return m_userData.barracksUpperLimit; }
    void SetBoss1Count(int count) override { Change(m_userData.boss1Count, count); }
    int GetBoss1Count() const override { return m_userData.boss1Count; }
    void SetBoss2Count(int count) override { Change(m_userData.boss2Count, count); }
    int GetBoss2Count() const override { return m_userData.boss2Count; }
    void SetBoss3Count(int count) override { Change(m_userData.boss3Count, count); }
    int GetBoss3Count() const override { return m_userData.boss3Count; }
    void SetFreeSpinCount(int count) override { Change(m_userData.freeSpinCount, count); }
    int GetFreeSpinCount() const override { return m_userData.freeSpinCount; }
    void SetLuckCount(int count) override { Change(m_userData.LuckyCount, count); }
    int GetLuckyCount() const override { return m_userData.LuckyCount; }
    void SetisVoluntarily(bool automatic) override { Mark(m_userData.isVoluntarily, automatic); }
    bool GetisVoluntarily() const override { return m_userData.isVoluntarily; }
    void SetBuyXianGouDay(int date) override { Change(m_userData.buyXianGouDay, date); }
    int GetBuyXianGouDay() const override { return m_userData.buyXianGouDay; }
    void SetPassCheckLevel(int level) override { Change(m_userData.passCheckLevel, level); }
    int GetPassCheckLevel() const override { return m_userData.passCheckLevel; }
    void SetTrialLevel(int trialLevel) override { Change(m_userData.trialLevel, trialLevel); }
    int GetTrialLevel() const override { return m_userData.trialLevel; }
    void SetEverydayChallengeNumber(int challengeNumber) override
    {
        Change(m_userData.everydayChallengeNumber, challengeNumber);
    }
    int GetEverydayChallengeNumber() const override { return m_userData.everydayChallengeNumber; }
    void SetSigninIndex(int index) override { Change(m_userData.signinIndex, index); }
    int GetSigninIndex() const override { return m_userData.signinIndex; }
    void SetSigninGetTimestamp(std::int64_t timestamp) override
    {
        Change(m_userData.signinGetTimestamp, timestamp);
    }
    std::int64_t GetSigninGetTimestamp() const override { return m_userData.signinGetTimestamp; }
    void SetSigninAdvertisingCheck(bool isSelect) override
    {
        Change(m_userData.signinAdvertisingCheck, isSelect);
    }
    bool GetSigninAdvertisingCheck() const override { return m_userData.signinAdvertisingCheck; }

private:
    /// A request that is served after a delay, together with those made meanwhile.
    struct Channel {
        float interval = 0;
        float countdown = 0;
        bool pending = false;

        /// True, and idle again, when a pending request has waited long enough.
        bool IsDue(float deltaTime);
    };

    /// The counters, tickets, expiries and progress that the setters change are what the player pays with or
    /// for, so each change leaves for the disk at the end of the frame.
    template <class Member, class Value>
    Landing Change(Member& member, Value value)
    {
        member = std::move(value);
        return Promise();
    }

    /// A flag or a setting, which rides the next delayed write.
    template <class Member, class Value>
    void Mark(Member& member, Value value)
    {
        member = std::move(value);
        Save(false);
    }

    void Load();
    void HoldCalendar();
    /// After an outside clock has brought the calendar back from a future, brings back what was stamped
    /// there.
    void FollowBroughtBackCalendar();
    void Serve(float deltaTime);
    /// Writes the record, or, while one is on its way, writes again once it has ended.
    void DoSave();
    void OnWritten(const FileWriter::Outcome& outcome, std::uint64_t asked,
                   std::vector<std::function<void()>> waiting, UserData written);
    /// At the end of a step: what `Save(true)` asked for leaves for the disk, with all that the step changed.
    void KeepPromise();
    void PushCloudCopy();
    void ShowPurse();
    /// Pushes the last record that landed, if a push is owed.
    void PushLanded();
    /// Whether the record holds changes that have not landed yet.
    bool IsAheadOfDisk() const;
    void ResetIfNewDay();
    void UpdateCurrSigninSaveTime();
    void UpdateSoldierDic();
    void OnModifierUserResMSG(const ModifierUserResMSG& message);
    void Credit(const Goods& goods);
    void GrantSigninAward(int awardId, int amount);
    void Extend(std::int64_t& expireTime, bool month);

    Engine& m_engine;
    UserData m_userData;
    std::optional<SaveStore> m_store;
    OwedLedger m_owed;
    Channel m_localWrite{.interval = 1};
    Channel m_cloudPush{.interval = 2};
    std::vector<std::function<void()>> m_waitingForWrite;
    /// The record as the disk holds it: the cloud copy is made from it, so that it never holds more than
    /// the disk. None until the first write lands, when there was no file to load.
    std::optional<UserData> m_landed;
    /// The cloud push came due while the record was ahead of the disk; it leaves when the write lands.
    bool m_cloudOwed = false;
    ShownPurse m_purse;
    bool m_promised = false;
    /// The calendar's `Clock::BroughtBack` that the record has followed.
    int m_broughtBackSeen = 0;
    /// Prompt requests, and how many of them are on the disk.
    std::uint64_t m_promptAsked = 0;
    std::uint64_t m_promptLanded = 0;
    /// The real time of the oldest prompt request not yet on the disk.
    std::optional<double> m_waitingSince;
    double m_longestWait = 0;
    int m_failure = 0;
    bool m_writing = false;
    bool m_writeAgain = false;
    std::set<int> m_takenSlots;
    Subscription m_modifierUserResMSG;
    Subscription m_suspending;
    Subscription m_stepEnding;
};

} // namespace fc
