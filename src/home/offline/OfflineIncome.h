#pragma once

#include "engine/time/Clock.h"

#include <algorithm>

namespace fc {

/// How fast one currency gathers while the player is away, and where it stops.
struct Accrual {
    /// Only whole periods count.
    constexpr int After(Ticks elapsed) const
    {
        return static_cast<int>(std::min<Ticks>(elapsed / period * perPeriod, cap));
    }

    Ticks period;
    int perPeriod;
    int cap;
};

struct OfflineIncome {
    static constexpr Ticks kMinute = 60 * kTicksPerSecond;
    static constexpr Ticks kHour = 60 * kMinute;

    static constexpr OfflineIncome For(bool vip)
    {
        const int factor = vip ? 2 : 1;
        return {{kMinute, 4 * factor, 6000 * factor}, {kHour, 4 * factor, 50 * factor}};
    }

    Accrual coin;
    Accrual gem;
};

} // namespace fc
