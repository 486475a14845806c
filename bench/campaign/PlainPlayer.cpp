#include "PlainPlayer.h"

#include "Formation.h"

#include "core/services/IGameDataService.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "engine/ui/Canvas.h"

namespace fc {
namespace {

constexpr std::int64_t kStartTime = 1'741'579'200;
constexpr int kCheapestTier = 0;

/// Long enough for a video to play, and for what it pays to fly to its counter.
constexpr double kVideoSeconds = 3.5;
constexpr double kFlightSeconds = 3;

GameOptions NewGame(const TempDir& dataDir, std::uint64_t seed)
{
    return {.engine = {.dataDir = dataDir.Path(), .seed = seed, .deviceLanguage = Language::English},
            .now = kStartTime};
}

} // namespace

PlainPlayer::PlainPlayer(std::uint64_t seed, Habit habit)
    : m_seed(seed), m_habit(habit), m_player(NewGame(m_dataDir, seed)),
      m_save(m_player.GetEngine().services.Resolve<IUserDataService>()),
      m_battle(m_player.GetEngine().services.Resolve<ILevelService>()), m_recruiter(m_player.GetEngine()),
      m_startingArmy(CopyOf(m_save.GetMySoldierData()))
{
    m_player.Until("Startup");
    m_save.SetisVoluntarily(habit != Habit::Idle);
}

PlainPlayer::Fight PlainPlayer::PlayLevel()
{
    ++m_fights;
    m_player.Tap("startBattle");
    m_player.Until("Battle");
    if (m_habit == Habit::Idle) {
        Deploy(CopyOf(m_startingArmy));
    } else {
        Recruit();
        MergeAll();
        SoldierDatas army = OwnedGroups();
        Reseed(Roll::Formation, m_fights);
        DrawUp(army, m_player.GetEngine().services.Resolve<IGameDataService>(), m_player.GetEngine().random);
        Deploy(army);
    }

    TakeSpins();
    Fight fight = WatchFight();
    Collect(fight.won);
    return fight;
}

void PlainPlayer::Recruit()
{
    while (GetUserData().coin >= m_recruiter.GetPrice(kCheapestTier) &&
           !m_battle.IsNeedSoldierBarracksUpperLimitTips(1, false)) {
        Reseed(Roll::Recruit, ++m_recruits);
        m_recruiter.OnGoldClick(kCheapestTier);
    }
    if (m_save.GetLuckyCount() >= kLuckPerBox) {
        Reseed(Roll::LuckyBox, m_recruits);
        m_recruiter.ConsumeDiamond(true);
    }
}

void PlainPlayer::MergeAll()
{
    const auto kind = [](const SoldierDataPtr& group) { return std::pair(group->level, group->type); };
    while (true) {
        SoldierDatas groups = OwnedGroups();
        std::ranges::sort(groups, {}, kind);
        const auto pair = std::ranges::adjacent_find(groups, {}, kind);
        if (pair == groups.end() || pair[0]->level == kMaxSoldierLevel)
            return;
        m_battle.Upgrade(pair[0], pair[1]);
    }
}

void PlainPlayer::Deploy(const SoldierDatas& army)
{
    for (const SoldierDataPtr& group : OwnedGroups()) {
        m_save.RemoveMySoldierData(group, false);
        m_save.RemoveMySoldierDataInCard(group, false);
    }
    for (const SoldierDataPtr& group : army)
        m_save.AddMySoldierData(group);
    m_battle.StartLevel(m_save.GetLevel());
}

void PlainPlayer::TakeSpins()
{
    const Vec2 start = m_player.Reach("startBattle");
    Reseed(Roll::Wheel, m_fights);
    m_player.Tap(start);
    m_player.Until("PVESpin");

    while (WatchesVideos() && m_save.GetADSpinCount() > 0) {
        const int left = m_save.GetADSpinCount();
        m_player.Tap("adSpinButton");
        Reseed(Roll::Spin, m_fights * 10 + left);
        m_player.Until([&] { return m_save.GetADSpinCount() < left; }, "the video spin");
    }
    m_player.Tap("StartWar");
}

PlainPlayer::Fight PlainPlayer::WatchFight()
{
    const Clock& clock = m_player.GetEngine().clock;
    m_player.Until([&] { return !m_battle.IsBattleOver(); }, "the fight");
    const double start = clock.Time();
    m_player.Until("BattleOver");

    const LevelData& counts = m_battle.GetLevelData();
    return {.level = m_save.GetLevel(),
            .won = counts.myUnitNum > 0,
            .seconds = clock.Time() - start,
            .enemies = counts.enemyUnitMaxNum,
            .soldiers = counts.myUnitMaxNum,
            .army = CopyOf(m_save.GetMySoldierData())};
}

void PlainPlayer::Collect(bool won)
{
    m_player.Until(won ? "UI/ShengLi" : "UI/ShiBai");
    const Vec2 button = m_player.Reach(WatchesVideos() ? "guangGao" : "next");
    Reseed(Roll::Chest, m_save.GetLevel());
    m_player.Tap(button);
    m_player.Wait(kVideoSeconds + kFlightSeconds);
    OpenChests();
    CloseWindows();
}

void PlainPlayer::OpenChests()
{
    if (m_player.IsOpen("UI/LevelBoxGet"))
        FetchGoldChest();
    if (!m_player.IsOpen("UI/LevelBoxOpenView"))
        return;

    const Vec2 button = m_player.Reach("open");
    Reseed(Roll::Chest, m_save.GetLevel());
    m_player.Tap(button);
    m_player.Wait(2 * kFlightSeconds);
}

void PlainPlayer::FetchGoldChest()
{
    m_player.Tap("OnClose");
    m_player.Until([&] { return m_save.GetLevelBoxGoldCount() > 0; }, "the gold chest");
    while (true) {
        m_player.Tap("levelBoxGold");
        m_player.Until("UI/LevelBoxOpenView");
        if (m_player.IsVisible("open"))
            return;
        if (!WatchesVideos())
            return CloseWindows();

        // The pop-up offers one video each time it is opened.
        m_player.Tap("openAD");
        m_player.Wait(kVideoSeconds);
        CloseWindows();
    }
}

// Whatever else has come up wants to sell or to announce something.
void PlainPlayer::CloseWindows()
{
    const Canvas& canvas = m_player.GetEngine().canvas;
    while (!canvas.TakesTouches(*m_player.Widgets("startBattle").at(0))) {
        m_player.Key("Escape");
        m_player.Wait(1);
    }
}

SoldierDatas PlainPlayer::OwnedGroups() const
{
    SoldierDatas groups = m_save.GetMySoldierData();
    std::ranges::copy(GetUserData().soldiersCard.list, std::back_inserter(groups));
    return groups;
}

// With one stream of dice, a change to a single layout or sound would deal every later recruit anew, and two
// versions of the balance could not be compared on a seed.
void PlainPlayer::Reseed(Roll roll, int occasion)
{
    Random mixer((m_seed << 32) + (static_cast<std::uint64_t>(roll) << 24) + occasion);
    m_player.GetEngine().random = Random(mixer.Range(0, std::numeric_limits<int>::max()));
}

} // namespace fc
