#pragma once

#include "core/save/OwedTicket.h"
#include "core/types/BattleTypes.h"

namespace fc {

class Random;
class ServiceContainer;
struct GotoGameStateMessage;
struct LevelProp;

/// A fight's prize between the fight's end and its collection. The trial level or the boss ticket is in the
/// save by then, so the prize has to be as well.
struct OwedPrize {
    /// Nothing is owed for a campaign victory: its level is only passed on collection, and until then can be
    /// won again.
    static OwedPrize For(const GotoGameStateMessage& result, const ServiceContainer& services, Random& random);

    /// The coins, gems and rank score.
    OwedTicket purse;
    OwedTicket heroChest;
};

/// The change of the rank score, which only a fight against another player has.
int RankScoreOf(BattleType type, bool won, const LevelProp& economy);

} // namespace fc
