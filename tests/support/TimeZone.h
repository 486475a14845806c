#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace fc {

/// Puts the device into a zone ("JST-9" is UTC+9) for as long as it exists.
class TimeZone {
public:
    explicit TimeZone(const char* zone) { Set(zone); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { Set(m_before.c_str()); }

    static void Set(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    const std::string m_before = std::getenv("TZ") ? std::getenv("TZ") : ":/etc/localtime";
};

} // namespace fc
