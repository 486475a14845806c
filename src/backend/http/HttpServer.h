#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace httplib { // NOLINT(readability-identifier-naming): the library's own name
class ThreadPool;
}

namespace fc {

class Backend;
class Poller;
struct HeldRequest;

/// What one server lets its clients take. The defaults suit a server for a few thousand players.
struct ServerLimits {
    std::size_t connections = 1024;
    std::size_t connectionsPerAddress = 32;
    /// From a request's first byte to its last. A sender slower than that is cut off.
    std::chrono::seconds longestArrival{10};
    /// Between the requests of one connection.
    std::chrono::seconds idle{1};
    int requestsPerConnection = 5;
    int workers = 8;
    /// A password hash takes 64 MiB and a tenth of a second, so logins have threads of their own: a crowd
    /// of them never keeps the other requests waiting.
    int hashers = 2;
};

/// Serves a back end over plain HTTP, on threads of its own, for as long as it lives. A connection takes a
/// thread only while its request is answered.
class HttpServer {
public:
    static constexpr std::chrono::seconds kLongestArrival = ServerLimits{}.longestArrival;

    /// Port 0 takes any free one. Throws when the address cannot be had.
    HttpServer(Backend& backend, const std::string& host, int port, const ServerLimits& limits = {});
    ~HttpServer();

    int Port() const { return m_port; }

private:
    class Listener;

    void Dispatch(HeldRequest request, std::string_view target);

    std::unique_ptr<Listener> m_listener;
    int m_port;
    std::unique_ptr<httplib::ThreadPool> m_workers;
    std::unique_ptr<httplib::ThreadPool> m_hashers;
    std::unique_ptr<Poller> m_poller;
};

} // namespace fc
