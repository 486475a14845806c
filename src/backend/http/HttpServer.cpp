#include "backend/http/HttpServer.h"

#include "backend/Backend.h"

#include <fmt/chrono.h>
#include <httplib.h>
#include <poll.h>
#include <spdlog/spdlog.h>

namespace fc {
namespace {

/// An open connection occupies a thread, so idle ones are closed soon.
constexpr std::size_t kThreads = 64;
constexpr int kIdleMilliseconds = 1000;
constexpr time_t kStallSeconds = 5;

/// With request line and headers. Well above the longest body, so that its sender gets to hear why it failed.
constexpr std::size_t kLongestRequest = 8 * Backend::kLongestBody;

/// Whether this thread's request has been read to its end. The library answers some without reading their
/// body, which would pass for the next request: behind a proxy, on a connection that players share.
thread_local bool requestWasRead = false;

/// Runs dry after `kLongestRequest` bytes, or when the request has taken `HttpServer::kLongestArrival`. The
/// library itself limits neither headers nor chunked bodies, nor the time that they take.
class CappedStream final : public httplib::Stream {
public:
    explicit CappedStream(httplib::Stream& stream)
        : m_stream(stream), m_deadline(std::chrono::steady_clock::now() + HttpServer::kLongestArrival)
    {
    }

    ssize_t read(char* bytes, size_t size) override
    {
        const bool dry = m_received >= kLongestRequest || std::chrono::steady_clock::now() > m_deadline;
        const ssize_t count = dry ? -1 : m_stream.read(bytes, size);
        m_received += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        return count;
    }

    ssize_t write(const char* bytes, size_t size) override { return m_stream.write(bytes, size); }
    bool is_readable() const override { return m_stream.is_readable(); }
    bool is_writable() const override { return m_stream.is_writable(); }
    socket_t socket() const override { return m_stream.socket(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        m_stream.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        m_stream.get_local_ip_and_port(ip, port);
    }

private:
    httplib::Stream& m_stream;
    const std::chrono::steady_clock::time_point m_deadline;
    std::size_t m_received = 0;
};

void Answer(httplib::Response& response, const BackendReply& reply)
{
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.body, "application/json");
}

std::string BearerToken(const httplib::Request& request)
{
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

/// A small packed body can unpack to any size.
httplib::Server::HandlerResponse RefusePacked(const httplib::Request& request, httplib::Response& response)
{
    if (!request.has_header("Content-Encoding"))
        return httplib::Server::HandlerResponse::Unhandled;
    Answer(response, BackendReply::Failure(HttpStatus::UnsupportedEncoding, "the body must not be encoded"));
    return httplib::Server::HandlerResponse::Handled;
}

/// Asking for the same range over and over would multiply an answer.
void IgnoreRanges(httplib::Request& request)
{
    request.ranges.clear();
}

/// The library's own refusals come without a reason.
void ExplainFailure(const httplib::Request&, httplib::Response& response)
{
    const auto status = static_cast<HttpStatus>(response.status);
    if (!response.body.empty())
        return;
    Answer(response, BackendReply::Failure(status, status == HttpStatus::NotFound
                                                       ? "no such operation"
                                                       : "the request is malformed or too large"));
}

void AddHeaders(const httplib::Request&, httplib::Response& response)
{
    if (!requestWasRead) {
        response.headers.erase("Keep-Alive");
        response.headers.erase("Connection");
        response.set_header("Connection", "close");
    }
    response.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(std::time(nullptr))));
}

/// Not the library's SO_REUSEPORT, with which a second server would silently take half of the players.
void ReuseAddress(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

class HttpServer::Listener final : public httplib::Server {
public:
    explicit Listener(Backend& backend)
    {
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
        set_tcp_nodelay(true);
        set_socket_options(ReuseAddress);
        set_keep_alive_timeout(kIdleMilliseconds / 1000);
        set_pre_routing_handler(RefusePacked);
        set_error_handler(Handler(ExplainFailure));
        set_post_routing_handler(AddHeaders);

        Get("/",
            [](const httplib::Request&, httplib::Response& response) { Answer(response, {.body = "{}"}); });
        Post(R"(/v1/(\w{1,32}))", [&backend](const httplib::Request& request, httplib::Response& response) {
            requestWasRead = true;
            const BackendReply reply =
                backend.Handle(request.matches.str(1), BearerToken(request), request.body);
            if (reply.status == HttpStatus::ServerError)
                spdlog::error("{}: {}", request.path, reply.fault);
            Answer(response, reply);
        });
    }

    int Bind(const std::string& host, int port)
    {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));

        // The library lets only five connections wait to be accepted.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        pollfd incoming{socket, POLLIN, 0};
        while (svr_sock_ != INVALID_SOCKET && poll(&incoming, 1, kIdleMilliseconds) > 0 &&
               ServeRequest(socket)) {
        }
        close(socket);
        return true;
    }

    /// False when the connection is to be closed.
    bool ServeRequest(socket_t socket)
    {
        return httplib::detail::process_client_socket(
            socket, kStallSeconds, 0, kStallSeconds, 0, [this](httplib::Stream& stream) {
                CappedStream capped(stream);
                bool closed = false;
                requestWasRead = false;
                return process_request(capped, false, closed, IgnoreRanges) && !closed && requestWasRead;
            });
    }
};

HttpServer::HttpServer(Backend& backend, const std::string& host, int port)
    : m_listener(std::make_unique<Listener>(backend)), m_port(m_listener->Bind(host, port)),
      m_thread([this] { m_listener->listen_after_bind(); })
{
    // A listener that has yet to start would miss being stopped.
    while (!m_listener->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    m_listener->stop();
    m_thread.join();
}

} // namespace fc
