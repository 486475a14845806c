/*
 * Sends the request as JSON through HttpClient and keeps the call in m_call until Finish hands
 * over its response. Begin must come before Finish, which reads m_call unchecked.
 */
#include "platform/online/HttpTransport.h"

#include <thread>

namespace fc {
namespace {

constexpr double kTimeoutSeconds = 10;
constexpr std::chrono::milliseconds kPollInterval{1};

} // namespace

HttpTransport::HttpTransport(std::string url) : m_url(std::move(url))
{
    // Trailing slashes go, as Send appends the request's path.
    m_url.erase(m_url.find_last_not_of('/') + 1);
}

void HttpTransport::Begin(const OnlineRequest& request)
{
    HttpHeaders headers{{"Content-Type", "application/json"}};
    if (!request.token.empty())
        headers.emplace_back("Authorization", "Bearer " + request.token);
    m_call = m_http.Send({m_url + request.Path(), request.body, std::move(headers), kTimeoutSeconds});
    m_http.Poll();
}

std::optional<HttpResponse> HttpTransport::Finish(std::chrono::milliseconds patience)
{
    for (m_http.Poll(); !m_call->IsDone(); m_http.Poll()) {
        // Zero patience means one poll and no sleep.
        if (patience < kPollInterval)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
        patience -= kPollInterval;
    }
    return std::exchange(m_call, std::nullopt)->Response();
}

} // namespace fc
