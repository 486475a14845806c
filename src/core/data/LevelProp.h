#pragma once

namespace fc {

/// The economy of a level. The defaults stand when there is no level table.
struct LevelProp {
    int killCoin = 1;
    int winCoin = 100;
    int loseCoin = 50;
    int winGem = 1;
    int strength1000 = 5;    ///< percent of enemy health gained with each level beyond 800
    int chouBingCoin = 1500; ///< the current recruit price, written by the screens that charge it
    int winRankScore = 0;    ///< written at the end of a fight against another player
    int loseRankScore = 0;   ///< likewise; negative
};

} // namespace fc
