#pragma once

#include "home/chests/ChestContents.h"

#include <vector>

namespace fc {

class Assets;

/// What a milestone pays.
enum class LevelAwardType {
    BoxIron,
    BoxGold,
    Gold,
    Gem,
};

/// The balance of the campaign's milestones and chests, as `Level/rewards.xml` gives it.
struct LevelRewards {
    static LevelRewards Load(const Assets& assets);

    /// Milestones count from 0, and go round the list.
    LevelAwardType AwardOf(int milestone) const;

    std::vector<LevelAwardType> levelAwards;
    AmountRange rewardGold;
    AmountRange rewardGem;
    ChestContents ironBox;
    ChestContents goldBox;
    int boxOpenTime = 0;  ///< seconds between two free gold chests
    int adRemoveTime = 0; ///< seconds that a video takes off the wait
    int openNeedCoin = 0; ///< the price of not waiting
};

} // namespace fc
