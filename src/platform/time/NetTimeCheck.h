#pragma once

#include "engine/net/HttpClient.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

namespace fc {

/// Seconds since 1970 on the same clock; a half goes to the even second.
std::int64_t NearestUnixSecond(Ticks time);

} // namespace fc

namespace fc::Sdk {

/// The object whose creation starts the maker's SDK. It also keeps an estimate of the true time: the device's
/// clock, unless the service at "timeServiceUrl" says that it is well off.
class NetTimeCheck : public Component {
public:
    /// Makes sure that the object exists.
    static void Init();

    /// In Unix seconds.
    static int ServerTime();
    /// Sets what `ServerTime` was when the game started.
    static void SetServerTime(int base);

    /// The device's clock, in Unix seconds.
    static int GetSecTime();
    /// The local time of a Unix second.
    static Ticks GetDataTimeNow(int utc);
    static void Log(const std::string& message);

    explicit NetTimeCheck(Node& node);

    /// Asks the time service, again and again until it answers. Does nothing while it has no address.
    void GetServerTime();

    /// A time-out that is not above 0 is none.
    Routine HttpGetHelper(std::string url, HttpClient::ReplyHandler completion, int timeoutSeconds);

private:
    void OnServerTime(const HttpResponse& response);
    void RetryAfter(float seconds);
};

} // namespace fc::Sdk
