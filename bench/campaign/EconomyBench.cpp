/*
 * Compares what winning, narrowly losing and throwing a fight pay, for the kinds of fight open at
 * one campaign level. PlayEconomy asks Price for the three rounds of a kind, and Price calls
 * EconomyPlayer::Play with armies of growing size until one wins. Play resets the save and the
 * dice, enters the fight from the start screen, fights it to the end and measures coins and time
 * by the difference. One player serves the whole run, so each round has to begin from the state
 * that SetUp restores.
 */
#include "../Measurement.h"
#include "FightToTheEnd.h"
#include "Formation.h"

#include "battle/level/BossChallenge.h"
#include "core/services/IGameDataService.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "drive/Player.h"
#include "engine/base/Log.h"
#include "home/start/StartupViewModel.h"
#include "support/TempDir.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace fc {
namespace {

// A fixed time of day for the game, so that a run does not depend on when it is started.
constexpr std::int64_t kStartTime = 1'741'579'200;

/// As long as the plain player gives a result's coins to fly to their counter.
constexpr double kCollectSeconds = 6.5;

/// The common types, in the order an army of the bench takes them.
constexpr std::array kTypes{SoldierType::DunBing,   SoldierType::JianShi,  SoldierType::QiangBing,
                            SoldierType::FuTouBing, SoldierType::GongBing, SoldierType::NuBing,
                            SoldierType::XiaoFaShi};

enum class Kind { Campaign, Trial, Arena, Boss };

// Gives the order of the printed rows and the prefix of the keys in the closing line.
constexpr std::array kKinds{std::pair{Kind::Campaign, "campaign"}, std::pair{Kind::Trial, "trial"},
                            std::pair{Kind::Arena, "arena"}, std::pair{Kind::Boss, "boss"}};

/// The first campaign level at which a trial is open.
constexpr int kFirstTrialLevel = StartupViewModel::kFirstTrialGate + 1;

/// Enough double-coin battles never to run out.
constexpr int kCardBattles = 9999;

struct Options {
    int level = 139;
    int soldierLevel = 5;
    std::uint64_t seed = 1;
    bool doubleCoin = false;
    int coinSpin = 1;
};

struct Round {
    bool won = false;
    int coins = 0;
    double seconds = 0;
    int enemiesLeft = 0;

    // 300 coins in 90 seconds are 200 a minute; a round that was not played has no time and gives
    // 0.
    double CoinsAMinute() const { return seconds > 0 ? coins * 60 / seconds : 0; }
};

/// Plays single fights of each kind at one campaign level, from the start screen back to it, with an army of
/// so many groups of common soldiers, and takes no spin and no video.
class EconomyPlayer {
public:
    explicit EconomyPlayer(const Options& options)
        : m_options(options), m_player(GameOptions{.engine = {.dataDir = m_dataDir.Path(),
                                                              .seed = options.seed,
                                                              .deviceLanguage = Language::English},
                                                   .now = kStartTime}),
          m_save(m_player.GetEngine().services.Resolve<IUserDataService>()),
          m_battle(m_player.GetEngine().services.Resolve<ILevelService>())
    {
        // The start screen has to be reached before values are set, and Home then returns to it
        // with them in place.
        m_player.Until("Startup");
        m_player.Set("boxRewardLevel", "9999");
        m_player.Set("freeSpinLevel", "9999");
        m_player.Set("level", std::to_string(options.level));
        m_player.Home();
    }

    /// Whether the campaign level has opened fights of the kind.
    bool IsOpen(Kind kind) const
    {
        switch (kind) {
        case Kind::Campaign: return true;
        case Kind::Trial: return m_options.level >= kFirstTrialLevel;
        case Kind::Arena: return m_options.level >= kArenaLevel;
        // Takes the first boss for the one that opens earliest, so the table has to be in rising
        // order of level. OpenBoss depends on the same order.
        case Kind::Boss: return m_options.level >= kBossChallenges.front().minLevel;
        }
        return false;
    }

    // Returns the player to the start screen, so rounds can follow one another. The fight must be
    // of an open kind.
    Round Play(Kind kind, int groups, int soldierLevel)
    {
        SetUp(groups, soldierLevel);
        const Clock& clock = m_player.GetEngine().clock;
        // Time and coins are noted after SetUp, so the preparations do not count, while the way
        // into the fight and the collecting of the coins do. The time is the game's clock, not
        // real time.
        const double start = clock.Time();
        const int coins = m_save.GetUserData().coin;
        Enter(kind);
        // As if the wheel had landed on coins; its kept bonuses reach the later stages of a trial.
        m_battle.GetLevelData().jinBiSpin = m_options.coinSpin;
        m_player.Tap("StartWar");
        FightToTheEnd(m_player);

        // Read before the result screen is left. The result also decides which screen to wait for.
        Round round{.won = m_battle.GetLevelData().myUnitNum > 0,
                    .enemiesLeft = m_battle.GetLevelData().enemyUnitNum};
        m_player.Until(round.won ? "UI/ShengLi" : "UI/ShiBai");
        m_player.Tap("next");
        m_player.Wait(kCollectSeconds);
        // A balance of 9000 before the fight and 9450 now makes 450 coins, which is why the coins
        // need time to arrive first.
        round.coins = m_save.GetUserData().coin - coins;
        round.seconds = clock.Time() - start;
        m_player.Home();
        return round;
    }

private:
    void SetUp(int groups, int soldierLevel)
    {
        const int level = m_options.level;
        // A won campaign fight moves the level on, so it is put back for each round.
        m_player.Set("level", std::to_string(level));
        // The highest trial that the level opens.
        m_player.Set("TrialLevel", std::to_string(std::max((level - 21) / 5, 1)));
        m_player.Set("rankScore", std::to_string(level * 10));
        for (int boss = 1; boss <= std::ssize(kBossChallenges); ++boss)
            m_player.Set(fmt::format("boss{}Count", boss), "3");

        SoldierDatas army;
        // The -1 stands for no slot yet; DrawUp places the groups, and their slots are read when
        // they go into the save below.
        for (int group = 0; group < groups; ++group)
            army.push_back(MakeSoldierData(kTypes[group % kTypes.size()], soldierLevel, -1));
        Engine& engine = m_player.GetEngine();
        // The same seed before drawing up gives the same army the same places in each round.
        engine.random = Random(m_options.seed);
        DrawUp(army, engine.services.Resolve<IGameDataService>(), engine.random);
        m_save.ClearMySoldierData();
        for (const SoldierDataPtr& group : army)
            m_save.AddMySoldierData(group->type, group->level, group->slot);
        // Follows the last group, so that the save takes up the whole new army.
        m_save.UpdateSoldierDicAndSave();
        m_save.SetDoubleCoinRemain(m_options.doubleCoin ? kCardBattles : 0);
        // Seeded again because drawing up may have used the dice; the fight then starts from the
        // same point whatever the army's size.
        engine.random = Random(m_options.seed);
    }

    // Each way in ends at the wheel's screen of its kind, where Play goes on with StartWar.
    void Enter(Kind kind)
    {
        switch (kind) {
        case Kind::Campaign:
            m_player.Tap("startBattle");
            m_player.Until("Battle");
            m_player.Tap("startBattle");
            m_player.Until("PVESpin");
            break;
        case Kind::Trial:
            m_player.Tap("trialStartBattle");
            m_player.Until("TrialBattle");
            m_player.Tap("startBattle");
            m_player.Until("TrialSpin");
            break;
        case Kind::Arena:
            LogIn();
            m_player.Tap("match");
            m_player.Until("PVPSpin");
            break;
        case Kind::Boss:
            m_player.Tap("boss");
            m_player.Tap(fmt::format("boss{}Button", OpenBoss()));
            m_player.Until("BossSpin");
            break;
        }
    }

    // The arena wants an account; the first visit makes one.
    void LogIn()
    {
        // Later visits find the account and leave at once. After the first, Home goes back to the
        // start screen, from where Enter taps match again.
        if (m_player.Get("bindAccount") == "True")
            return;
        m_player.Tap("match");
        m_player.Tap("googleLogin");
        m_player.Tap("loginConfirm");
        m_player.Home();
    }

    /// The strongest boss that the level has opened, counting from 1.
    int OpenBoss() const
    {
        // With the table in rising order the count is also the number of the last opened boss: two
        // opened give boss2Button. IsOpen has to hold first, or the count is 0 and there is no
        // such boss.
        const auto opened = std::ranges::count_if(
            kBossChallenges, [&](const BossChallenge& boss) { return boss.minLevel <= m_options.level; });
        return static_cast<int>(opened);
    }

    // A copy, so the caller's options need not outlive the player.
    const Options m_options;
    // Declared before the player, which keeps its data there: the folder exists when the player is
    // built and is removed after the player is gone.
    TempDir m_dataDir;
    Player m_player;
    IUserDataService& m_save;
    ILevelService& m_battle;
};

std::string Shown(const Round& round)
{
    return fmt::format("{:>6} in {:>4.0f} s, {:>5.0f} a minute", round.coins, round.seconds,
                       round.CoinsAMinute());
}

/// The three rounds of one kind of fight, and the army that won.
struct Priced {
    Round won;
    Round lost;
    Round thrown;
    int groups = 1;
    int soldierLevel = 1;
};

// The least army that wins; one group fewer loses narrowly; a single group throws the fight. Where no army of
// that level wins, or a single group does, the groups are a level stronger or weaker.
Priced Price(EconomyPlayer& player, Kind kind, int soldierLevel)
{
    Priced priced{.soldierLevel = soldierLevel};
    // If one and two groups of level 5 lose and three win, the first round is the thrown one, the
    // second the narrow defeat and the third the victory. If two already win, the single group
    // serves as both defeats. The number of tries is bounded, so the result may hold no victory.
    for (int tries = 0; tries < kMaxSoldierLevel && !priced.won.won; ++tries) {
        // Fills both defeats, in case the next larger army wins at once.
        priced.thrown = priced.lost = player.Play(kind, 1, priced.soldierLevel);
        if (priced.thrown.won) {
            // Where a single group of the least level wins, nothing loses.
            if (priced.soldierLevel == 1) {
                priced.won = priced.thrown;
                // Empty rounds, whose coins and pay a minute are 0.
                priced.lost = priced.thrown = Round{};
                break;
            }
            --priced.soldierLevel;
            continue;
        }
        for (priced.groups = 2; priced.groups <= kBoardSlotCount; ++priced.groups) {
            const Round round = player.Play(kind, priced.groups, priced.soldierLevel);
            if (round.won) {
                priced.won = round;
                break;
            }
            // Overwritten by each larger army that loses, so at the victory it holds the army one
            // group smaller.
            priced.lost = round;
        }
        // Even a full board lost, so the next try starts over with a single group one level
        // higher, up to the highest level.
        if (!priced.won.won && priced.soldierLevel < kMaxSoldierLevel)
            ++priced.soldierLevel;
    }
    return priced;
}

void PlayEconomy(const Options& options)
{
    Log::SetLevel(Log::Level::Error);
    EconomyPlayer player(options);
    fmt::print("level {}{}{}: coins of a fight and its round from the start screen\n", options.level,
               options.doubleCoin ? ", with a double-coin card" : "",
               options.coinSpin > 1 ? fmt::format(", kills paid {} times by the wheel", options.coinSpin)
                                    : "");
    std::string pairs = fmt::format("level={} double_coin={} coin_spin={}", options.level,
                                    options.doubleCoin ? 1 : 0, options.coinSpin);
    // Stays true only while each open kind has a victory that pays more than both defeats, in
    // coins and by the minute. Kinds that are not open are passed over and do not count against
    // it.
    bool victoryPaysMost = true;
    for (const auto& [kind, name] : kKinds) {
        if (!player.IsOpen(kind)) {
            fmt::print("{:<8}  not open at this level\n", name);
            continue;
        }
        const auto [won, lost, thrown, groups, soldierLevel] = Price(player, kind, options.soldierLevel);
        fmt::print("{:<8}  won by {:>2} groups of level {}: {}  |  lost narrowly {}, {} enemies left  |  "
                   "thrown {}\n",
                   name, groups, soldierLevel, Shown(won), Shown(lost), lost.enemiesLeft, Shown(thrown));
        // The numbered fields let one name serve six keys, such as trial_won and
        // trial_lost_a_minute.
        pairs += fmt::format(" {0}_won={1} {0}_won_a_minute={2:.0f} {0}_lost={3} {0}_lost_a_minute={4:.0f}"
                             " {0}_thrown={5} {0}_thrown_a_minute={6:.0f}",
                             name, won.coins, won.CoinsAMinute(), lost.coins, lost.CoinsAMinute(),
                             thrown.coins, thrown.CoinsAMinute());
        victoryPaysMost = victoryPaysMost && won.won && won.coins > lost.coins && won.coins > thrown.coins &&
                          won.CoinsAMinute() > lost.CoinsAMinute() &&
                          won.CoinsAMinute() > thrown.CoinsAMinute();
    }
    fmt::print("{} victory_pays_most={}\n", pairs, victoryPaysMost ? 1 : 0);
}

void Declare(CLI::App& command)
{
    // Shared with the callback, because the parser writes the values after this function has
    // returned.
    const auto options = std::make_shared<Options>();
    command.add_option("--level", options->level, "The campaign level; the trial is the highest it opens")
        ->type_name("LEVEL")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--soldier-level", options->soldierLevel, "The level of the armies' groups to begin with")
        ->type_name("LEVEL")
        ->check(CLI::Range(1, kMaxSoldierLevel));
    command.add_option("--seed", options->seed, "For the game's dice")->type_name("N");
    command.add_flag("--double-coin", options->doubleCoin, "Fight every fight with a double-coin card");
    command.add_option("--coin-spin", options->coinSpin, "The wheel's multiplier of the kill coins")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command.callback([options] { PlayEconomy(*options); });
}

const Measurement kEconomy("economy",
                           "What each kind of fight pays a minute when it is won, lost narrowly and thrown",
                           Declare);

} // namespace
} // namespace fc
