/*
 * Checks the clocks that get their time from the network (the web date, the time service and NTP)
 * and the downloader, mostly against small servers on this machine. Server addresses go into
 * settings.json before Start, so that the engine finds them when it comes up. Simulated time moves
 * only by Step, while real answers take real time, so tests wait for those with AwaitNetwork and
 * use RunFor for delays the game itself counts. The zone is fixed because some results are in
 * local time and others in UTC.
 */
#include "PlatformTest.h"
#include "engine/base/Error.h"
#include "platform/time/HTTPTime.h"
#include "platform/time/NTPTime.h"
#include "platform/time/NetTimeCheck.h"
#include "platform/time/WebRequestAsync.h"
#include "support/LoopbackServer.h"
#include "support/TimeZone.h"

#include <atomic>

namespace fc {
namespace {

using Sdk::NetTimeCheck;
using Sdk::Phone::NTPTime;
using testing::HasSubstr;

constexpr const char* kDate = "Sun, 06 Nov 1994 08:49:37 GMT";
// The same moment as kDate, in Unix seconds.
constexpr std::int64_t kDateSeconds = 784'111'777;
// Local results lie this far ahead of UTC: 28,800 seconds.
constexpr std::int64_t kZoneOffset = 8 * 3600;

/// On a device at UTC+8.
class TimeTest : public PlatformTest {
protected:
    void StartWith(std::string_view setting, std::string_view value)
    {
        // Holds this one setting and is written before Start. The log is cleared so that AwaitLog
        // cannot match a line from an earlier run.
        dataDir.Write("settings.json", fmt::format(R"({{"{}": "{}"}})", setting, value));
        log.clear();
        Start(Host::Recording);
    }

    // Searches the whole log, so an older line matches too. Clear the log first when only a new
    // one will do.
    bool AwaitLog(std::string_view text)
    {
        return AwaitNetwork(*engine, [&] { return log.find(text) != log.npos; });
    }

private:
    // In this notation the sign is reversed: -8 means eight hours ahead of UTC.
    const TimeZone m_zone{"CST-8"};
};

TEST_F(TimeTest, DatesAreReadInEachFormAndNothingElseIs)
{
    // Six spellings of one moment: 09:49:37 at +0100 and 10:49:37 at +02:00 are both 08:49:37 UTC.
    // The last has no zone and is read as local time, so 16:49:37 less eight hours gives the same.
    // The timestamp carries the zone offset, which makes it 784,140,577.
    for (const char* text :
         {kDate, "Sun, 06 Nov 1994 08:49:37 +0000", "Sun, 06 Nov 1994 09:49:37 GMT+0100",
          "Sun, 06 Nov 1994 10:49:37 +02:00", "1994-11-06T08:49:37Z", "1994-11-06 16:49:37"})
        EXPECT_EQ(HTTPTime::GetHTTPTimestamp(HTTPTime::FormattingGMT(text).value_or(0)),
                  kDateSeconds + kZoneOffset)
            << text;
    // Refused are an empty text, a word, a day that November does not have, and a good date with
    // more text after it.
    for (const char* text :
         {"", "soon", "Sun, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 GMT or so"})
        EXPECT_EQ(HTTPTime::FormattingGMT(text), std::nullopt) << text;
}

TEST_F(TimeTest, TheWebClockRetriesAfterAnErrorAndThenRunsOnInUtc)
{
    // Atomic because the server's handler changes it while the test reads it.
    std::atomic<int> requests = 0;
    LoopbackServer server;
    // The first answer is an error with a readable date, which must not be used. The second
    // carries kDate, and from the third on the date cannot be read.
    server.Get("/", [&](const auto&, auto& response) {
        const int request = ++requests;
        response.status = request == 1 ? 503 : 200;
        response.set_header("date", request == 2   ? kDate
                                    : request == 1 ? "Mon, 01 Jan 2001 00:00:00 GMT"
                                                   : "soon");
    });
    server.Start();
    StartWith("webClockUrl", server.Url("/"));

    HTTPTime& clock = HTTPTime::Instance();
    clock.Init_HttpTime(engine->executor);
    EXPECT_EQ(clock.UtcNow(), 0);
    // The step inside the condition moves simulated time on, which the wait before the retry
    // needs.
    ASSERT_TRUE(AwaitNetwork(*engine, [&] { return engine->Step(0.01), clock.isSucceed; }));
    EXPECT_EQ(clock.HTTPTimestamp, kDateSeconds + kZoneOffset);

    engine->Step(7200);
    // Moving the device's calendar by a day must not show in UtcNow, which advances only by the
    // 7,200 seconds stepped above.
    engine->clock.SetCalendar(kStartTime + 86'400);
    clock.Init_HttpTime(engine->executor);
    ASSERT_TRUE(AwaitLog("DATE is null"));
    // The failed refresh clears the flag, but the clock keeps running from the last good answer.
    EXPECT_FALSE(clock.isSucceed);
    EXPECT_EQ(clock.UtcNow(), kDateSeconds + 7200);
    EXPECT_EQ(requests, 3);
}

TEST_F(TimeTest, WithoutAnAddressTheWebClockAsksTheBackEnd)
{
    Start(Host::Recording);
    std::vector<HttpClient::ReplyHandler> asked;
    // Keeps the reply handlers, so the test decides when and how each request is answered.
    HTTPTime::Instance().askBackEnd = [&](auto onReply) { asked.push_back(onReply); };
    HTTPTime::Instance().Init_HttpTime(engine->executor);
    asked.at(0)({.error = "down"});
    // The next request follows about a second after the error: none at 0.9 seconds, one by 1.2.
    RunFor(0.9);
    EXPECT_EQ(asked.size(), 1u);
    RunFor(0.3);
    asked.at(1)({.status = 200, .headers = {{"Date", kDate}}});
    RunFrames();
    EXPECT_EQ(HTTPTime::Instance().UtcNow(), kDateSeconds);
}

TEST_F(TimeTest, TheTimeServiceOverrulesOnlyAClockThatIsFiveMinutesOff)
{
    LoopbackServer server;
    server.Get("/",
               [](const auto& request, auto& response) { response.body = request.get_param_value("say"); });
    server.Start();

    // The device stands at 1741579200. The first answer is 299 whole seconds ahead and is ignored,
    // while 300 either way is taken over. 1741578900.5 counts as 300 behind because the fraction
    // is dropped. The last cannot be read, so the device's clock stands.
    for (const auto& [body, offset] :
         {std::pair{"1741579499.9+x", 0}, {"1741579500", 300}, {"1741578900.5", -300}, {"17415x.1", 0}}) {
        StartWith("timeServiceUrl", server.Url("/?say=") + body);
        ASSERT_TRUE(AwaitLog("TimeCheck-Time:"));
        // Server time runs on with the engine and counts whole seconds, so 20.5 adds 20.
        engine->Step(20.5);
        EXPECT_EQ(NetTimeCheck::ServerTime(), kStartTime + offset + 20) << body;
    }
}

TEST_F(TimeTest, TheTimeServiceIsAskedAgainAfterAnErrorAndWhenBackOnline)
{
    LoopbackServer server;
    server.Start();
    StartWith("timeServiceUrl", server.Url("/missing"));
    ASSERT_TRUE(AwaitLog("服务器时间获取错误:HTTP status 404"));

    log.clear();
    phone->online = false;
    RunFor(10.1);
    phone->online = true;
    // The minute runs from the return online and not from the error: 69.1 seconds after the error
    // there is still no new request, and 1.1 seconds later there is one.
    RunFor(59);
    EXPECT_THAT(log, testing::Not(HasSubstr("TimeCheck")));
    RunFor(1.1);
    EXPECT_TRUE(AwaitLog("服务器时间获取错误:"));
}

TEST_F(TimeTest, AnNtpAnswerMustBeWhole)
{
    Start(Host::Recording);
    // No host has been set at this point, so the call must throw.
    EXPECT_THROW(NTPTime::getWebTime(), Error);

    const int listener = socket(AF_INET, SOCK_DGRAM, 0);
    // Port 0 lets the system choose a free one, which getsockname reads back for the settings
    // file. The socket is bound before the thread starts, so a request that comes early waits in
    // its queue.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, generic, size), 0);
    getsockname(listener, generic, &size);
    dataDir.Write("settings.json",
                  fmt::format(R"({{"ntpHost": "127.0.0.1", "ntpPort": {}}})", ntohs(address.sin_port)));
    Start(Host::Recording);

    std::thread server([&] {
        // 2024-01-01 and half a second.
        const std::string answer = std::string(40, '\0') + std::string("\xe9\x3c\x7f\x00\x80\0\0\0", 8);
        // The same answer is sent whole and then one byte short, and the short one must be
        // refused. The loop waits for two requests, so the test has to call getWebTime twice or
        // join would never return.
        for (const std::size_t length : {48, 47}) {
            char request[64];
            EXPECT_EQ(recvfrom(listener, request, sizeof request, 0, generic, &size), 48);
            EXPECT_EQ(request[0], 27);
            sendto(listener, answer.data(), length, 0, generic, size);
        }
    });
    EXPECT_EQ(NTPTime::getWebTime(),
              kUnixEpochTicks + (1'704'067'200 + kZoneOffset) * kTicksPerSecond + kTicksPerSecond / 2);
    EXPECT_THROW(NTPTime::getWebTime(), Error);
    // The thread uses the socket, so it must end before the socket is closed.
    server.join();
    close(listener);
}

TEST_F(TimeTest, ADownloadThatFailsOrIsReplacedEndsWithoutSuccess)
{
    LoopbackServer server;
    server.Get("/", [](const auto&, auto& response) { response.body = "four"; });
    server.Start();
    Start(Host::Recording);

    WebRequestAsync& downloads = WebRequestAsync::Instance();
    const auto replaced = downloads.DownloadAsync(server.Url("/"));
    // Starting this download ends the one before it, which must then be done without success.
    const auto failed = downloads.DownloadAsync(server.Url("/missing"));
    ASSERT_TRUE(AwaitNetwork(*engine, [&] { return failed->done; }));
    // Started only once the failed one is done, as it would otherwise replace it.
    const auto whole = WebRequestAsync::Instance().DownloadAsync(server.Url("/"));
    ASSERT_TRUE(AwaitNetwork(*engine, [&] { return whole->done; }));

    EXPECT_TRUE(replaced->done && !replaced->succeeded && !failed->succeeded && whole->succeeded);
    // The counters describe the latest download: the four bytes of its body, and a progress of 1
    // for complete.
    EXPECT_EQ(downloads.ByteDownloaded(), 4u);
    EXPECT_EQ(downloads.Progress(), 1);
}

} // namespace
} // namespace fc
