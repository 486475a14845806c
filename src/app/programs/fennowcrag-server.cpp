#include "backend/Backend.h"
#include "backend/http/HttpServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <csignal>

namespace {

std::pair<std::string, int> SplitAddress(const std::string& address)
{
    const std::size_t colon = address.rfind(':');
    const char* const end = address.data() + address.size();
    std::uint16_t port = 0;
    if (colon == 0 || colon == std::string::npos ||
        std::from_chars(address.data() + colon + 1, end, port) != std::from_chars_result{end, {}})
        throw std::runtime_error(fmt::format("\"{}\" is not HOST:PORT", address));

    const bool bracketed = address.front() == '[' && address[colon - 1] == ']';
    return {bracketed ? address.substr(1, colon - 2) : address.substr(0, colon), port};
}

void ServeUntilStopped(const std::string& address, const std::filesystem::path& file)
{
    // Blocked before any thread starts, so that this one alone hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto [host, port] = SplitAddress(address);
    fc::Backend backend({.file = file, .seed = std::random_device()()});
    backend.Open();
    const fc::HttpServer server(backend, host, port);
    fmt::print("Listening on http://{}:{}\n", address.substr(0, address.rfind(':')), server.Port());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    std::string address = "127.0.0.1:8471";
    std::string file = "fennowcrag-server.db";

    CLI::App app("Fennowcrag's online back end, for several players.", "fennowcrag-server");
    app.add_option("--listen", address, "Port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--db", file, "The database; made if need be")->type_name("FILE")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        ServeUntilStopped(address, std::filesystem::absolute(file));
    } catch (const std::exception& error) {
        fmt::print(stderr, "fennowcrag-server: {}\n", error.what());
        return 1;
    }
    return 0;
}
