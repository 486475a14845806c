#pragma once

#include "core/services/IUserDataService.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"

namespace fc {

/// The time until the next gold chest opens for free. A VIP never waits.
class GoldChestWait {
public:
    GoldChestWait(const IUserDataService& save, const Clock& clock)
        : m_left(save.GetVIP() ? 0 : clock.Until(save.GetLevelBoxGoldOpenTime()))
    {
    }

    bool IsOver() const { return m_left <= 0; }

    /// "hh:mm:ss", without whole days.
    std::string Countdown() const { return FormatWithoutDays(m_left); }

private:
    Ticks m_left;
};

} // namespace fc
