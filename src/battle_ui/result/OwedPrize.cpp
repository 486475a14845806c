/*
 * Turns a finished fight into tickets for what it has earned and saves them. A campaign victory
 * returns with empty tickets before anything is owed.
 */
#include "battle_ui/result/OwedPrize.h"

#include "core/data/SoldierTypeGenerator.h"
#include "core/messages/GameStateMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/ServiceContainer.h"

namespace fc {

OwedPrize OwedPrize::For(const GotoGameStateMessage& result, const ServiceContainer& services, Random& random)
{
    if (result.win && result.battleOverType == BattleType::PVE)
        return {};

    IUserDataService& save = services.Resolve<IUserDataService>();
    const int rankScore =
        RankScoreOf(result.battleOverType, result.win, services.Resolve<IGameDataService>().GetLevelProp());
    OwedPrize prize;
    prize.purse = save.Owe({.coin = result.coin, .gem = result.gem, .rankScore = rankScore});
    // The hero is drawn now rather than when the chest opens, and is owed on a ticket of its own,
    // apart from the coins.
    if (result.bossWinLevelBox == LevelBoxType::HeroBox) {
        const SoldierType hero = SoldierTypeGenerator::RandomHero(random);
        prize.heroChest = save.Owe({.soldiers = {MakeSoldierData(hero, result.bossWinHeroLevel)}});
    }
    // Comes after both calls of Owe, so that one save covers both tickets.
    save.Save(true);
    return prize;
}

int RankScoreOf(BattleType type, bool won, const LevelProp& economy)
{
    if (type != BattleType::PVP)
        return 0;
    return won ? economy.winRankScore : economy.loseRankScore;
}

} // namespace fc
