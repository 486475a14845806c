/*
 * Performs one UDP request and answer on a thread of its own. `Exchange` runs the blocking steps
 * in order: look-up, connect, send, wait, receive. An `Error` thrown in any of them is stored by
 * the packaged task and comes out of the future's `get`.
 */
#include "engine/net/Datagram.h"

#include "engine/base/Error.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace fc {
namespace {

// An IPv4 packet has at most 65,535 bytes with its headers, so no answer is cut short.
constexpr std::size_t kLongestDatagram = 65'536;

struct Socket {
    ~Socket() { close(descriptor); }

    // If this fails it holds -1, and the `connect` in `Exchange` then throws.
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

auto Resolve(const std::string& host, int port)
{
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found))
        throw Error("{}: {}", host, gai_strerror(failure));
    return std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>(found, freeaddrinfo);
}

std::string Exchange(const std::string& host, int port, const std::string& request,
                     std::chrono::milliseconds timeout)
{
    const auto checked = [&](ssize_t result) {
        if (result < 0)
            throw Error("{}: {}", host, std::generic_category().message(errno));
        return static_cast<std::size_t>(result);
    };

    const auto address = Resolve(host, port);
    const Socket socket;
    // On UDP this sends nothing. It fixes the peer, so that datagrams from other addresses are not
    // received and a refusal comes back as an error.
    checked(connect(socket.descriptor, address->ai_addr, address->ai_addrlen));
    checked(send(socket.descriptor, request.data(), request.size(), 0));

    pollfd readable{socket.descriptor, POLLIN, 0};
    // The time-out covers this wait alone, not the look-up before it. Zero means that nothing
    // arrived in time.
    if (checked(poll(&readable, 1, static_cast<int>(timeout.count()))) == 0)
        throw Error("{}: no answer within {} ms", host, timeout.count());

    std::string answer(kLongestDatagram, '\0');
    // `poll` can report a datagram that is then dropped for a bad checksum; without `MSG_DONTWAIT`
    // this would block past the time-out.
    answer.resize(checked(recv(socket.descriptor, answer.data(), answer.size(), MSG_DONTWAIT)));
    return answer;
}

} // namespace

std::future<std::string> ExchangeDatagram(std::string host, int port, std::string request,
                                          std::chrono::milliseconds timeout)
{
    // A name look-up can only block, so the exchange gets a thread, which shares nothing but the result.
    std::packaged_task<std::string()> task([host = std::move(host), port, request = std::move(request),
                                            timeout] { return Exchange(host, port, request, timeout); });
    std::future<std::string> answer = task.get_future();
    // The future of a packaged task does not wait when it is dropped, as one from `std::async`
    // would.
    std::thread(std::move(task)).detach();
    return answer;
}

} // namespace fc
