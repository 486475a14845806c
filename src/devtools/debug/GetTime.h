#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fc {

/// The reply of a world-time service, under the names that it uses.
struct GetTime {
    /// Throws an `Error` unless the text is a JSON object with a "unixtime". The other members may be
    /// missing.
    static GetTime Parse(std::string_view json);

    std::string abbreviation;
    std::string client_ip;
    std::string datetime;
    std::string dst;
    std::string dst_from;
    std::string dst_until;
    std::string timezone;
    std::string utc_datetime;
    std::string utc_offset;
    int day_of_week = 0;
    int day_of_year = 0;
    int dst_offset = 0;
    int raw_offset = 0;
    int week_number = 0;
    std::int64_t unixtime = 0;
};

} // namespace fc
