#include "core/save/UserDataService.h"

#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/save/SaveFields.h"
#include "core/save/SoldierLists.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SFXManager.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cerrno>
#include <limits>

namespace fc {

UserDataService::UserDataService(Engine& engine) : m_engine(engine) {}

void UserDataService::Init(DataVersionType type)
{
    m_userData.Init(type, m_engine.clock);
    m_store.emplace(m_engine.dataDir, m_engine.settings, ports);
    Load();
    HoldCalendar();
    m_modifierUserResMSG = MessageHub::Subscribe<ModifierUserResMSG>(
        [this](const ModifierUserResMSG& message) { OnModifierUserResMSG(message); });
    m_suspending = m_engine.suspending.Connect([this] { Flush(); });
    m_stepEnding = m_engine.stepEnding.Connect([this] { KeepPromise(); });
    if (m_userData.xianGouStartDay == 0)
        m_userData.xianGouStartDay = m_engine.clock.LocalTicks();
    ShowPurse();
}

namespace {

/// A record that shares no soldier with the one that it was copied from.
UserData Detached(UserData record)
{
    for (SoldierDataList* list : {&record.soldiers, &record.soldiersCard}) {
        for (SoldierDataPtr& soldier : list->list)
            soldier = std::make_shared<SoldierData>(*soldier);
    }
    return record;
}

} // namespace

void UserDataService::Load()
{
    const bool read = m_store->Read(m_userData);
    if (!read)
        Save(false);
    AdoptLoadedValues();
    m_userData.country = ToCountryNameCode();
    if (read)
        m_landed = Detached(m_userData);
}

void UserDataService::HoldCalendar()
{
    Clock& clock = m_engine.clock;
    const bool setBack = m_userData.latestTime > clock.UtcTicks();
    // Also when the device is ahead: while an outside clock is awaited, the calendar runs on from here.
    if (m_userData.latestTime > 0)
        clock.HoldTo(m_userData.latestTime);
    if (setBack) {
        // The device's clock has been set back since the last write. Nothing that has run out comes back: the
        // calendar goes on from where it was, and so does the web clock that stands in for an outside one.
        UpdateCurrSigninSaveTime();
    }

    // A save from before whole dates knows only the day of the month of its last reset: that was today when
    // the days agree.
    const int today = clock.LocalDate();
    if (m_userData.resetDate == 0 && m_userData.day == today % 100)
        m_userData.resetDate = today;
}

void UserDataService::FollowBroughtBackCalendar()
{
    const Clock& clock = m_engine.clock;
    if (clock.BroughtBack() == m_broughtBackSeen)
        return;
    m_broughtBackSeen = clock.BroughtBack();

    // The calendar had run ahead of the outside clock. What was done in that future counts as done now: what
    // was spent there stays spent, and nothing waits for that future to come round again.
    const int today = clock.LocalDate();
    const Ticks now = clock.UtcTicks();
    // A wait begun there has as long left as it had there: the gold chest.
    const Ticks ahead = std::max<Ticks>(m_userData.latestTime - now, 0);
    const Ticks localNow = clock.LocalTicks();
    if (m_userData.levelBoxGoldOpenTime > localNow)
        m_userData.levelBoxGoldOpenTime = std::max(m_userData.levelBoxGoldOpenTime - ahead, localNow);
    m_userData.latestTime = std::min(m_userData.latestTime, now);
    if (m_userData.resetDate > today) {
        m_userData.resetDate = today;
        m_userData.day = today % 100;
    }
    m_userData.signinGetTimestamp = std::min(m_userData.signinGetTimestamp, clock.UnixSeconds());
    m_userData.buyXianGouDay = std::min(m_userData.buyXianGouDay, today);
    m_userData.lastPlayTime = std::min(m_userData.lastPlayTime.Get(), localNow);
    Save(false);
}

void UserDataService::AdoptLoadedValues()
{
    for (const SaveField& field : SaveFields())
        field.confine(m_userData);
    CheckSoldiers(m_userData.soldiers, m_userData.soldiersCard);
    OnlyOneOfSameTypeDetectHeroesInBattle(m_userData.soldiers, m_userData.soldiersCard);
    InitSettings();
    UpdateSoldierDic();
}

bool UserDataService::InitSettings()
{
    SFXManager::SetVolume(m_userData.sfxVolume);
    if (BGMPlayer::instance)
        BGMPlayer::instance->SetVolume(m_userData.musicVolume);

    Localization& localization = m_engine.localization;
    const std::string& chosen = m_userData.language;
    const Language language = chosen == "None" ? localization.deviceLanguage
                                               : ParseEnum<Language>(chosen).value_or(Language::English);
    if (language == localization.language)
        return false;
    localization.language = language;
    MessageHub::Publish(ChangeLanguageMessage{{this}});
    return true;
}

std::string UserDataService::ToCountryNameCode() const
{
    constexpr std::array kReportedAsCN{"TWN", "HKG", "MAC", "TW", "HK", "MO"};

    std::string code = ToUpper(ports.countryCode());
    if (std::find(kReportedAsCN.begin(), kReportedAsCN.end(), code) != kReportedAsCN.end())
        code = "CN";
    Log::Debug("***ToCountryNameCode:{}", code);
    return code;
}

void UserDataService::Save(bool immediately)
{
    for (Channel* channel : {&m_localWrite, &m_cloudPush})
        channel->pending = true;
    if (immediately) {
        m_promised = true;
        m_cloudPush.countdown = 0;
        ++m_promptAsked;
        if (!m_waitingSince)
            m_waitingSince = m_engine.clock.RealTime();
    }
}

SaveState UserDataService::GetSaveState() const
{
    SaveState state{.recovery = m_store ? m_store->GetRecovery() : Preferences::Recovery::None,
                    .longestWait = m_longestWait};
    if (!m_waitingSince)
        return state;
    state.waited = m_engine.clock.RealTime() - *m_waitingSince;
    state.failure = m_failure;
    const std::chrono::duration<double> busy = m_engine.files.Busy();
    if (state.failure == 0 && busy.count() > SaveState::kHangSeconds)
        state.failure = ETIMEDOUT;
    return state;
}

void UserDataService::RetrySave()
{
    if (m_store && m_failure != 0)
        DoSave();
}

void UserDataService::WhenSaved(std::function<void()> onSaved)
{
    m_waitingForWrite.push_back(std::move(onSaved));
    Save(true);
}

void UserDataService::Update(float deltaTime)
{
    // Before `Init` the record is blank, and must not reach the disk.
    if (!m_store)
        return;
    m_owed.PayAbandoned();
    FollowBroughtBackCalendar();
    Serve(deltaTime);
    ResetIfNewDay();
    ShowPurse();
}

void UserDataService::ShowPurse()
{
    const UserData& landed = GetLandedData();
    const auto [owedCoin, owedGem] = m_owed.LandedCurrency();
    const auto show = [](ShownAmount& shown, std::int64_t onDisk, int live) {
        const int value = static_cast<int>(std::max<std::int64_t>(onDisk, 0));
        shown.value.Set(value);
        shown.underWay.Set(value != live);
    };
    show(m_purse.coin, std::int64_t{landed.coin.Get()} - owedCoin, m_userData.coin);
    show(m_purse.gem, std::int64_t{landed.gem.Get()} - owedGem, m_userData.gem);
}

void UserDataService::Flush()
{
    if (!m_store)
        return;
    Serve(std::numeric_limits<float>::infinity());
    // The write on its way, then the one that carries what changed meanwhile; a disk that does not answer
    // is left to finish on its own.
    for (int write = 0; write < 2; ++write) {
        if (!m_engine.files.WaitForAll(std::chrono::duration_cast<FileWriter::Clock::duration>(
                std::chrono::duration<double>(SaveState::kHangSeconds))))
            return;
        m_engine.files.Collect();
    }
}

bool UserDataService::Channel::IsDue(float deltaTime)
{
    if (!pending)
        return false;
    countdown -= deltaTime;
    if (countdown > 0)
        return false;
    countdown = interval;
    pending = false;
    return true;
}

void UserDataService::Serve(float deltaTime)
{
    KeepPromise();
    if (m_localWrite.IsDue(deltaTime))
        DoSave();
    if (m_cloudPush.IsDue(deltaTime))
        PushCloudCopy();
}

// At the next update or the end of the step, whichever comes first; a change later in the step promises anew.
void UserDataService::KeepPromise()
{
    if (!m_store || !std::exchange(m_promised, false))
        return;
    m_localWrite.pending = false;
    m_localWrite.countdown = m_localWrite.interval;
    DoSave();
}

void UserDataService::DoSave()
{
    // One write at a time: on a slow disk, what changes meanwhile goes in one write after it.
    if (m_writing) {
        m_writeAgain = true;
        return;
    }
    if (m_userData.version < std::numeric_limits<int>::max())
        m_userData.version = m_userData.version + 1;
    m_userData.latestTime = std::max(m_userData.latestTime, m_engine.clock.UtcTicks());
    m_writing = true;
    UserData written = Detached(m_owed.AsPaid(m_userData));
    m_store->Write(written, m_engine.files,
                   [this, asked = m_promptAsked, waiting = std::exchange(m_waitingForWrite, {}),
                    written](const FileWriter::Outcome& outcome) mutable {
                       OnWritten(outcome, asked, std::move(waiting), std::move(written));
                   });
}

void UserDataService::OnWritten(const FileWriter::Outcome& outcome, std::uint64_t asked,
                                std::vector<std::function<void()>> waiting, UserData written)
{
    m_writing = false;
    if (outcome.Landed())
        m_landed = std::move(written);
    if (!outcome.Landed()) {
        // Tried again with the next write, which also carries whatever changed since.
        m_failure = outcome.code;
        m_localWrite.pending = true;
        m_waitingForWrite.insert(m_waitingForWrite.begin(), waiting.begin(), waiting.end());
    } else {
        m_failure = 0;
        m_promptLanded = std::max(m_promptLanded, asked);
        if (m_waitingSince && m_promptLanded == m_promptAsked) {
            m_longestWait = std::max(m_longestWait, m_engine.clock.RealTime() - *m_waitingSince);
            m_waitingSince.reset();
        }
        for (const auto& onSaved : waiting)
            onSaved();
    }
    if (std::exchange(m_writeAgain, false))
        DoSave();
    if (outcome.Landed())
        PushLanded();
}

// What leaves for the cloud is what the disk holds, so that a cloud copy that wins at the next login can
// bring back nothing that the disk refused: neither goods whose store order is still open, nor a version
// ahead of the disk's. While the record is ahead, the push waits for its write.
void UserDataService::PushCloudCopy()
{
    m_cloudOwed = true;
    if (!IsAheadOfDisk())
        PushLanded();
}

void UserDataService::PushLanded()
{
    if (!m_cloudOwed || !m_landed)
        return;
    m_cloudOwed = IsAheadOfDisk();
    UserData copy = Detached(*m_landed);
    ports.saveNetData(copy);
}

bool UserDataService::IsAheadOfDisk() const
{
    return m_writing || m_writeAgain || m_promised || m_localWrite.pending;
}

void UserDataService::ResetIfNewDay()
{
    // Only a later date resets, so that a clock set back, or brought forward again to a day already reset,
    // refills nothing.
    const int today = m_engine.clock.LocalDate();
    if (today <= m_userData.resetDate)
        return;
    m_userData.resetDate = today;
    m_userData.day = today % 100;
    m_userData.RefillDailyCounters();
    UpdateCurrSigninSaveTime();
}

OwedTicket UserDataService::Owe(Goods goods)
{
    return m_owed.Owe(
        std::move(goods), [this](const Goods& due) { Credit(due); }, Promise());
}

Landing UserDataService::Promise()
{
    auto landed = std::make_shared<bool>(false);
    WhenSaved([landed] { *landed = true; });
    return Landing(landed);
}

void UserDataService::Credit(const Goods& goods)
{
    m_userData.AddCounters(goods);
    for (const SoldierDataPtr& soldier : goods.soldiers)
        AddMySoldierDataInCard(soldier->type, soldier->level, kCardSlot);
    if (goods.coin != 0 || goods.gem != 0)
        MessageHub::Publish(ModifierUserResMSG{{this}, goods.coin, goods.gem, false});
    Save(true);
}

void UserDataService::OnModifierUserResMSG(const ModifierUserResMSG& message)
{
    const std::int64_t sign = message.consume ? -1 : 1;
    m_userData.AddCurrency(sign * message.coin, sign * message.gem);
    // A price, or what it bought: either lands with the rest of the purchase before the player sees it.
    Save(true);
}

} // namespace fc
