/*
 * Keeps an estimate of the present Unix second as a base plus the seconds since the start. The
 * component first takes the base from the device's clock and then asks the time service, which
 * replaces it only when the two are far enough apart. Failed attempts schedule another request,
 * while a readable or unreadable answer ends the asking. The base lives in `State`, outside the
 * component, so the static methods can use it without an instance.
 */
#include "platform/time/NetTimeCheck.h"

#include "engine/Engine.h"
#include "platform/device/Device.h"
#include "platform/phone/Debug.h"
#include "platform/sdk/CorvaneSDK.h"

#include <sstream>

namespace fc {

std::int64_t NearestUnixSecond(Ticks time)
{
    const std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>> sinceEpoch(time - kUnixEpochTicks);
    // Ties go to the even second: 1.5 becomes 2, and 2.5 becomes 2 as well.
    return std::chrono::round<std::chrono::seconds>(sinceEpoch).count();
}

} // namespace fc

namespace fc::Sdk {
namespace {

constexpr float kOfflineRetrySeconds = 60;
constexpr float kErrorRetrySeconds = 10;
constexpr int kNoTimeout = -1;
/// A device clock that is less off than this stands.
constexpr std::int64_t kToleranceSeconds = 300;

struct State {
    void Start() { Device::AddObject("NetTimeCheck").Add<NetTimeCheck>(); }

    // The Unix second at which the real-time counter stood at zero, not the present time.
    std::int64_t serverTime = 0;
};

int SecondsSinceStart()
{
    return static_cast<int>(Device::Current().GetClock().RealTime());
}

void FollowClock(std::int64_t now)
{
    // With `now` at 1000 and 40 seconds on the counter the base is 960, so `ServerTime` gives 1030
    // when the counter reaches 70.
    Device::Static<State>().serverTime = now - SecondsSinceStart();
}

std::optional<int> WholeSecondsOf(const std::string& body)
{
    // Cuts off a decimal part: "1700000000.25" yields 1700000000. Other text after the number, or
    // a number too large for an int, yields nothing.
    std::istringstream text(body.substr(0, body.find('.')));
    int seconds = 0;
    if (text >> seconds && (text >> std::ws).eof())
        return seconds;
    return std::nullopt;
}

} // namespace

void NetTimeCheck::Init()
{
    Device::Static<State>();
}

int NetTimeCheck::ServerTime()
{
    return static_cast<int>(Device::Static<State>().serverTime + SecondsSinceStart());
}

void NetTimeCheck::SetServerTime(int base)
{
    Device::Static<State>().serverTime = base;
}

int NetTimeCheck::GetSecTime()
{
    return static_cast<int>(NearestUnixSecond(Device::Current().GetClock().UtcTicks()));
}

Ticks NetTimeCheck::GetDataTimeNow(int utc)
{
    return Clock::ToLocal(kUnixEpochTicks) + utc * kTicksPerSecond;
}

void NetTimeCheck::Log(const std::string& message)
{
    Phone::Debug::Log("TimeCheck-" + message);
}

NetTimeCheck::NetTimeCheck(Node& node) : Component(node)
{
    CorvaneSDK::Init();
    // Comes before the request, so that `ServerTime` has a usable base while the service is silent
    // or has no address.
    FollowClock(GetSecTime());
    GetServerTime();
}

void NetTimeCheck::GetServerTime()
{
    const std::string& url = GetEngine().settings.GetString("timeServiceUrl");
    if (url.empty())
        return;
    if (!Device::Java().IsInternetReachable())
        return RetryAfter(kOfflineRetrySeconds);
    Run(HttpGetHelper(url, std::bind_front(&NetTimeCheck::OnServerTime, this), kNoTimeout));
}

Routine NetTimeCheck::HttpGetHelper(std::string url, HttpClient::ReplyHandler completion, int timeoutSeconds)
{
    const HttpCall call =
        GetEngine().http.Send({.url = url, .timeoutSeconds = std::max(timeoutSeconds, 0) * 1.0});
    co_await call.Finished();
    completion(call.Response());
}

void NetTimeCheck::OnServerTime(const HttpResponse& response)
{
    if (response.Failed()) {
        Log("服务器时间获取错误:" + response.error);
        return RetryAfter(kErrorRetrySeconds);
    }

    Log("Time:" + response.body);
    // A body that is no number leaves the base alone and starts no new attempt.
    if (const std::optional<int> fetched = WholeSecondsOf(response.body)) {
        const std::int64_t local = GetSecTime();
        // A difference of 299 seconds keeps the device's time; from 300 on, in either direction,
        // the fetched time is taken.
        FollowClock(std::abs(local - *fetched) >= kToleranceSeconds ? *fetched : local);
    }
}

void NetTimeCheck::RetryAfter(float seconds)
{
    After(seconds, [this] { GetServerTime(); });
}

} // namespace fc::Sdk
