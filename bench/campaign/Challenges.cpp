/*
 * Finds out from which campaign level on a player's army could win the side challenges.
 * AllChallenges lists them with their unlocking level and a function that fights them, and
 * PrintChallenges sets the recorded armies against each in turn on one shared StagedBattle. The
 * army goes into the save before a challenge starts, and the fighting functions rely on finding it
 * there.
 */
#include "Challenges.h"

#include "../StagedBattle.h"
#include "Formation.h"

#include "battle/level/BossChallenge.h"
#include "devtools/seeder/OpponentSeeder.h"
#include "home/start/StartupViewModel.h"
#include "support/FakePlatform.h"

#include <fmt/core.h>

namespace fc {
namespace {

struct Challenge {
    std::string name;
    int unlockLevel;
    std::function<bool(StagedBattle&)> isWon;
};

bool WinsFirstTrial(StagedBattle& stage)
{
    // Fights on until a battle is lost or the save's trial level moves past 1, and that level
    // decides the result, since one won battle need not finish the trial.
    stage.battle.StartTrialLevel(1);
    do
        stage.battle.StartTrialBattle();
    while (stage.FightOut() && stage.save.GetTrialLevel() == 1);
    return stage.save.GetTrialLevel() > 1;
}

bool BeatsFirstOpponent(StagedBattle& stage)
{
    // Starts the battle directly, because StagedBattle::Start would replace the army already in
    // the save.
    stage.battle.StartPVP(OpponentSeeder::OnBoard(OpponentSeeder::ShippedArmies(stage.engine.assets)(1)));
    stage.battle.StartPVPBattle();
    return stage.FightOut();
}

bool BeatsBoss(const BossChallenge& boss, StagedBattle& stage)
{
    stage.battle.StartBossLevel(boss.type, kMaxSoldierLevel, boss.baseCoin, boss.hpAdd, boss.winHeroLevel);
    stage.battle.StartBossBattle();
    return stage.FightOut();
}

std::vector<Challenge> AllChallenges()
{
    std::vector<Challenge> challenges{{"trial", StartupViewModel::kFirstTrialGate + 1, WinsFirstTrial},
                                      {"opponent", kArenaLevel, BeatsFirstOpponent}};
    // Names follow the order of the table from boss1 on; the bound function carries its boss with
    // it.
    for (int number = 1; const BossChallenge& boss : kBossChallenges)
        challenges.push_back(
            {fmt::format("boss{}", number++), boss.minLevel, std::bind_front(BeatsBoss, boss)});
    return challenges;
}

} // namespace

// Needs at least one recorded army, because the earliest is fought whatever its level.
std::vector<std::pair<std::string, int>> PrintChallenges(const std::map<int, SoldierDatas>& armyAtLevel)
{
    std::vector<std::pair<std::string, int>> firstWins;
    StagedBattle stage;
    // StagedBattle does not register this service itself.
    stage.engine.services.Register<IThirdPartSDKService>(std::make_unique<FakePlatform>());
    for (const Challenge& challenge : AllChallenges()) {
        const auto wins = [&](const auto& levelAndArmy) {
            stage.save.GetMySoldierData() = CopyOf(levelAndArmy.second);
            return challenge.isWon(stage);
        };
        // The search begins at the first recorded level not below the unlocking one and stops at
        // the first victory. If the campaign ended earlier, nothing is fought here and the
        // challenge shows as not won.
        const auto first =
            std::find_if(armyAtLevel.lower_bound(challenge.unlockLevel), armyAtLevel.end(), wins);
        fmt::print("{:<8}  opens at level {:>3}  first army {}  {}\n", challenge.name, challenge.unlockLevel,
                   wins(*armyAtLevel.begin()) ? "wins " : "loses",
                   first == armyAtLevel.end() ? "not won" : fmt::format("won at level {}", first->first));
        if (first != armyAtLevel.end())
            firstWins.emplace_back(challenge.name, first->first);
    }
    return firstWins;
}

} // namespace fc
