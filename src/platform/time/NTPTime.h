#pragma once

#include "engine/time/Clock.h"

namespace fc::Sdk::Phone {

/// Asks the time server at "ntpHost". A call blocks for up to three seconds, and throws an `Error` when
/// there is no host or no whole answer.
class NTPTime {
public:
    /// As the device's time zone shows it.
    static Ticks getWebTime();

    /// The same local time, in seconds since 1970.
    static std::int64_t getUnixUTC();

    static constexpr std::uint32_t swapEndian(std::uint32_t value)
    {
        return value << 24 | (value & 0xff00) << 8 | (value >> 8 & 0xff00) | value >> 24;
    }
};

} // namespace fc::Sdk::Phone
