#pragma once

#include <array>

namespace fc {

enum class PassCheckRewardType {
    jinBi,
    zuanShi,
    shuangBeiJinBi,
    tieXiangZi,
    jinXiangZi,
};

struct PassCheckReward {
    PassCheckRewardType type;
    int num;
};

/// What a tier pays: the first reward to everyone, the other two to the owner of the pass.
using PassCheckRewardItem = std::array<PassCheckReward, 3>;

/// The tiers of the pass, counted from 0.
namespace PassTiers {

constexpr int kCount = 100;
constexpr int kLevelsApart = 10;

constexpr int LevelOf(int tier)
{
    return (tier + 1) * kLevelsApart;
}

constexpr PassCheckRewardItem RewardsOf(int tier)
{
    using enum PassCheckRewardType;
    constexpr std::array<PassCheckRewardItem, 5> kRows{{
        {{{jinBi, 1000}, {zuanShi, 50}, {jinXiangZi, 1}}},
        {{{zuanShi, 20}, {zuanShi, 50}, {tieXiangZi, 1}}},
        {{{shuangBeiJinBi, 1}, {zuanShi, 50}, {tieXiangZi, 1}}},
        {{{tieXiangZi, 1}, {zuanShi, 50}, {tieXiangZi, 1}}},
        {{{jinXiangZi, 1}, {zuanShi, 50}, {tieXiangZi, 1}}},
    }};
    return kRows[static_cast<std::size_t>(tier) % kRows.size()];
}

/// Tiers are claimed in order, once their level is reached. `getedLevel` is that of the last one claimed.
constexpr bool IsClaimable(int tier, int currLevel, int getedLevel)
{
    return currLevel >= LevelOf(tier) && LevelOf(tier) == getedLevel + kLevelsApart;
}

} // namespace PassTiers
} // namespace fc
