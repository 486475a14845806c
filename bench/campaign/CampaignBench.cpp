/*
 * Plays the campaign with a simulated player and reports how hard it was. With one seed,
 * PlayCampaign fights level after level, collects the fights in a Tally and closes with a line of
 * key=value pairs. With several, PlayManySeeds starts a child process of the same command for each
 * seed, takes the last line of its output as its figures and prints their spread. That line must
 * therefore stay the last one printed, and in one piece.
 */
#include "../Measurement.h"
#include "Challenges.h"
#include "PlainPlayer.h"
#include "Spread.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "support/ChildProcess.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

namespace fc {
namespace {

constexpr int kLevelsPerRow = 10;
/// Campaign defeats in a row after which a player gives up. One who watches no video goes on earning in the
/// trial and the arena meanwhile, and so goes on longer.
constexpr int kDefeatsToGiveUp = 40;
// Used with --no-video alone; an idle player gives up after the shorter streak.
constexpr int kDefeatsToGiveUpEarningElsewhere = 200;
// Fights at levels up to and including this one are left out of the later percentage, so level 11
// is the first that counts.
constexpr int kFirstCountedDefeats = 10;

/// Levels by which the balance counts the fights it took to win them.
constexpr std::array kCountedLevels{30, 100, 270};

struct Options {
    std::uint64_t seed = 1;
    int seeds = 1;
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    std::string runsFolder;
    int lastLevel = 270;
    bool idle = false;
    bool noVideo = false;
    bool challenges = false;
    bool everyFight = false;

    // Idle is asked first, though the command line does not accept both flags together.
    PlainPlayer::Habit Habit() const
    {
        if (idle)
            return PlainPlayer::Habit::Idle;
        return noVideo ? PlainPlayer::Habit::NoVideo : PlainPlayer::Habit::Plain;
    }
};

/// Defeats and streaks are of the campaign; fights of every kind count towards the pace.
struct Tally {
    int fights = 0;
    int defeats = 0;
    int laterFights = 0;
    int laterDefeats = 0;
    int losingStreak = 0;
    int longestLosingStreak = 0;
    int sinceVictory = 0;
    int longestBetweenVictories = 0;
    int sideFights = 0;
    double longestFight = 0;
    Samples seconds;
    std::map<int, int> fightsToWin;
    std::map<int, int> lostAt;

    void Add(const PlainPlayer::Fight& fight)
    {
        ++fights;
        longestFight = std::max(longestFight, fight.seconds);
        seconds.Add(fight.seconds);
        // A side fight counts towards the pace and the stretch without a victory, even when it is
        // won, but neither breaks nor lengthens a losing streak.
        if (fight.kind != PlainPlayer::Kind::Campaign) {
            ++sideFights;
            ++sinceVictory;
            return;
        }

        defeats += !fight.won;
        if (!fight.won)
            ++lostAt[fight.level];
        if (fight.level > kFirstCountedDefeats) {
            ++laterFights;
            laterDefeats += !fight.won;
        }
        // Defeat, two side fights, defeat, victory: the losing streak reaches 2 and the stretch
        // between victories 4, then the victory sets both to 0. The maxima are taken after the
        // update, so they keep the 2 and the 4.
        losingStreak = fight.won ? 0 : losingStreak + 1;
        longestLosingStreak = std::max(longestLosingStreak, losingStreak);
        sinceVictory = fight.won ? 0 : sinceVictory + 1;
        longestBetweenVictories = std::max(longestBetweenVictories, sinceVictory);
        if (fight.won && std::ranges::find(kCountedLevels, fight.level) != kCountedLevels.end())
            fightsToWin[fight.level] = fights;
    }

    std::string Figures() const
    {
        // The divisor is at least 1, so a run that ends by level 10 shows 0 percent. Otherwise 30
        // defeats in 200 later fights give 15.0.
        std::string pairs = fmt::format(
            "fights={} defeats={} lost_after_{}_pct={:.1f} longest_losing_streak={} "
            "longest_between_victories={} side_fights={} median_fight_s={:.1f} longest_fight_s={:.1f}",
            fights, defeats, kFirstCountedDefeats, 100.0 * laterDefeats / std::max(laterFights, 1),
            longestLosingStreak, longestBetweenVictories, sideFights, seconds.Median(), longestFight);
        // Levels that were not won, or not lost at, have no pair, so the keys differ from run to
        // run.
        for (const auto& [level, fightCount] : fightsToWin)
            pairs += fmt::format(" fights_to_{}={}", level, fightCount);
        for (const auto& [level, lost] : lostAt)
            pairs += fmt::format(" {}={}", LostAtKey(level), lost);
        return pairs;
    }
};

const char* NameOf(PlainPlayer::Kind kind)
{
    switch (kind) {
    case PlainPlayer::Kind::Campaign: return "campaign";
    case PlainPlayer::Kind::Trial: return "trial";
    case PlainPlayer::Kind::Arena: return "arena";
    }
    return "";
}

void PrintFight(const PlainPlayer::Fight& fight)
{
    fmt::print("# {} {} {} {:.0f} s, {} of {} enemies left, paid {} in {:.0f} s:", fight.level,
               NameOf(fight.kind), fight.won ? "won" : "lost", fight.seconds, fight.enemiesLeft,
               fight.enemies, fight.coins, fight.roundSeconds);
    // The qualified name reaches past the NameOf above, which names kinds of fight, to the one for
    // soldier types.
    for (const SoldierDataPtr& group : fight.army)
        fmt::print(" {}/{}", fc::NameOf(group->type), group->level);
    fmt::print("\n");
}

void PlayCampaign(const Options& options)
{
    Log::SetLevel(Log::Level::Error);
    // Optional so that the player can be destroyed in the middle of the function, before the
    // challenges build a game of their own.
    std::optional<PlainPlayer> player(std::in_place, options.seed, options.Habit());
    std::map<int, SoldierDatas> armyAtLevel;
    Tally tally;
    int level = 1;

    fmt::print("level  fights  defeats  recruits  soldiers  enemies\n");
    const int giveUp = options.noVideo ? kDefeatsToGiveUpEarningElsewhere : kDefeatsToGiveUp;
    // Ends when the save has moved past the last level or the campaign streak reaches the limit.
    // Side fights leave the streak alone, so earning elsewhere does not put off giving up.
    while (player->GetUserData().level <= options.lastLevel && tally.losingStreak < giveUp) {
        const PlainPlayer::Fight fight = player->PlayLevel();
        tally.Add(fight);
        level = fight.level;
        // A retry overwrites the entry, so the army kept is that of the last attempt at the level,
        // which is the winning one if the level was won.
        armyAtLevel[level] = fight.army;
        if (options.everyFight)
            PrintFight(fight);
        // Rows appear for victories at levels 10, 20, 30 and so on, with running totals up to that
        // fight.
        if (fight.won && level % kLevelsPerRow == 0)
            fmt::print("{:>5}  {:>6}  {:>7}  {:>8}  {:>8}  {:>7}\n", level, tally.fights, tally.defeats,
                       player->GetUserData().chouBingCount.Get(), fight.soldiers, fight.enemies);
        if (!fight.won) {
            for (const PlainPlayer::Fight& elsewhere : player->EarnElsewhere()) {
                tally.Add(elsewhere);
                if (options.everyFight)
                    PrintFight(elsewhere);
            }
        }
        // Output to a pipe or a file is buffered in blocks, so without this the progress would
        // show late.
        std::fflush(stdout);
    }

    // The save holds the level to be played next, so the last one won is one less, and 0 if none
    // was. This and the gems are read before the player is destroyed.
    level = player->GetUserData().level - 1;
    const int gemsSpent = player->GetGemsSpent();
    // A process has room for one game at a time.
    player.reset();
    std::string challengePairs;
    if (options.challenges)
        for (const auto& [name, firstWin] : PrintChallenges(armyAtLevel))
            challengePairs += fmt::format(" {}_won_at={}", name, firstWin);
    fmt::print("level={} {} gems_spent={}{}\n", level, tally.Figures(), gemsSpent, challengePairs);
}

// Leaves out --seeds, --jobs and --runs, so the child plays its one seed itself and starts no
// children. An option that changes how a campaign is played has to be added here, or runs of
// several seeds will ignore it.
std::vector<std::string> ArgumentsOfOne(const Options& options, std::uint64_t seed)
{
    std::vector<std::string> arguments{"campaign", "--seed", std::to_string(seed), "--to",
                                       std::to_string(options.lastLevel)};
    const std::array flags{std::pair{options.idle, "--idle"}, std::pair{options.noVideo, "--no-video"},
                           std::pair{options.challenges, "--challenges"},
                           std::pair{options.everyFight, "--every-fight"}};
    for (const auto& [isSet, flag] : flags)
        if (isSet)
            arguments.emplace_back(flag);
    return arguments;
}

// Trailing line breaks are skipped and text without a line gives an empty string. For "a\nb\n" the
// last character is at 2 and the break before it at 1, so one character from 2 on is taken.
// Without an earlier break, start is npos and start + 1 wraps round to 0, so the length is still
// right.
std::string LastLine(const std::string& text)
{
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos)
        return {};
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start + 1));
}

// Each seed is played by a bench of its own, since a process has room for one game at a time.
void PlayManySeeds(const Options& options)
{
    std::vector<std::uint64_t> seeds(options.seeds);
    // Seed 5 with a count of 3 gives 5, 6 and 7.
    std::iota(seeds.begin(), seeds.end(), options.seed);
    std::vector<std::string> outputs(seeds.size());
    std::atomic<std::size_t> next = 0;
    {
        // The block ends by joining the threads, so the outputs are complete before they are read
        // below.
        std::vector<std::jthread> workers;
        for (int job = 0; job < std::min(options.jobs, options.seeds); ++job)
            workers.emplace_back([&] {
                // The atomic counter hands each index to one worker, and a worker writes to that
                // element alone, so the outputs need no lock.
                for (std::size_t index = next++; index < seeds.size(); index = next++) {
                    ChildProcess run("bench", ArgumentsOfOne(options, seeds[index]));
                    // Read to the end before waiting, since a child whose pipe is full would block
                    // and not exit.
                    outputs[index] = run.ReadAll();
                    if (run.Wait() != 0)
                        outputs[index].clear();
                }
            });
    }

    std::map<std::uint64_t, Figures> runBySeed;
    for (std::size_t index = 0; index < seeds.size(); ++index) {
        if (outputs[index].empty())
            throw std::runtime_error(fmt::format("the run of seed {} failed", seeds[index]));
        if (!options.runsFolder.empty())
            std::ofstream(std::filesystem::path(options.runsFolder) / fmt::format("seed{}.txt", seeds[index]))
                << outputs[index];
        runBySeed[seeds[index]] = ReadFigures(LastLine(outputs[index]));
    }
    fmt::print("seeds {} to {}\n", seeds.front(), seeds.back());
    PrintSpread(runBySeed, options.noVideo ? AimsOf::NoVideoPlayer : AimsOf::VideoPlayer, options.lastLevel);
}

void Declare(CLI::App& command)
{
    // The parser fills these fields after this function has returned, so the callback keeps a
    // share in them.
    const auto options = std::make_shared<Options>();
    command.add_option("--seed", options->seed, "For the game's dice; the first of several")->type_name("N");
    command
        .add_option(
            "--seeds", options->seeds,
            "Play this many seeds from --seed on, at once, and print how each aim of the balance spreads")
        ->type_name("COUNT")
        ->check(CLI::PositiveNumber);
    command.add_option("--jobs", options->jobs, "How many seeds to play at once")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--runs", options->runsFolder,
                    "With --seeds, write each seed's output there, for the chart")
        ->type_name("FOLDER")
        ->check(CLI::ExistingDirectory);
    command.add_option("--to", options->lastLevel, "The last level to win")
        ->type_name("LEVEL")
        ->check(CLI::PositiveNumber);
    CLI::Option* idle = command.add_flag("--idle", options->idle,
                                         "Fight every level with the starting army, and watch no video");
    command.add_flag("--no-video", options->noVideo, "Play as ever, but watch no video")->excludes(idle);
    command.add_flag("--challenges", options->challenges,
                     "Then try the first trial and opponent, and the bosses");
    command.add_flag("--every-fight", options->everyFight, "Print each fight and the army that fought it");
    // A count of 1 plays in this process, which is also the path that the children take.
    command.callback([options] { options->seeds > 1 ? PlayManySeeds(*options) : PlayCampaign(*options); });
}

const Measurement kCampaign("campaign", "A plain player who never buys plays the campaign", Declare);

} // namespace
} // namespace fc
