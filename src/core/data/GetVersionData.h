#pragma once

#include "core/types/PlatformTypes.h"

#include <algorithm>

/// The two economies.
namespace fc::GetVersionData {

constexpr int GetInitCoin(DataVersionType type)
{
    return type == DataVersionType::China ? 600 : 500;
}

/// The price of a recruit after `chouBingCount` earlier ones.
constexpr int GetChouBingCoin(DataVersionType type, int chouBingCount)
{
    constexpr int kTopPrice = 5000;
    const int count = std::clamp(chouBingCount, 0, kTopPrice);
    switch (type) {
    case DataVersionType::China: return std::min(100 * count + 100, kTopPrice);
    case DataVersionType::US: return std::min(count <= 10 ? 10 * count + 100 : 100 * count - 800, kTopPrice);
    }
    return 500;
}

} // namespace fc::GetVersionData
