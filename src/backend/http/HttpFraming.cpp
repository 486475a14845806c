/*
 * Works out where the first HTTP request in a buffer ends, and writes the answer for one that is
 * turned away. `FrameRequest` looks for the end of the headers, then finds the body's end from the
 * chunks or from Content-Length. It keeps no state between calls: when more bytes have come, the
 * caller passes the whole buffer again from the request's start. The sizes found go through
 * `SizeVerdict`, which weighs them against the limit and against what has arrived.
 */
#include "backend/http/HttpFraming.h"

#include "backend/Backend.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace fc {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The value of the first header of that name; `head` ends with a line end.
std::optional<std::string_view> HeaderValue(std::string_view head, std::string_view name)
{
    // Starts behind the request line. As `head` ends with a line end, the search for `end`
    // succeeds for every line.
    for (std::size_t start = head.find(kLineEnd) + kLineEnd.size(); start < head.size();) {
        const std::size_t end = head.find(kLineEnd, start);
        const std::string_view line = head.substr(start, end - start);
        start = end + kLineEnd.size();
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && SameLetters(Trimmed(line.substr(0, colon)), name))
            return Trimmed(line.substr(colon + 1));
    }
    return std::nullopt;
}

std::string_view TargetOf(std::string_view head)
{
    const std::string_view requestLine = head.substr(0, head.find(kLineEnd));
    // With no space, `npos + 1` wraps to 0, which the next line takes as no target. With no second
    // space, the target runs to the end of the line.
    const std::size_t start = requestLine.find(' ') + 1;
    return start == 0 ? "" : requestLine.substr(start, requestLine.find(' ', start) - start);
}

std::optional<std::size_t> NumberIn(std::string_view text, int base)
{
    std::size_t number = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, number, base);
    if (text.empty() || read.ec != std::errc())
        return std::nullopt;
    // A semicolon may follow the number, as in a chunk line with an extension: "1a;x=y" in base 16
    // gives 26. Anything else behind the digits makes it no number.
    return read.ptr == end || *read.ptr == ';' ? std::optional(number) : std::nullopt;
}

Framing::Verdict SizeVerdict(std::size_t needed, std::size_t arrived, std::size_t longest)
{
    // Tested before what has arrived, so a request that is bound to be too long is refused without
    // waiting for the rest of it.
    if (needed > longest)
        return Framing::Verdict::TooLarge;
    return needed > arrived ? Framing::Verdict::Incomplete : Framing::Verdict::Complete;
}

/// Walks the chunks from `start` to the empty line after the last of them.
Framing ChunkedEnd(Framing framing, std::string_view bytes, std::size_t start, std::size_t longest)
{
    for (std::size_t at = start;;) {
        const std::size_t lineEnd = bytes.find(kLineEnd, at);
        if (lineEnd == std::string_view::npos) {
            // The full size is unknown, but at least one more byte is needed. So the verdict is
            // Incomplete, or TooLarge once `longest` bytes are in.
            framing.verdict = SizeVerdict(bytes.size() + 1, bytes.size(), longest);
            return framing;
        }
        const std::optional<std::size_t> size = NumberIn(bytes.substr(at, lineEnd - at), 16);
        // A size beyond the limit stops here, before it is added to `at`, where a huge one could
        // wrap around.
        if (!size || *size > longest) {
            framing.verdict = size ? Framing::Verdict::TooLarge : Framing::Verdict::Malformed;
            return framing;
        }
        if (*size == 0) {
            // The last chunk's line, and any trailers, end with an empty line.
            const std::size_t end = bytes.find(kHeadEnd, lineEnd);
            framing.size = end == std::string_view::npos ? bytes.size() + 1 : end + kHeadEnd.size();
            framing.verdict = SizeVerdict(framing.size, bytes.size(), longest);
            return framing;
        }
        // Skips the size line, the data and the line end behind the data. For
        // "5\r\nhello\r\n0\r\n\r\n" from 0, `at` becomes 1 + 2 + 5 + 2 = 10, and the last chunk
        // then gives a size of 11 + 4 = 15.
        at = lineEnd + kLineEnd.size() + *size + kLineEnd.size();
        if (at > bytes.size()) {
            framing.verdict = SizeVerdict(at, bytes.size(), longest);
            return framing;
        }
    }
}

constexpr std::string_view ReasonPhrase(HttpStatus status)
{
    switch (status) {
    case HttpStatus::BadRequest: return "Bad Request";
    case HttpStatus::RequestTimeout: return "Request Timeout";
    case HttpStatus::TooLarge: return "Payload Too Large";
    case HttpStatus::Unavailable: return "Service Unavailable";
    default: return "Error";
    }
}

} // namespace

Framing FrameRequest(std::string_view bytes, std::size_t longest)
{
    const std::size_t headEnd = bytes.find(kHeadEnd);
    if (headEnd == std::string_view::npos)
        return {.verdict = SizeVerdict(bytes.size() + 1, bytes.size(), longest)};

    // Keeps the last header's line end, which `HeaderValue` relies on, but not the empty line.
    const std::string_view head = bytes.substr(0, headEnd + kLineEnd.size());
    const std::size_t bodyStart = headEnd + kHeadEnd.size();
    const std::optional<std::string_view> expect = HeaderValue(head, "Expect");
    // `target` is a view into `bytes`, valid only as long as the caller's buffer stays unchanged.
    Framing framing{.expectsContinue = expect && SameLetters(*expect, "100-continue"),
                    .target = TargetOf(head)};

    const std::optional<std::string_view> encoding = HeaderValue(head, "Transfer-Encoding");
    if (encoding && SameLetters(*encoding, "chunked"))
        return ChunkedEnd(framing, bytes, bodyStart, longest);

    const std::optional<std::string_view> length = HeaderValue(head, "Content-Length");
    // No Content-Length means an empty body; one that cannot be read leaves `bodySize` empty and
    // is malformed.
    const std::optional<std::size_t> bodySize = length ? NumberIn(*length, 10) : 0;
    // `NumberIn` lets a semicolon pass for the sake of chunk lines; in a length it is refused.
    if (!bodySize || (length && length->find(';') != std::string_view::npos)) {
        framing.verdict = Framing::Verdict::Malformed;
        return framing;
    }
    // Capped so that a huge length cannot wrap the sum, yet is still too large: with a `longest`
    // of 100, a length of 5000 counts as 101.
    framing.size = bodyStart + std::min(*bodySize, longest + 1);
    framing.verdict = SizeVerdict(framing.size, bytes.size(), longest);
    return framing;
}

std::string HttpDate()
{
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(std::time(nullptr)));
}

std::string ClosingAnswer(HttpStatus status, std::string_view reason)
{
    // Made first, because its length in bytes goes into the headers before it.
    const std::string body = BackendReply::Failure(status, reason).body;
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                       "Connection: close\r\nDate: {}\r\n\r\n{}",
                       static_cast<int>(status), ReasonPhrase(status), body.size(), HttpDate(), body);
}

} // namespace fc
