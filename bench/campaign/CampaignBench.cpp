#include "../Measurement.h"
#include "Challenges.h"
#include "PlainPlayer.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace fc {
namespace {

constexpr int kLevelsPerRow = 10;
constexpr int kDefeatsToGiveUp = 40;

struct Options {
    std::uint64_t seed = 1;
    int lastLevel = 270;
    bool idle = false;
    bool challenges = false;
    bool everyFight = false;
};

struct Tally {
    int fights = 0;
    int defeats = 0;
    int losingStreak = 0;
    int longestLosingStreak = 0;
    double longestFight = 0;
    Samples seconds;

    void Add(const PlainPlayer::Fight& fight)
    {
        ++fights;
        defeats += !fight.won;
        losingStreak = fight.won ? 0 : losingStreak + 1;
        longestLosingStreak = std::max(longestLosingStreak, losingStreak);
        longestFight = std::max(longestFight, fight.seconds);
        seconds.Add(fight.seconds);
    }
};

void PrintFight(const PlainPlayer::Fight& fight)
{
    fmt::print("# {} {} {:.0f} s:", fight.level, fight.won ? "won" : "lost", fight.seconds);
    for (const SoldierDataPtr& group : fight.army)
        fmt::print(" {}/{}", NameOf(group->type), group->level);
    fmt::print("\n");
}

void PlayCampaign(const Options& options)
{
    Log::SetLevel(Log::Level::Error);
    std::optional<PlainPlayer> player(std::in_place, options.seed, options.idle);
    std::map<int, SoldierDatas> armyAtLevel;
    Tally tally;
    int level = 1;

    fmt::print("level  fights  defeats  recruits  soldiers  enemies\n");
    while (player->GetUserData().level <= options.lastLevel && tally.losingStreak < kDefeatsToGiveUp) {
        const PlainPlayer::Fight fight = player->PlayLevel();
        tally.Add(fight);
        level = fight.level;
        armyAtLevel[level] = fight.army;
        if (options.everyFight)
            PrintFight(fight);
        if (fight.won && level % kLevelsPerRow == 0)
            fmt::print("{:>5}  {:>6}  {:>7}  {:>8}  {:>8}  {:>7}\n", level, tally.fights, tally.defeats,
                       player->GetUserData().chouBingCount.Get(), fight.soldiers, fight.enemies);
        std::fflush(stdout);
    }

    // A process has room for one game at a time.
    player.reset();
    if (options.challenges)
        PrintChallenges(armyAtLevel);
    fmt::print("level={} fights={} defeats={} longest_losing_streak={} median_fight_s={:.1f} "
               "longest_fight_s={:.1f}\n",
               level, tally.fights, tally.defeats, tally.longestLosingStreak, tally.seconds.Median(),
               tally.longestFight);
}

void Declare(CLI::App& command)
{
    const auto options = std::make_shared<Options>();
    command.add_option("--seed", options->seed, "For the game's dice")->type_name("N");
    command.add_option("--to", options->lastLevel, "The last level to win")
        ->type_name("LEVEL")
        ->check(CLI::PositiveNumber);
    command.add_flag("--idle", options->idle, "Fight every level with the starting army, and watch no video");
    command.add_flag("--challenges", options->challenges,
                     "Then try the first trial and opponent, and the bosses");
    command.add_flag("--every-fight", options->everyFight, "Print each fight and the army that fought it");
    command.callback([options] { PlayCampaign(*options); });
}

const Measurement kCampaign("campaign", "A plain player who never buys plays the campaign", Declare);

} // namespace
} // namespace fc
