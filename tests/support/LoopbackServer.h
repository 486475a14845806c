#pragma once

#include "engine/Engine.h"

#include <httplib.h>

#include <thread>

namespace fc {

/// A real web server on a free port of this machine. Its handlers run on other threads.
template <class Server = httplib::Server>
class LoopbackServer : public Server {
public:
    template <class... Args>
    explicit LoopbackServer(Args... args) : Server(args...), m_port(this->bind_to_any_port("127.0.0.1"))
    {
        // Otherwise stopping waits for the client's idle connections.
        this->set_keep_alive_max_count(1);
    }

    ~LoopbackServer() override
    {
        this->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    /// Call once the handlers are set.
    void Start()
    {
        m_thread = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running())
            std::this_thread::yield();
    }

    std::string Url(std::string_view path) const
    {
        const char* scheme = std::is_same_v<Server, httplib::Server> ? "http" : "https";
        return fmt::format("{}://127.0.0.1:{}{}", scheme, m_port, path);
    }

private:
    int m_port;
    std::thread m_thread;
};

/// Runs frames in which no time passes, until the network has done its part. False if it never does.
template <class Condition>
bool AwaitNetwork(Engine& engine, Condition isDone)
{
    for (int tries = 0; tries < 30'000 && !isDone(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step(0);
    }
    return isDone();
}

} // namespace fc
