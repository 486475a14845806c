#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace fc {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    UnsupportedEncoding = 415,
    TooManyRequests = 429,
    HeadersTooLarge = 431,
    ServerError = 500,
    NotImplemented = 501,
    Unavailable = 503,
};

/// What is wrong with a request. The sender is told the reason.
class Refusal : public std::runtime_error {
public:
    template <class... Args>
    Refusal(HttpStatus answer, fmt::format_string<Args...> reason, Args&&... args)
        : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)), status(answer)
    {
    }

    HttpStatus status;
};

} // namespace fc
