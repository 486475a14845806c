#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace fc {

class Backend;

/// Serves a back end over plain HTTP, on threads of its own, for as long as it lives.
class HttpServer {
public:
    /// From a request's first byte to its last. A sender slower than that is cut off, or a few of them would
    /// keep every thread waiting.
    static constexpr std::chrono::seconds kLongestArrival{10};

    /// Port 0 takes any free one. Throws when the address cannot be had.
    HttpServer(Backend& backend, const std::string& host, int port);
    ~HttpServer();

    int Port() const { return m_port; }

private:
    class Listener;

    std::unique_ptr<Listener> m_listener;
    int m_port;
    std::thread m_thread;
};

} // namespace fc
