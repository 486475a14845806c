#pragma once

#include "backend/Refusal.h"
#include "backend/http/HttpServer.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace fc {

/// A request that has arrived whole, to be answered on another thread.
struct HeldRequest {
    std::uint64_t connection = 0;
    std::string bytes;
    std::string address;
    /// The connection has had as many requests as it may.
    bool last = false;
};

/// Watches every open connection from one thread, so that a connection that waits costs no thread. Each
/// request is read whole, in the time allowed, before it is handed on; the answer that comes back is sent
/// from here too.
class Poller {
public:
    /// Called on the poller's thread; `target` is the request's path.
    using Dispatch = std::function<void(HeldRequest request, std::string_view target)>;

    /// Takes over the listening socket, and starts at once.
    Poller(int listening, const ServerLimits& limits, Dispatch dispatch);
    ~Poller();

    /// From any thread. A `last` answer ends its connection once it is sent; a `held` one goes out only after
    /// `kHold`, while the connection costs no thread.
    void Deliver(std::uint64_t connection, std::string answer, bool last, bool held = false);

    /// A caller told to wait hears so only after this: one who tries again at once, in a loop, then asks at
    /// most once a second a connection.
    static constexpr std::chrono::seconds kHold{1};

private:
    using Clock = std::chrono::steady_clock;
    struct Connection;
    struct Answer {
        std::uint64_t connection = 0;
        std::string bytes;
        bool last = false;
        Clock::time_point due;
    };

    void Run();
    void Handle(std::uint64_t id, std::uint32_t events);
    void Accept();
    void Admit(int socket, std::string address);
    void Receive(Connection& connection);
    void Frame(Connection& connection);
    void Send(Connection& connection);
    void Refuse(Connection& connection, HttpStatus status, std::string_view reason);
    void TakeAnswers();
    void BeginSending(Answer answer);
    void Expire();
    void Watch(Connection& connection, std::uint32_t events);
    void WatchListening(std::uint32_t events);
    void Close(Connection& connection);

    const int m_listening;
    const ServerLimits m_limits;
    const Dispatch m_dispatch;
    const int m_epoll;
    const int m_wake;

    std::unordered_map<std::uint64_t, Connection> m_connections;
    std::unordered_map<std::string, std::size_t> m_perAddress;
    std::uint64_t m_lastId;
    Clock::time_point m_nextSweep;
    bool m_acceptPaused = false;

    std::mutex m_answering;
    std::vector<Answer> m_answers;
    /// On the poller's thread only.
    std::vector<Answer> m_held;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

} // namespace fc
