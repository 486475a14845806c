#pragma once

#include "backend/Refusal.h"

#include <string>
#include <string_view>

namespace fc {

/// How much of a request that arrives in pieces is there.
struct Framing {
    enum class Verdict {
        Incomplete,
        Complete,
        TooLarge,
        Malformed,
    };

    Verdict verdict = Verdict::Incomplete;
    /// Of the whole request, once it is complete.
    std::size_t size = 0;
    /// Known once the headers are in: the sender waits for leave to send its body.
    bool expectsContinue = false;
    std::string_view target;
};

/// Finds the end of the first request in `bytes`, by its Content-Length or its chunks. A request is too large
/// when it would pass `longest` bytes, whether or not they have come yet.
Framing FrameRequest(std::string_view bytes, std::size_t longest);

/// The Date header's value for now.
std::string HttpDate();

/// A whole answer that ends the connection, for a request that never reaches the back end.
std::string ClosingAnswer(HttpStatus status, std::string_view reason);

} // namespace fc
