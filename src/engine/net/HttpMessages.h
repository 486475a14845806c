#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fc {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body{};
    HttpHeaders headers{};
    /// For the whole exchange; 0 for no limit.
    double timeoutSeconds = 0;
};

struct HttpResponse {
    bool Failed() const { return !error.empty(); }

    /// Names compare without regard to letter case.
    std::optional<std::string> Header(std::string_view name) const;

    /// 0 when no whole answer came.
    int status = 0;
    /// Says what went wrong on the way, or names a status of 400 or more. Empty after a success.
    std::string error{};
    HttpHeaders headers{};
    std::string body{};
};

} // namespace fc
