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

/// The date on which a time falls as the number yyyymmdd, so that a later date is a larger number.
int DateNumber(Ticks time);

/// Game time (scaled, standing still on pause), real time and the calendar.
class Clock {
public:
    /// A stall counts as this much game time at most, so that it never teleports an army.
    static constexpr float kLongestFrame = 0.1f;
    /// Two right clocks still differ this much, by the way to the outside clock and back.
    static constexpr Ticks kOutsideTolerance = 300 * kTicksPerSecond;

    /// Begins a frame, `realSeconds` after the last one.
    void Advance(double realSeconds);

    std::int64_t Frame() const { return m_frame; }
    float DeltaTime() const { return m_deltaTime; }
    float RealDeltaTime() const { return m_realDeltaTime; }
    double Time() const { return m_time; }
    double RealTime() const { return m_realTime; }

    /// Detaches the calendar from the device: it reads `unixSeconds` now, and moves with the frames. This is
    /// the device's clock, so a time earlier than one already read is held as `HoldTo` says.
    void SetCalendar(std::int64_t unixSeconds);

    /// The calendar never reads earlier than a UTC time it has once read. A device clock that is set back
    /// holds it there, running on with real time, until the device's clock has caught up. Each frame holds to
    /// its own start; this holds to a time read in an earlier run. Once an outside clock is followed, a time
    /// ahead of it is brought back to it, as in `FollowOutside`.
    void HoldTo(Ticks utc);

    /// An outside clock has been asked. Until it answers, or for `patienceSeconds` of real time, the calendar
    /// does not take the device's word: it runs on from the time it holds, so that a device clock set forward
    /// spends nothing. Without an answer it goes back to the device.
    void AwaitOutside(double patienceSeconds);
    /// The outside clock read `utc` now. The calendar follows it from here on in place of the device's. A
    /// time held ahead of it came from a device clock that once ran ahead, and is brought back to it; short
    /// of that, the calendar still never reads earlier than a time it has read.
    void FollowOutside(Ticks utc);
    bool FollowsOutside() const { return m_outsideAtStart.has_value(); }
    /// How many times an outside clock has brought the calendar back from a time ahead of it, so that whoever
    /// stamped times in that future can bring those back too.
    int BroughtBack() const { return m_broughtBack; }

    Ticks UtcTicks() const;
    Ticks LocalTicks() const { return ToLocal(UtcTicks()); }
    std::int64_t UnixSeconds() const { return (UtcTicks() - kUnixEpochTicks) / kTicksPerSecond; }
    /// The real time since a time on the local clock, so that a change of daylight saving in between neither
    /// adds an hour nor takes one away. Of an hour that the clock shows twice, the later is meant.
    Ticks Since(Ticks local) const { return UtcTicks() - ToUtc(local, Repeated::Later); }
    /// The real time until a time on the local clock, as `Since`. Of an hour that the clock shows twice, the
    /// earlier is meant, the first time that the wall clock reaches it: a wait is never longer than it was.
    Ticks Until(Ticks local) const { return ToUtc(local, Repeated::Earlier) - UtcTicks(); }
    /// Today's date on the device's clock, as `DateNumber`.
    int LocalDate() const { return DateNumber(LocalTicks()); }

    /// What the device's time zone shows at a UTC time.
    static Ticks ToLocal(Ticks utc);
    /// Which of the two times is meant by a local time in the hour that the clock shows twice.
    enum class Repeated { Earlier, Later };
    /// The UTC time at which the device's zone shows a local time. A time in the hour that the clock skips
    /// is read with the offset from before the change.
    static Ticks ToUtc(Ticks local, Repeated repeated);

    float timeScale = 1;

private:
    Ticks RealTicks() const;
    Ticks DeviceTicks() const;
    bool AwaitsOutside() const { return m_outsideDue && m_realTime < *m_outsideDue; }

    std::int64_t m_frame = 0;
    float m_deltaTime = 0;
    float m_realDeltaTime = 0;
    double m_time = 0;
    double m_realTime = 0;
    std::optional<Ticks> m_calendarAtStart;
    /// Like `m_calendarAtStart`: the held time less the real time at which it was held.
    std::optional<Ticks> m_heldAtStart;
    /// Like `m_calendarAtStart`, for the outside clock once it has answered.
    std::optional<Ticks> m_outsideAtStart;
    /// The real time at which waiting for the outside clock ends.
    std::optional<double> m_outsideDue;
    int m_broughtBack = 0;
};

} // namespace fc
