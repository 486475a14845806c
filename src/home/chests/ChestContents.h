#pragma once

#include "core/save/OwedTicket.h"

namespace fc {

class Random;

/// Whole numbers, with both ends included.
struct AmountRange {
    int Roll(Random& random) const;

    int least = 0;
    int most = 0;
};

/// What a kind of chest may hold: coins, gems, a soldier or perhaps a card, each as likely as the next.
struct ChestContents {
    Goods Roll(Random& random) const;

    AmountRange coin;
    AmountRange gem;
    AmountRange soldierLevel;
    SoldierType (*drawSoldier)(Random&) = nullptr;
    bool mayHoldCard = false;
};

} // namespace fc
