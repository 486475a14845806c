/*
 * Each draw passes one of the header's pools to the caller's generator, so no state is kept here.
 */
#include "core/data/SoldierTypeGenerator.h"

#include "engine/base/Random.h"

namespace fc::SoldierTypeGenerator {

SoldierType RandomSoldier(Random& random)
{
    return random.Pick(soldiers);
}

SoldierType RandomElite(Random& random)
{
    return random.Pick(elites);
}

SoldierType RandomHero(Random& random)
{
    return random.Pick(heros);
}

} // namespace fc::SoldierTypeGenerator
