#pragma once

#include "engine/net/HttpClient.h"
#include "platform/online/IOnlineTransport.h"

namespace fc {

/// Reaches a back end that a server runs.
class HttpTransport final : public IOnlineTransport {
public:
    explicit HttpTransport(std::string url);

    void Begin(const OnlineRequest& request) override;
    std::optional<HttpResponse> Finish(std::chrono::milliseconds patience) override;

private:
    std::string m_url;
    HttpClient m_http;
    std::optional<HttpCall> m_call;
};

} // namespace fc
