/*
 * Turns a score into a tier from 0 to 20: 399 gives 1, and 4000 or more gives 20.
 */
#pragma once

#include <algorithm>

namespace fc {

constexpr int kRankScorePerTier = 200;
constexpr int kTopRankTier = 20;

constexpr int RankTierOf(int score)
{
    return std::clamp(score / kRankScorePerTier, 0, kTopRankTier);
}

} // namespace fc
