#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace fc {

/// A calendar time in units of 100 ns since 0001-01-01.
using Ticks = std::int64_t;

constexpr Ticks kTicksPerSecond = 10'000'000;
constexpr Ticks kTicksPerDay = kTicksPerSecond * 86'400;
constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

/// The date on which a time falls.
std::chrono::year_month_day DateOf(Ticks time);

/// The same time of day some calendar months later; a day that the month lacks becomes its last.
Ticks AddMonths(Ticks time, int months);

/// Game time (scaled, standing still on pause), real time and the calendar.
class Clock {
public:
    /// A stall counts as this much game time at most, so that it never teleports an army.
    static constexpr float kLongestFrame = 0.1f;

    /// Begins a frame, `realSeconds` after the last one.
    void Advance(double realSeconds);

    std::int64_t Frame() const { return m_frame; }
    float DeltaTime() const { return m_deltaTime; }
    float RealDeltaTime() const { return m_realDeltaTime; }
    double Time() const { return m_time; }
    double RealTime() const { return m_realTime; }

    /// Detaches the calendar from the device: it reads `unixSeconds` now, and moves with the frames.
    void SetCalendar(std::int64_t unixSeconds);

    Ticks UtcTicks() const;
    Ticks LocalTicks() const { return ToLocal(UtcTicks()); }
    std::int64_t UnixSeconds() const { return (UtcTicks() - kUnixEpochTicks) / kTicksPerSecond; }
    int LocalDayOfMonth() const;

    /// What the device's time zone shows at a UTC time.
    static Ticks ToLocal(Ticks utc);

    float timeScale = 1;

private:
    Ticks RealTicks() const;

    std::int64_t m_frame = 0;
    float m_deltaTime = 0;
    float m_realDeltaTime = 0;
    double m_time = 0;
    double m_realTime = 0;
    std::optional<Ticks> m_calendarAtStart;
};

} // namespace fc
