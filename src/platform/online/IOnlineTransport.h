#pragma once

#include "platform/online/OnlineWire.h"

#include <chrono>

namespace fc {

/// Carries one request at a time to the back end.
class IOnlineTransport {
public:
    /// Longer than any exchange takes to succeed or to time out.
    static constexpr std::chrono::milliseconds kUntilDone = std::chrono::minutes(5);

    virtual ~IOnlineTransport() = default;

    /// Returns at once.
    virtual void Begin(const OnlineRequest& request) = 0;

    /// Ends the exchange if its answer or failure is there, or comes within `patience`.
    virtual std::optional<HttpResponse> Finish(std::chrono::milliseconds patience) = 0;
};

} // namespace fc
