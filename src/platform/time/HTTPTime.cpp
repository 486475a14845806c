/*
 * Obtains the time from an HTTP answer's date, or from the device's own clock, and counts on from
 * it. A start either adopts the device's clock at once or runs a routine that fetches until an
 * answer comes; both paths end in `Adopt`. That stores the UTC time together with the real-time
 * reading of the same moment, and `UtcNow` needs the pair to work out the present second.
 */
#include "platform/time/HTTPTime.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/device/Device.h"

#include <date/date.h>

#include <sstream>

namespace fc {
namespace {

constexpr double kRetrySeconds = 1;
constexpr double kTimeoutSeconds = 15;

/// A date that names no zone is on the device's clock.
struct DatePattern {
    const char* pattern;
    bool namesZone;
};

// Tried from the top, and a pattern must use up the whole text. "GMT+0100" at the end satisfies
// the first pattern up to "GMT", is refused for the rest, and is then read by the second.
constexpr DatePattern kDatePatterns[]{
    {"%a, %d %b %Y %T GMT", true},
    {"%a, %d %b %Y %T GMT%z", true},
    {"%a, %d %b %Y %T %z", true},
    {"%a, %d %b %Y %T GMT%Ez", true},
    {"%a, %d %b %Y %T %Ez", true},
    {"%FT%TZ", true},
    {"%FT%T%Ez", true},
    {"%FT%T", false},
    {"%F %T", false},
};

std::optional<Ticks> ParseUtc(const std::string& text)
{
    for (const auto& [pattern, namesZone] : kDatePatterns) {
        std::istringstream stream(text);
        date::sys_seconds parsed;
        if (!date::from_stream(stream, pattern, parsed) || stream.peek() != EOF)
            continue;
        const Ticks time = kUnixEpochTicks + parsed.time_since_epoch().count() * kTicksPerSecond;
        // A text without a zone was read as if it were UTC, so the device's offset is taken off:
        // at UTC+8, 10:00 becomes 02:00 UTC.
        return namesZone ? time : time - (Clock::ToLocal(time) - time);
    }
    return std::nullopt;
}

const Clock& DeviceClock()
{
    return Device::Current().GetClock();
}

} // namespace

HTTPTime& HTTPTime::Instance()
{
    return Device::Static<HTTPTime>();
}

void HTTPTime::Init_HttpTime(Scope& host)
{
    const std::string& url = Device::Current().engine.settings.GetString("webClockUrl");
    // With neither source there is nothing to wait for, so the values are set before this call
    // returns.
    if (url.empty() && !askBackEnd)
        return Adopt(DeviceClock().UtcTicks(), false);
    host.Run(IEGetHTTP_Time(url));
}

std::int64_t HTTPTime::UtcNow() const
{
    if (!m_fetchedUtc)
        return 0;
    // The fetched time is cut to whole seconds and the elapsed time is rounded: 2.6 seconds after
    // a fetch at 100 the result is 103.
    return GetHTTPTimestamp(*m_fetchedUtc) + std::llround(DeviceClock().RealTime() - m_fetchedAtRealTime);
}

std::optional<Ticks> HTTPTime::FormattingGMT(const std::string& gmt)
{
    const std::optional<Ticks> utc = ParseUtc(gmt);
    return utc ? std::optional(Clock::ToLocal(*utc)) : std::nullopt;
}

// `url` is taken by value because the routine goes on after its caller has returned.
Routine HTTPTime::IEGetHTTP_Time(std::string url)
{
    HttpResponse response;
    co_await Fetch(url, &response);
    // Only a failed request is repeated. An answer without a readable date ends the loop, and
    // `Adopt` then reports the failure.
    while (response.Failed()) {
        co_await RealSeconds(kRetrySeconds);
        co_await Fetch(url, &response);
    }
    Adopt(ParseUtc(response.Header("DATE").value_or("")), !url.empty());
}

Routine HTTPTime::Fetch(std::string url, HttpResponse* response) const
{
    if (!url.empty()) {
        const HttpCall call =
            Device::Current().engine.http.Send({.url = url, .timeoutSeconds = kTimeoutSeconds});
        co_await call.Finished();
        *response = call.Response();
        co_return;
    }

    // Shared, since the back end may answer after this routine has ended.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    askBackEnd([answer](const HttpResponse& reply) { *answer = reply; });
    // Looks once a frame; the time-out above applies to the web request, not to this wait.
    while (!*answer)
        co_await NextFrame();
    *response = **answer;
}

void HTTPTime::Adopt(std::optional<Ticks> utc, bool outside)
{
    isSucceed = utc.has_value();
    Log::Debug("{}", isSucceed ? "DATE is GetSucceed" : "DATE is null");
    if (!utc)
        return;
    // Reached only with a date, so a failed reading leaves the earlier pair and `HTTPTimestamp` as
    // they were.
    m_fetchedUtc = utc;
    m_fetchedAtRealTime = DeviceClock().RealTime();
    HTTPTimestamp = GetHTTPTimestamp(Clock::ToLocal(*utc));
    // A configured web clock is the calendar's, not only the sign-in's.
    if (outside)
        Device::Current().engine.clock.FollowOutside(*utc);
}

} // namespace fc
