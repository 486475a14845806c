/*
 * Checks how FrameRequest finds the end of one HTTP request at the front of a buffer. A table
 * pairs raw bytes with the expected verdict and, for complete requests, the byte count that
 * belongs to them. Two last checks cover the target and the expect-continue flag.
 */
#include "backend/http/HttpFraming.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

using Verdict = Framing::Verdict;

TEST(HttpFramingTest, ARequestEndsWhereItsLengthOrItsLastChunkSays)
{
    // Chunk sizes are hex, so two chunks of 40 announce 64 + 64 = 128 body bytes, which together
    // with the head pass this limit.
    constexpr std::size_t kLongest = 128;
    const std::string head = "POST /v1/ping HTTP/1.1\r\n";
    // The lower-case name, beside Content-Length in other cases, holds header matching to ignoring
    // case.
    const std::string sized = head + "content-length: 2\r\n\r\n{}";
    // The ";x" is a chunk extension, which must not upset the size 2. Cutting the final CRLF
    // leaves the request unfinished even though the zero chunk has come.
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n2;x\r\n{}\r\n0\r\n\r\n";
    const struct {
        std::string bytes;
        Verdict verdict;
        // Compared for Complete only; the zeros in other rows are filler.
        std::size_t size;
    } cases[]{
        {head, Verdict::Incomplete, 0},
        {head + "\r\n", Verdict::Complete, head.size() + 2},
        {sized.substr(0, sized.size() - 1), Verdict::Incomplete, 0},
        // What follows is the next request's, and waits for its turn.
        {sized + sized, Verdict::Complete, sized.size()},
        {chunked.substr(0, chunked.size() - 2), Verdict::Incomplete, 0},
        {chunked + "GET / HTTP/1.1\r\n", Verdict::Complete, chunked.size()},
        // Too large is known from the length alone, before the body has come.
        {head + "Content-Length: 129\r\n\r\n", Verdict::TooLarge, 0},
        {head + "Transfer-Encoding: chunked\r\n\r\nfffff\r\n", Verdict::TooLarge, 0},
        {head + "Transfer-Encoding: chunked\r\n\r\n40\r\n" + std::string(64, ' ') + "\r\n40\r\n",
         Verdict::TooLarge, 0},
        {head + std::string(kLongest, 'X'), Verdict::TooLarge, 0},
        {head + "Content-Length: -1\r\n\r\n", Verdict::Malformed, 0},
        {head + "Content-Length: 2, 2\r\n\r\n{}", Verdict::Malformed, 0},
        {head + "Content-Length: 2;x\r\n\r\n{}", Verdict::Malformed, 0},
        {head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", Verdict::Malformed, 0},
        {head + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffffff\r\n", Verdict::Malformed, 0},
    };
    for (const auto& [bytes, verdict, size] : cases) {
        const Framing framing = FrameRequest(bytes, kLongest);
        EXPECT_EQ(framing.verdict, verdict) << bytes;
        if (verdict == Verdict::Complete) {
            EXPECT_EQ(framing.size, size) << bytes;
        }
    }
    EXPECT_EQ(FrameRequest(sized, kLongest).target, "/v1/ping");
    // The two body bytes are absent here: the flag has to be set before the body arrives, since
    // the client may be holding it back for the go-ahead.
    EXPECT_TRUE(
        FrameRequest(head + "Expect: 100-Continue\r\nContent-Length: 2\r\n\r\n", kLongest).expectsContinue);
}

} // namespace
} // namespace fc
