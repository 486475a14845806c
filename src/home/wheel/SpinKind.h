#pragma once

#include "core/services/LevelData.h"

#include <array>
#include <limits>
#include <string>
#include <string_view>

namespace fc {

enum class SpinItemType {
    JinBi,           ///< multiplies the coins of a kill
    ZuanShi,         ///< multiplies the gems of a victory; on no wheel
    TianShenHuYou,   ///< blessing: more hit points
    TianShenZuZhou,  ///< curse: fewer for the enemy
    ShiQiGaoZhang,   ///< morale: more damage
    TianJiangQiBing, ///< a guest hero for one fight
    ZhaoMuQi,        ///< a hero for good
    YiDongJiaSu,     ///< faster running
    GongJiJiaSu,     ///< faster attacks
    QiBingHuJia,     ///< more hit points for cavalry
    JiNengTiSu,      ///< skills come sooner
};

/// What the wheel and the strip know about one `SpinItemType`.
struct SpinKind {
    enum class Measure { Multiplier, Percent, Heroes };

    static const SpinKind& Of(SpinItemType type);

    /// The bonus before anything is won.
    int Base() const { return measure == Measure::Multiplier ? 1 : 0; }

    /// An amount of the bonus as the player reads it: "12%", "x2".
    std::string Label(int amount) const;

    SpinItemType type;
    Property<int> LevelData::*bonus;
    Measure measure;
    std::string_view nameKey;
    std::string_view tipKey;
    int cap = std::numeric_limits<int>::max();
};

constexpr std::size_t kSpinKindCount = 11;

/// In the order of `SpinItemType`.
extern const std::array<SpinKind, kSpinKindCount> kSpinKinds;

} // namespace fc
