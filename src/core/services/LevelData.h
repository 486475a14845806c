#pragma once

#include "engine/mvvm/Property.h"

namespace fc {

/// The battle in hand, for screens to observe. One record serves the whole run: the battle loop writes the
/// counts, and the wheel writes the bonuses that the next fight applies.
struct LevelData {
    Property<int> myUnitMaxNum; ///< when the fight started
    Property<int> enemyUnitMaxNum;
    Property<int> myUnitNum;    ///< alive now
    Property<int> enemyUnitNum; ///< without those that wait on the next trial stage

    Property<int> jinBiSpin;           ///< multiplies the coins of a kill
    Property<int> zuanShiSpin;         ///< multiplies the gems of a victory
    Property<int> tianShenHuYouSpin;   ///< percent of extra hit points
    Property<int> tianShenZuZhouSpin;  ///< percent of hit points taken from the enemy
    Property<int> shiQiGaoZhangSpin;   ///< percent of extra damage
    Property<int> tianJiangQiBingSpin; ///< temporary heroes that the wheel dropped onto the board
    Property<int> zhaoMuQiSpin;        ///< heroes that the wheel recruited
    Property<int> yiDongJiaSuSpin;     ///< percent of extra running speed
    Property<int> gongJiJiaSu;         ///< percent of extra attack speed
    Property<int> qiBingHuJia;         ///< percent of extra hit points for cavalry
    Property<int> jiNengTiSu;          ///< percent by which skills come sooner

    Property<bool> doubleCoin; ///< a double-coin card is active
};

} // namespace fc
