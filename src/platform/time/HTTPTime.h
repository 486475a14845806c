#pragma once

#include "engine/net/HttpClient.h"
#include "engine/time/Clock.h"

namespace fc {

/// The web clock: the Date header of an answer from "webClockUrl", or from the online back end while that
/// setting is empty.
class HTTPTime {
public:
    /// Sends any request to the back end, and hands over its answer or its failure.
    using BackEnd = std::function<void(HttpClient::ReplyHandler onReply)>;

    static HTTPTime& Instance();

    /// Starts a fetch on the host, which tries once a second until it gets an answer. Meanwhile the values
    /// of the last one stand.
    void Init_HttpTime(Scope& host);

    /// The present time in Unix seconds: the fetched one, and the time that has passed since. 0 until a
    /// fetch has succeeded.
    std::int64_t UtcNow() const;

    /// A Date's time as the device's zone shows it; nothing for a text that is no date.
    static std::optional<Ticks> FormattingGMT(const std::string& gmt);

    /// Whole seconds since 1970 on the same clock.
    static std::int64_t GetHTTPTimestamp(Ticks time) { return (time - kUnixEpochTicks) / kTicksPerSecond; }

    /// The fetched time on the local clock; 0 until a fetch has succeeded.
    std::int64_t HTTPTimestamp = 0;
    /// Whether the last answer held a date.
    bool isSucceed = false;

    /// Until it is set, the device's own clock answers.
    BackEnd askBackEnd;

private:
    Routine IEGetHTTP_Time(std::string url);
    Routine Fetch(std::string url, HttpResponse* response) const;
    /// `outside` for an answer from "webClockUrl", which the calendar then follows.
    void Adopt(std::optional<Ticks> utc, bool outside);

    std::optional<Ticks> m_fetchedUtc;
    double m_fetchedAtRealTime = 0;
};

} // namespace fc
