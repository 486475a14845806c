#pragma once

#include "engine/net/HttpMessages.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace fc {

class Scope;
struct HttpSession;
struct HttpTransfer;

/// A request on its way, which is abandoned when the handle ends. In a routine:
///
///     const HttpCall call = engine.http.Send(request);
///     co_await call.Finished();
class [[nodiscard]] HttpCall {
public:
    bool IsDone() const;
    Pause Finished() const;

    /// Whole only once the call is done.
    const HttpResponse& Response() const;

    /// From 0 to 1; 0 for as long as the size of the answer is unknown.
    float Progress() const;

private:
    friend class HttpClient;

    explicit HttpCall(std::shared_ptr<HttpTransfer> transfer) : m_transfer(std::move(transfer)) {}

    std::shared_ptr<HttpTransfer> m_transfer;
};

/// Speaks HTTP and HTTPS without ever holding up a frame. Certificates are validated, and only a GET
/// follows a redirection.
class HttpClient {
public:
    using ReplyHandler = std::function<void(const HttpResponse&)>;

    /// A longer answer is a failure.
    static constexpr std::size_t kLongestBody = 16 << 20;

    HttpCall Send(const HttpRequest& request);

    /// Calls back on a later frame, unless the scope has ended by then.
    void Send(Scope& owner, const HttpRequest& request, ReplyHandler onReply);

    /// Moves the calls along; once a frame.
    void Poll();

private:
    std::shared_ptr<HttpSession> m_session;
};

} // namespace fc
