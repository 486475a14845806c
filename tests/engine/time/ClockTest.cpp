#include "engine/time/Clock.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

constexpr Ticks kHalfAnHour = 1800 * kTicksPerSecond;
constexpr Ticks kHour = 2 * kHalfAnHour;

Ticks UnixTicks(std::int64_t unixSeconds)
{
    return kUnixEpochTicks + unixSeconds * kTicksPerSecond;
}

TEST(ClockTest, ACalendarSetBackHoldsAndRunsOnUntilTheDeviceCatchesUp)
{
    Clock clock;
    clock.SetCalendar(1'000'000);
    clock.Advance(10);
    clock.SetCalendar(500'000);
    EXPECT_EQ(clock.UnixSeconds(), 1'000'010);
    clock.Advance(5);
    EXPECT_EQ(clock.UnixSeconds(), 1'000'015);

    clock.SetCalendar(2'000'000);
    EXPECT_EQ(clock.UnixSeconds(), 2'000'000);

    Clock nextRun;
    nextRun.SetCalendar(500'000);
    nextRun.HoldTo(UnixTicks(2'000'000));
    nextRun.Advance(1);
    EXPECT_EQ(nextRun.UnixSeconds(), 2'000'001);
}

TEST(ClockTest, AnAwaitedOutsideClockIsFollowedAndADeviceSetForwardSpendsNothingMeanwhile)
{
    constexpr std::int64_t kLastWrite = 1'000'000;
    constexpr std::int64_t kTenDaysOn = kLastWrite + 10 * 86'400;

    Clock clock;
    clock.SetCalendar(kTenDaysOn);
    clock.AwaitOutside(20);
    clock.HoldTo(UnixTicks(kLastWrite));
    clock.Advance(1);
    EXPECT_EQ(clock.UnixSeconds(), kLastWrite + 1);

    clock.FollowOutside(UnixTicks(kLastWrite + 3600));
    clock.Advance(1);
    EXPECT_EQ(clock.UnixSeconds(), kLastWrite + 3601);
    clock.SetCalendar(kTenDaysOn + 86'400);
    clock.Advance(1);
    EXPECT_EQ(clock.UnixSeconds(), kLastWrite + 3602) << "the device is no longer asked";

    Clock offline;
    offline.SetCalendar(kTenDaysOn);
    offline.AwaitOutside(20);
    offline.HoldTo(UnixTicks(kLastWrite));
    offline.Advance(19);
    EXPECT_EQ(offline.UnixSeconds(), kLastWrite + 19);
    offline.Advance(2);
    EXPECT_EQ(offline.UnixSeconds(), kTenDaysOn + 21) << "without an answer, the device again";
}

TEST(ClockTest, AnOutsideClockBringsBackATimeHeldAheadOfIt)
{
    constexpr std::int64_t kNow = 1'000'000;
    constexpr std::int64_t kYearOn = kNow + 365 * 86'400;

    // The last run wrote a year ahead, and the device still reads that year.
    Clock clock;
    clock.SetCalendar(kYearOn);
    clock.AwaitOutside(20);
    clock.HoldTo(UnixTicks(kYearOn));
    clock.Advance(1);
    EXPECT_EQ(clock.UnixSeconds(), kYearOn + 1);

    clock.FollowOutside(UnixTicks(kNow));
    EXPECT_EQ(clock.UnixSeconds(), kNow);
    clock.Advance(1);
    EXPECT_EQ(clock.UnixSeconds(), kNow + 1);
    EXPECT_EQ(clock.BroughtBack(), 1);

    // Nor does a save written in that future carry the calendar there again.
    clock.HoldTo(UnixTicks(kYearOn));
    EXPECT_EQ(clock.UnixSeconds(), kNow + 1);
    EXPECT_EQ(clock.BroughtBack(), 2);

    // Two right clocks only differ: the calendar does not run back for that.
    clock.FollowOutside(UnixTicks(kNow - 60));
    EXPECT_EQ(clock.UnixSeconds(), kNow + 1);
    EXPECT_EQ(clock.BroughtBack(), 2);
}

TEST(ClockTest, ALocalTimeAroundAChangeOfDaylightSavingNamesTheRightMoment)
{
    const TimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
    // 2025-10-26 00:30 UTC is 02:30 CEST, and an hour later the wall clock shows 02:30 again, in CET.
    const Ticks firstPass = UnixTicks(1'761'438'600);
    const Ticks local = Clock::ToLocal(firstPass);
    EXPECT_EQ(Clock::ToLocal(firstPass + kHour), local);
    const Ticks springChange = UnixTicks(1'743'296'400);

    const struct {
        Ticks local;
        Clock::Repeated repeated;
        Ticks utc;
    } readings[] = {
        {local, Clock::Repeated::Earlier, firstPass},
        {local, Clock::Repeated::Later, firstPass + kHour},
        // Noon before and after the change: one moment each.
        {local + 9 * kHour + kHalfAnHour, Clock::Repeated::Earlier, firstPass + 10 * kHour + kHalfAnHour},
        {local - 14 * kHour - kHalfAnHour, Clock::Repeated::Later, firstPass - 14 * kHour - kHalfAnHour},
        // 2025-03-30 02:30, which the wall clock skips at 01:00 UTC, is read as 03:30 CEST.
        {Clock::ToLocal(springChange) - kHalfAnHour, Clock::Repeated::Earlier, springChange + kHalfAnHour},
    };
    for (const auto& reading : readings) {
        SCOPED_TRACE(reading.utc);
        EXPECT_EQ(Clock::ToUtc(reading.local, reading.repeated), reading.utc);
    }
}

} // namespace
} // namespace fc
