/*
 * Rolls what a chest holds: first the kind of prize, then its amount or soldier.
 */
#include "home/chests/ChestContents.h"

#include "engine/base/Random.h"

namespace fc {

int AmountRange::Roll(Random& random) const
{
    // `Range` leaves out its upper end, hence the 1: from 2 to 4 it is asked for 2 to 5.
    return random.Range(least, most + 1);
}

Goods ChestContents::Roll(Random& random) const
{
    // Without a card the roll stops at 2, so the default case is reached only when `mayHoldCard`
    // is set.
    switch (random.Range(0, mayHoldCard ? 4 : 3)) {
    case 0: return {.coin = coin.Roll(random)};
    case 1: return {.gem = gem.Roll(random)};
    case 2: {
        const SoldierType type = drawSoldier(random);
        return {.soldiers = {MakeSoldierData(type, soldierLevel.Roll(random))}};
    }
    default: return {.doubleCoinCards = 1};
    }
}

} // namespace fc
