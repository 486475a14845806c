#pragma once

#include "core/analytics/ThirdPartSDK.h"

#include <array>
#include <optional>

namespace fc {

/// One of the offers on the recruit window's carousel.
struct RecruitTier {
    std::optional<int> price; ///< without one, the price rises with every recruit
    int unlockLevel;
    int commonTenths; ///< the odds of a common type; the rest are elites
    int luck;         ///< what a recruit adds to the luck meter
    int groupLevel;
    const char* event;
};

inline constexpr std::array kRecruitTiers{
    RecruitTier{std::nullopt, -1, 8, 1, 1, ThirdPartSDK::LevelOneSoldierNumber},
    RecruitTier{10000, 50, 7, 2, 2, ThirdPartSDK::LevelTwoSoldierNumber},
    RecruitTier{20000, 60, 6, 4, 3, ThirdPartSDK::LevelThreeSoldierNumber},
    RecruitTier{40000, 70, 5, 8, 4, ThirdPartSDK::LevelFourSoldierNumber},
};

/// The luck that the free lucky box uses up, and the price of each further box.
constexpr int kLuckPerBox = 100;
constexpr int kLuckyBoxGems = 100;

} // namespace fc
