/*
 * Runs the back end as an HTTP server until SIGINT or SIGTERM. `main` binds the command line's
 * options straight to the fields of its limit structs, whose initial values serve as the defaults,
 * and only after parsing hands them to `ServeUntilStopped`. That opens the database, starts the
 * server and sleeps until a signal comes. An exception on the way is printed and gives exit code
 * 1.
 */
#include "backend/Backend.h"
#include "backend/http/HttpServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <csignal>

namespace {

// Splits at the last colon, since an IPv6 host has colons of its own: "localhost:80" gives
// "localhost" and 80, "[::1]:8471" gives "::1" and 8471.
std::pair<std::string, int> SplitAddress(const std::string& address)
{
    const std::size_t colon = address.rfind(':');
    const char* const end = address.data() + address.size();
    std::uint16_t port = 0;
    // The number must reach to the very end and fit 16 bits, so "host:", "host:80x" and
    // "host:70000" are refused, as is an empty host. A missing colon is caught before it is used
    // as a position.
    if (colon == 0 || colon == std::string::npos ||
        std::from_chars(address.data() + colon + 1, end, port) != std::from_chars_result{end, {}})
        throw std::runtime_error(fmt::format("\"{}\" is not HOST:PORT", address));

    // The colon is at 1 or later here, so there is a character before it. In "[::1]:8471" it is at
    // 5, and the 3 characters from 1 on are the host.
    const bool bracketed = address.front() == '[' && address[colon - 1] == ']';
    return {bracketed ? address.substr(1, colon - 2) : address.substr(0, colon), port};
}

// Zero is refused. The help shows the value that `limit` holds during this call, so the default
// must be in it already.
template <class T>
void AddLimit(CLI::App& app, const char* name, T& limit, const char* description)
{
    app.add_option(name, limit, description)
        ->group("Limits")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
}

/// 0 is allowed, and means what the description says.
template <class T>
void AddCount(CLI::App& app, const char* name, T& limit, const char* description)
{
    app.add_option(name, limit, description)
        ->group("Limits")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
}

// Adds four options that share the lane's name: "hash" makes --hash-threads, --hash-queue,
// --hash-per-address and --hash-per-token. Threads and queue must be positive, while the two
// shares may be 0.
void AddLane(CLI::App& app, const std::string& name, fc::LaneLimits& lane, const char* what)
{
    AddLimit(app, ("--" + name + "-threads").c_str(), lane.threads, what);
    AddLimit(app, ("--" + name + "-queue").c_str(), lane.queue, "Requests that may wait for those threads");
    AddCount(app, ("--" + name + "-per-address").c_str(), lane.perAddress,
             "Of those, waiting or under way, from one address; 0 for no limit");
    AddCount(app, ("--" + name + "-per-token").c_str(), lane.perToken,
             "Of those, waiting or under way, with one token; 0 for no limit");
}

// Reads a plain number and stores it as a duration. The lambda runs during parsing, so `limit`
// must live until then. The default is given as text because a function option has no variable to
// take it from.
void AddSeconds(CLI::App& app, const char* name, std::chrono::seconds& limit, const char* description)
{
    app.add_option_function<std::int64_t>(
           name, [&limit](std::int64_t seconds) { limit = std::chrono::seconds(seconds); }, description)
        ->group("Limits")
        ->type_name("SECONDS")
        ->default_str(std::to_string(limit.count()))
        ->check(CLI::PositiveNumber);
}

// Options that take 0 go through `AddCount`, and their descriptions must say what 0 means; the
// others go through `AddLimit` or `AddSeconds`.
void AddLimits(CLI::App& app, fc::ServerLimits& server, fc::AccountLimits& accounts)
{
    AddCount(app, "--connections", server.connections,
             "Open connections in all; 0 for as many as the system's open-file limit allows");
    AddLimit(app, "--connections-per-address", server.connectionsPerAddress,
             "Open connections from one address");
    AddSeconds(app, "--header-arrival", server.headerArrival, "A request's headers must arrive within this");
    AddSeconds(app, "--arrival", server.longestArrival, "A request must arrive whole within this");
    AddSeconds(app, "--idle", server.idle, "A connection between requests is closed after this");
    AddLimit(app, "--requests-per-connection", server.requestsPerConnection, "Then the connection is closed");
    AddLimit(app, "--header-bytes", server.headerBytes, "A request's headers are at most this long");
    AddLimit(app, "--body-memory", server.bodyMemory,
             "Bytes that connections may hold at once, read buffers and bodies, in all; then the slowest "
             "requests are given up");
    AddCount(app, "--io-threads", server.ioThreads,
             "Threads that carry the connections and answer cheap requests; 0 for one a core, up to 16");
    AddLane(app, "read", server.reading, "Threads for reads: pages of scores, own scores");
    AddLane(app, "quick", server.quick, "Threads for device logins");
    AddLane(app, "hash", server.hashing, "Threads that check and make passwords, 64 MiB each");
    AddLane(app, "search", server.searching, "Threads for searches");
    AddLane(app, "write", server.writing, "Threads for players' writes");
    AddLimit(app, "--wrong-logins-per-account", accounts.wrongLoginsPerAccount,
             "Within the login window; then tries from addresses that never logged into it are spaced out");
    AddLimit(app, "--wrong-logins-per-address", accounts.wrongLoginsPerAddress,
             "Within the login window; then the address waits");
    AddSeconds(app, "--login-window", accounts.loginWindow, "Counted from the first wrong login");
    AddLimit(app, "--accounts-per-address", accounts.accountsPerAddress,
             "New accounts within the account window");
    AddSeconds(app, "--account-window", accounts.accountWindow, "Counted from the first new account");
    AddSeconds(app, "--token-lifetime", accounts.tokenLifetime, "After this a player logs in again");
}

void ServeUntilStopped(const std::string& address, fc::BackendOptions options, fc::ServerLimits limits)
{
    // Blocked before any thread starts, so that this one alone hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the one that starts them, so this must stay ahead of the back
    // end and the server.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto [host, port] = SplitAddress(address);
    // A new seed at each start, so that the random picks of a search differ from one run to the
    // next.
    options.seed = std::random_device()();
    fc::Backend backend(options);
    // Does an empty write, so that a database that cannot be written stops the program before it
    // announces an address.
    backend.Open();
    const fc::HttpServer server(backend, host, port, limits);
    // The port is the server's own, since port 0 asks for any free one. The host is printed as it
    // was typed, so an IPv6 address keeps the brackets that a URL needs.
    fmt::print("Listening on http://{}:{}\n", address.substr(0, address.rfind(':')), server.Port());
    // Output to a pipe or a file is buffered, and a program that waits for this line would not see
    // it while this thread sleeps.
    std::fflush(stdout);

    int received = 0;
    // After the signal the locals end in reverse order: first the server, then the back end that
    // it uses.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    // Bodies of a request and the memory of a hash are freed back to the system, not kept in each thread's
    // heap: memory that a crowd took comes back once it has gone.
    mallopt(M_MMAP_THRESHOLD, 64 << 10);

    std::string address = "127.0.0.1:8471";
    std::string file = "fennowcrag-server.db";
    fc::BackendOptions options;
    fc::ServerLimits limits;

    CLI::App app("Fennowcrag's online back end, for several players.", "fennowcrag-server");
    app.add_option("--listen", address, "Port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--db", file, "The database; made if need be")->type_name("FILE")->capture_default_str();
    AddLimits(app, limits, options.limits);
    // Returns from `main` by itself after --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    try {
        // A relative path counts from the working directory.
        options.file = std::filesystem::absolute(file);
        ServeUntilStopped(address, options, limits);
    } catch (const std::exception& error) {
        fmt::print(stderr, "fennowcrag-server: {}\n", error.what());
        return 1;
    }
    return 0;
}
