#pragma once

namespace fc {

/// The wheel's bonuses and the level's strength, applied to every unit when a fight starts. The defaults
/// change nothing.
struct BattleModifiers {
    /// Share of extra hit points for the player's units.
    float myHPAdd = 0.0f;
    /// Share of extra damage that enemies take.
    float myAttackAdd = 0.0f;
    /// Share of their hit points that enemies lose.
    float enemyHPReduce = 0.0f;
    /// Share of extra hit points for enemies.
    float levelHpAdd = 0.0f;
    /// Share of extra damage that the player's units take.
    float levelAttackAdd = 0.0f;
    /// Share of extra run speed for the player's units.
    float yiDongJiaSuAdd = 0.0f;
    /// Factor on the player's attack intervals.
    float gongJiJiaSuAdd = 1.0f;
    /// Share of extra hit points for the player's cavalry.
    float qiBingHuJiaAdd = 0.0f;
    /// Factor on the player's skill cooldowns.
    float jiNengTiSuAdd = 1.0f;
    /// Factor on the damage that the player's units take and on enemies' hit points.
    float failHelp = 1.0f;
};

} // namespace fc
