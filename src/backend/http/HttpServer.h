#pragma once

#include "backend/http/Lane.h"

#include <chrono>
#include <memory>
#include <string>

namespace fc {

class Backend;

/// What one server lets its clients take. The defaults suit a server for tens of thousands of players.
struct ServerLimits {
    /// Open connections in all; 0 takes as many as the system's limit of open files leaves room for.
    std::size_t connections = 0;
    std::size_t connectionsPerAddress = 32;
    /// From a request's first byte to the end of its headers, and to its last byte.
    std::chrono::seconds headerArrival{3};
    std::chrono::seconds longestArrival{10};
    /// Between the requests of one connection, and before the first.
    std::chrono::seconds idle{1};
    int requestsPerConnection = 1000;
    std::size_t headerBytes = 8 << 10;
    /// What the connections hold at once, in all: their read buffers and the bodies being received. A body
    /// takes its room as soon as its length is known. When it is full, the requests that have been longest
    /// on their way are given up.
    std::size_t bodyMemory = 64 << 20;
    /// Threads that read and write the connections, and answer what needs nothing from the file: a ping,
    /// the time, a page of scores that is kept.
    int ioThreads = 0;
    /// Reads of the file: pages of scores not kept, a player's own score, a ping with a token.
    LaneLimits reading{.threads = 4, .queue = 256, .perAddress = 4, .perToken = 2};
    /// Device logins and logins without a password hash, which write but never wait for costly work.
    LaneLimits quick{.threads = 4, .queue = 1024, .perAddress = 0, .perToken = 0};
    /// Password hashes: each takes 64 MiB and a tenth of a second.
    LaneLimits hashing{.threads = 2, .queue = 16, .perAddress = 1, .perToken = 0};
    LaneLimits searching{.threads = 4, .queue = 64, .perAddress = 4, .perToken = 2};
    /// A player's writes, which take their turns at the file.
    LaneLimits writing{.threads = 2, .queue = 256, .perAddress = 8, .perToken = 2};
};

/// Serves a back end over plain HTTP, on threads of its own, for as long as it lives. A connection that
/// waits costs no thread and holds no buffer; nothing on those threads waits for the file or a client.
class HttpServer {
public:
    static constexpr std::chrono::seconds kLongestArrival = ServerLimits{}.longestArrival;
    /// A caller told to wait hears so only after this: one who tries again at once, in a loop, then asks
    /// at most once a second a connection.
    static constexpr std::chrono::seconds kHold{1};

    /// Port 0 takes any free one. Throws when the address cannot be had.
    HttpServer(Backend& backend, const std::string& host, int port, const ServerLimits& limits = {});
    ~HttpServer();

    int Port() const;
    /// Open connections.
    std::size_t Connections() const;

    /// Known only to the server's own file.
    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace fc
