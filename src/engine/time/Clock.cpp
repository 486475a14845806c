/*
 * Keeps scaled game time, real time and a UTC calendar moving with the frames. A set calendar, a
 * followed outside clock and the held time are each stored as a reading less the real time it was
 * taken at, so that adding `RealTicks` gives the present value and two of them compare directly.
 * `Advance` moves real time first and then raises the hold from `UtcTicks`, which reads no lower
 * than that hold.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace fc {
namespace {

namespace chrono = std::chrono;

using TickSpan = chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;

} // namespace

chrono::year_month_day DateOf(Ticks time)
{
    // Floors rather than truncates, so that a time before 1970 still falls on its own day.
    return chrono::sys_days(chrono::floor<chrono::days>(TickSpan(time - kUnixEpochTicks)));
}

Ticks AddMonths(Ticks time, int months)
{
    const chrono::year_month_day from = DateOf(time);
    chrono::year_month_day to = from + chrono::months(months);
    if (!to.ok())
        to = to.year() / to.month() / chrono::last;
    return time + (chrono::sys_days(to) - chrono::sys_days(from)).count() * kTicksPerDay;
}

int DateNumber(Ticks time)
{
    const chrono::year_month_day date = DateOf(time);
    return static_cast<int>(date.year()) * 10'000 +
           static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

void Clock::Advance(double realSeconds)
{
    ++m_frame;
    m_realDeltaTime = static_cast<float>(realSeconds);
    // The cap comes before the scale: a stall of 0.5 s at a `timeScale` of 2 gives 0.2 s of game
    // time.
    m_deltaTime = std::min(m_realDeltaTime, kLongestFrame) * timeScale;
    m_realTime += realSeconds;
    m_time += m_deltaTime;
    // A reading that only the device vouches for is not held while the outside clock is awaited.
    if (!AwaitsOutside())
        HoldTo(UtcTicks());
}

void Clock::SetCalendar(std::int64_t unixSeconds)
{
    m_calendarAtStart = kUnixEpochTicks + unixSeconds * kTicksPerSecond - RealTicks();
}

void Clock::HoldTo(Ticks utc)
{
    m_heldAtStart = std::max(m_heldAtStart.value_or(utc - RealTicks()), utc - RealTicks());
    // With the tolerance of 300 s, a hold 200 s ahead stays, while one 400 s ahead drops to the
    // outside clock itself and is counted.
    if (m_outsideAtStart && *m_heldAtStart > *m_outsideAtStart + kOutsideTolerance) {
        m_heldAtStart = m_outsideAtStart;
        ++m_broughtBack;
    }
}

void Clock::AwaitOutside(double patienceSeconds)
{
    if (!m_outsideAtStart)
        m_outsideDue = m_realTime + patienceSeconds;
}

void Clock::FollowOutside(Ticks utc)
{
    m_outsideAtStart = utc - RealTicks();
    m_outsideDue.reset();
    // The hold is passed its own value, which leaves the maximum as it is and runs just the check
    // against the new outside clock.
    if (m_heldAtStart)
        HoldTo(*m_heldAtStart + RealTicks());
}

Ticks Clock::UtcTicks() const
{
    if (AwaitsOutside() && m_heldAtStart)
        return *m_heldAtStart + RealTicks();
    const Ticks device = DeviceTicks();
    return m_heldAtStart ? std::max(device, *m_heldAtStart + RealTicks()) : device;
}

Ticks Clock::ToLocal(Ticks utc)
{
    const std::time_t seconds = (utc - kUnixEpochTicks) / kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + local.tm_gmtoff * kTicksPerSecond;
}

Ticks Clock::ToUtc(Ticks local, Repeated repeated)
{
    // The clocks change at most once within a day, so that the offsets a day either side are all there are.
    const Ticks before = local - (ToLocal(local - kTicksPerDay) - (local - kTicksPerDay));
    const Ticks after = local - (ToLocal(local + kTicksPerDay) - (local + kTicksPerDay));
    const bool beforeShows = ToLocal(before) == local;
    const bool afterShows = ToLocal(after) == local;
    // Where clocks go back from UTC+2 to UTC+1, a local 02:30 gives 00:30 and 01:30 UTC, and both
    // show 02:30 again.
    if (beforeShows && afterShows)
        return repeated == Repeated::Earlier ? std::min(before, after) : std::max(before, after);
    // In a skipped hour neither shows: 02:30 on going from UTC+1 to UTC+2 becomes 01:30 UTC, which
    // shows as 03:30.
    return afterShows ? after : before;
}

Ticks Clock::RealTicks() const
{
    return std::llround(m_realTime * kTicksPerSecond);
}

Ticks Clock::DeviceTicks() const
{
    if (m_outsideAtStart)
        return *m_outsideAtStart + RealTicks();
    if (m_calendarAtStart)
        return *m_calendarAtStart + RealTicks();

    const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + chrono::duration_cast<TickSpan>(sinceEpoch).count();
}

} // namespace fc
