/*
 * Drives the game's interface through whole rounds, from the start screen into a fight and back,
 * and measures each one. Play is the path of every round: it enters, readies an army where the
 * habit and kind call for one, takes the spins, watches the fight and collects the pay. Each step
 * relies on the screen that the step before has left. Before many of the game's rolls, Reseed sets
 * its dice from the seed, the kind of roll and a counter or level.
 */
#include "PlainPlayer.h"

#include "FightToTheEnd.h"
#include "Formation.h"

#include "battle/level/BossChallenge.h"
#include "core/services/IGameDataService.h"
#include "core/services/ILevelService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "engine/ui/Canvas.h"
#include "home/start/StartupViewModel.h"

namespace fc {
namespace {

constexpr std::int64_t kStartTime = 1'741'579'200;
constexpr int kCheapestTier = 0;

/// Long enough for a video to play, and for what it pays to fly to its counter.
constexpr double kVideoSeconds = 3.5;
constexpr double kFlightSeconds = 3;

/// Fights of the arena in one visit, while they are won.
constexpr int kArenaFightsPerVisit = 3;

/// The gold shop's offers for gems, and how many recruits of the cheapest kind each is worth: a level-3
/// soldier is four recruits merged, coins are worth what they recruit at today's price.
struct GemOffer {
    const char* button;
    InternalPayType type;
    int soldiers;
};
constexpr std::array kGemOffers{
    GemOffer{"gemBuyTroopsLevel4", InternalPayType::gembuytroopsLevel4, 1},
    GemOffer{"gemBuyTroopsEliteLevel4", InternalPayType::gembuytroopsEliteLevel4, 1},
    GemOffer{"gemBuyTroopsHeroLevel4", InternalPayType::gembuytroopsHeroLevel4, 2},
    GemOffer{"gemBuyGold1", InternalPayType::gembuygold1, 0},
    GemOffer{"gemBuyGold2", InternalPayType::gembuygold2, 0},
    GemOffer{"gemBuyGold3", InternalPayType::gembuygold3, 0}};
constexpr int kRecruitsInALevelThreeSoldier = 4;

GameOptions NewGame(const TempDir& dataDir, std::uint64_t seed)
{
    return {.engine = {.dataDir = dataDir.Path(), .seed = seed, .deviceLanguage = Language::English},
            .now = kStartTime};
}

} // namespace

// Members are built in the order the header declares them: the data folder before the player that
// uses it, and the player before the services taken from its engine. The starting army is copied
// before any fight can change it.
PlainPlayer::PlainPlayer(std::uint64_t seed, Habit habit)
    : m_seed(seed), m_habit(habit), m_player(NewGame(m_dataDir, seed)),
      m_save(m_player.GetEngine().services.Resolve<IUserDataService>()),
      m_battle(m_player.GetEngine().services.Resolve<ILevelService>()), m_recruiter(m_player.GetEngine()),
      m_startingArmy(CopyOf(m_save.GetMySoldierData()))
{
    m_player.Until("Startup");
    m_save.SetisVoluntarily(habit != Habit::Idle);
}

PlainPlayer::Fight PlainPlayer::Play(Kind kind)
{
    // Counted first, because the reseeds of this round use the number as their occasion.
    ++m_fights;
    const Clock& clock = m_player.GetEngine().clock;
    const double start = clock.Time();
    const int level = m_save.GetLevel();
    if (m_habit == Habit::NoVideo)
        SpendGems();

    Enter(kind);
    if (m_habit == Habit::Idle) {
        // Fresh copies each time, so that what a fight does to the deployed records never reaches
        // m_startingArmy.
        Deploy(CopyOf(m_startingArmy), kind);
    } else if (kind != Kind::Arena) {
        Recruit();
        MergeAll();
        SoldierDatas army = OwnedGroups();
        Reseed(Roll::Formation, m_fights);
        DrawUp(army, m_player.GetEngine().services.Resolve<IGameDataService>(), m_player.GetEngine().random);
        Deploy(army, kind);
    }

    TakeSpins(kind);
    Fight fight = WatchFight(kind);
    // WatchFight reads the level after the fight, when a win may have raised it, so the one noted
    // at the start replaces it.
    fight.level = level;
    fight.coins = Collect(fight.won);
    fight.roundSeconds = clock.Time() - start;
    return fight;
}

std::vector<PlainPlayer::Fight> PlainPlayer::EarnElsewhere()
{
    std::vector<Fight> fights;
    if (m_habit != Habit::NoVideo)
        return fights;

    // The trial has no daily limit, only its gate of levels.
    while (!StartupViewModel(m_save).TrialGate()) {
        fights.push_back(Play(Kind::Trial));
        if (!fights.back().won)
            break;
    }
    for (int fight = 0; fight < kArenaFightsPerVisit && m_save.GetLevel() >= kArenaLevel; ++fight) {
        fights.push_back(Play(Kind::Arena));
        if (!fights.back().won)
            break;
    }
    return fights;
}

void PlainPlayer::Enter(Kind kind)
{
    switch (kind) {
    case Kind::Campaign:
        m_player.Tap("startBattle");
        m_player.Until("Battle");
        break;
    case Kind::Trial:
        m_player.Tap("trialStartBattle");
        m_player.Until("TrialBattle");
        break;
    case Kind::Arena:
        LogIn();
        // The dice are set just before the tap that asks for an opponent.
        Reseed(Roll::Match, m_fights);
        m_player.Tap("match");
        m_player.Until("PVPSpin");
        break;
    }
}

// The arena wants an account; the first visit makes one.
void PlainPlayer::LogIn()
{
    if (m_player.Get("bindAccount") == "True")
        return;
    // Without an account this tap leads to the login instead of a match. Enter taps the same
    // button again afterwards, which is why the windows are closed at the end.
    m_player.Tap("match");
    m_player.Tap("googleLogin");
    m_player.Tap("loginConfirm");
    m_player.Wait(1);
    CloseWindows();
}

void PlainPlayer::Recruit()
{
    // The price and the room in the barracks are asked anew for each recruit, as both may change
    // with the last one.
    while (GetUserData().coin >= m_recruiter.GetPrice(kCheapestTier) &&
           !m_battle.IsNeedSoldierBarracksUpperLimitTips(1, false)) {
        Reseed(Roll::Recruit, ++m_recruits);
        m_recruiter.OnGoldClick(kCheapestTier);
    }
    if (m_save.GetLuckyCount() >= kLuckPerBox) {
        // The count of recruits is not advanced here: the kind of roll already keeps the box's
        // dice apart from those of the last recruit.
        Reseed(Roll::LuckyBox, m_recruits);
        m_recruiter.ConsumeDiamond(true);
    }
}

void PlainPlayer::MergeAll()
{
    // Level comes first, so the lowest pair is merged first, and groups that can merge stand side
    // by side.
    const auto kind = [](const SoldierDataPtr& group) { return std::pair(group->level, group->type); };
    while (true) {
        SoldierDatas groups = OwnedGroups();
        std::ranges::sort(groups, {}, kind);
        const auto pair = std::ranges::adjacent_find(groups, {}, kind);
        // Levels ascend, so when the first pair is at the top level, any later pair is too.
        if (pair == groups.end() || pair[0]->level == kMaxSoldierLevel)
            return;
        m_battle.Upgrade(pair[0], pair[1]);
    }
}

void PlainPlayer::Deploy(const SoldierDatas& army, Kind kind)
{
    // The list mixes the board and the cards, so each group is removed from both. It is a copy,
    // which the removals cannot disturb.
    for (const SoldierDataPtr& group : OwnedGroups()) {
        m_save.RemoveMySoldierData(group, false);
        m_save.RemoveMySoldierDataInCard(group, false);
    }
    for (const SoldierDataPtr& group : army)
        m_save.AddMySoldierData(group);
    if (kind == Kind::Trial)
        m_battle.StartTrialLevel(m_save.GetTrialLevel());
    else
        m_battle.StartLevel(m_save.GetLevel());
}

void PlainPlayer::TakeSpins(Kind kind)
{
    if (kind == Kind::Arena) {
        Reseed(Roll::Wheel, m_fights);
    } else {
        // The button is found before the dice are set, so that nothing rolled while reaching it
        // uses up the new stream.
        const Vec2 start = m_player.Reach("startBattle");
        Reseed(Roll::Wheel, m_fights);
        m_player.Tap(start);
        m_player.Until(kind == Kind::Trial ? "TrialSpin" : "PVESpin");
    }

    while (WatchesVideos() && m_save.GetADSpinCount() > 0) {
        const int left = m_save.GetADSpinCount();
        m_player.Tap("adSpinButton");
        // Gives each spin of a fight its own dice: in fight 3 with 2 spins left the occasion is
        // 32. Occasions of different fights stay apart while fewer than ten spins are left.
        Reseed(Roll::Spin, m_fights * 10 + left);
        m_player.Until([&] { return m_save.GetADSpinCount() < left; }, "the video spin");
    }
    m_player.Tap("StartWar");
}

PlainPlayer::Fight PlainPlayer::WatchFight(Kind kind)
{
    const Clock& clock = m_player.GetEngine().clock;
    // Until the battle has begun it still counts as over, and FightToTheEnd should start only
    // after that.
    m_player.Until([&] { return !m_battle.IsBattleOver(); }, "the fight");
    const double start = clock.Time();
    FightToTheEnd(m_player);

    const LevelData& counts = m_battle.GetLevelData();
    // The fight is won if any of the player's units is left. Play fills in the coins and the
    // length of the round, which are not known yet.
    return {.kind = kind,
            .level = m_save.GetLevel(),
            .won = counts.myUnitNum > 0,
            .seconds = clock.Time() - start,
            .enemies = counts.enemyUnitMaxNum,
            .soldiers = counts.myUnitMaxNum,
            .enemiesLeft = counts.enemyUnitNum,
            .coins = 0,
            .roundSeconds = 0,
            .army = CopyOf(m_save.GetMySoldierData())};
}

int PlainPlayer::Collect(bool won)
{
    m_player.Until(won ? "UI/ShengLi" : "UI/ShiBai");
    const Vec2 button = m_player.Reach(WatchesVideos() ? "guangGao" : "next");
    Reseed(Roll::Chest, m_save.GetLevel());
    const int coins = GetUserData().coin;
    m_player.Tap(button);
    m_player.Wait(kVideoSeconds + kFlightSeconds);
    // Taken before the chests are opened, so that their coins do not count as the fight's pay.
    const int paid = GetUserData().coin - coins;
    OpenChests();
    CloseWindows();
    return paid;
}

// Buys, while the gems last, whichever offer of the gold shop is worth the most recruits a gem. A spin of the
// wheel for gems is worth one fight's bonus, and a lasting hero about once in thirty spins: the shop's
// soldiers and coins buy more army.
void PlainPlayer::SpendGems()
{
    const auto& shop = m_player.GetEngine().services.Resolve<IThirdPartSDKService>();
    // How many times an offer can still be bought. Coins have no such count here, so 1 stands for
    // available.
    const auto left = [&](InternalPayType type) {
        switch (type) {
        case InternalPayType::gembuytroopsLevel4: return m_save.GetGembuytroopsLevel4Count();
        case InternalPayType::gembuytroopsEliteLevel4: return m_save.GetGembuytroopsEliteLevel4Count();
        case InternalPayType::gembuytroopsHeroLevel4: return m_save.GetGembuytroopsHeroLevel4Count();
        default: return 1;
        }
    };
    while (true) {
        const double price = m_recruiter.GetPrice(kCheapestTier);
        const GemOffer* best = nullptr;
        double bestWorth = 0;
        for (const GemOffer& offer : kGemOffers) {
            const InternalPayValue row = shop.GetInternalPayValue(offer.type);
            // Leaving out rows without a gem price also keeps the division below from meeting a
            // zero. Offers with soldiers need room in the barracks as well.
            if (row.gem <= 0 || row.gem > GetUserData().gem || left(offer.type) <= 0 ||
                (offer.soldiers > 0 && m_battle.IsNeedSoldierBarracksUpperLimitTips(offer.soldiers, false)))
                continue;
            const double recruits = offer.soldiers * kRecruitsInALevelThreeSoldier + row.gold / price;
            // With a recruit at 100 coins, two soldiers for 40 gems are worth 8 / 40 = 0.2
            // recruits a gem, and 900 coins for 30 gems 9 / 30 = 0.3, so the coins win. On a tie
            // the earlier offer stays.
            if (const double worth = recruits / row.gem; worth > bestWorth) {
                best = &offer;
                bestWorth = worth;
            }
        }
        if (!best)
            return;

        const int gems = GetUserData().gem;
        m_player.Tap("shangDian");
        Reseed(Roll::Purchase, ++m_purchases);
        m_player.Tap(best->button);
        // Waiting for the gems to fall makes sure that each pass spends some, so the loop comes to
        // an end.
        m_player.Until([&] { return GetUserData().gem < gems; }, "the purchase");
        m_gemsSpent += gems - GetUserData().gem;
        m_player.Wait(2 * kFlightSeconds);
        CloseWindows();
    }
}

void PlainPlayer::OpenChests()
{
    // This may leave the opening window up with a chest that is ready, which the rest of the
    // method then opens.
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
    // Each pass looks at the chest again. It ends with the window open once the chest can be
    // opened; a player without videos closes it and leaves the chest for a later round.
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
    // The start button takes touches only when no window covers it, so it tells when all are
    // closed.
    while (!canvas.TakesTouches(*m_player.Widgets("startBattle").at(0))) {
        m_player.Key("Escape");
        m_player.Wait(1);
    }
}

SoldierDatas PlainPlayer::OwnedGroups() const
{
    // The list is new but the records are shared, so a slot set through it changes the owned group
    // itself.
    SoldierDatas groups = m_save.GetMySoldierData();
    std::ranges::copy(GetUserData().soldiersCard.list, std::back_inserter(groups));
    return groups;
}

// With one stream of dice, a change to a single layout or sound would deal every later recruit anew, and two
// versions of the balance could not be compared on a seed.
void PlainPlayer::Reseed(Roll roll, int occasion)
{
    // The seed lies above bit 32, the roll above bit 24 and the occasion below, so occasions under
    // 2^24 do not run into the roll. For example, recruit 7 and the lucky box at 7 differ by 1 <<
    // 24.
    Random mixer((m_seed << 32) + (static_cast<std::uint64_t>(roll) << 24) + occasion);
    m_player.GetEngine().random = Random(mixer.Range(0, std::numeric_limits<int>::max()));
}

} // namespace fc
