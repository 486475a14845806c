#include "backend/http/HttpServer.h"

#include "backend/Backend.h"
#include "backend/http/HttpFraming.h"
#include "backend/http/Poller.h"

#include <fcntl.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

namespace fc {
namespace {

/// Whether this thread's request has been read to its end. The library answers some without reading their
/// body, which would pass for the next request: behind a proxy, on a connection that players share.
thread_local bool requestWasRead = false;

/// The interim answer that the library gives to a sender who asked leave to send its body. The poller has
/// given it already, before the body came.
constexpr std::string_view kContinueLine = "HTTP/1.1 100 ";

/// The answer of a caller who has tried too often, and is held back a while.
constexpr std::string_view kToWait = "HTTP/1.1 429 ";

/// A request that has arrived whole, in the place of a socket: the library reads it and writes its answer
/// here.
class HeldStream final : public httplib::Stream {
public:
    explicit HeldStream(const HeldRequest& request) : m_request(request) {}

    ssize_t read(char* bytes, size_t size) override
    {
        const std::size_t count = std::min(size, m_request.bytes.size() - m_read);
        std::copy_n(m_request.bytes.data() + m_read, count, bytes);
        m_read += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        m_written.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    socket_t socket() const override { return INVALID_SOCKET; }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = m_request.address;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip.clear();
        port = 0;
    }

    std::string TakeAnswer()
    {
        if (m_written.starts_with(kContinueLine))
            m_written.erase(0, m_written.find("\r\n\r\n") + 4);
        return std::move(m_written);
    }

private:
    const HeldRequest& m_request;
    std::size_t m_read = 0;
    std::string m_written;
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
    response.set_header("Date", HttpDate());
}

/// Not the library's SO_REUSEPORT, with which a second server would silently take half of the players.
void ReuseAddress(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Their passwords are hashed.
bool IsLogin(std::string_view target)
{
    return target == "/v1/login" || target == "/v1/createAccount";
}

} // namespace

/// Reads requests and routes them to the back end; the poller carries the bytes.
class HttpServer::Listener final : public httplib::Server {
public:
    Listener(Backend& backend, const ServerLimits& limits)
    {
        set_socket_options(ReuseAddress);
        set_keep_alive_timeout(limits.idle.count());
        set_keep_alive_max_count(static_cast<std::size_t>(limits.requestsPerConnection));
        set_pre_routing_handler(RefusePacked);
        set_error_handler(Handler(ExplainFailure));
        set_post_routing_handler(AddHeaders);

        Get("/",
            [](const httplib::Request&, httplib::Response& response) { Answer(response, {.body = "{}"}); });
        Post(R"(/v1/(\w{1,32}))", [&backend](const httplib::Request& request, httplib::Response& response) {
            requestWasRead = true;
            const BackendReply reply = backend.Handle(request.matches.str(1), BearerToken(request),
                                                      request.body, request.remote_addr);
            if (reply.status == HttpStatus::ServerError)
                spdlog::error("{}: {}", request.path, reply.fault);
            Answer(response, reply);
        });
    }

    /// Gives the port.
    int Bind(const std::string& host, int port)
    {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));

        // The library lets only five connections wait to be accepted.
        ::listen(svr_sock_, SOMAXCONN);
        fcntl(svr_sock_, F_SETFL, fcntl(svr_sock_, F_GETFL) | O_NONBLOCK);
        return bound;
    }

    /// For the poller, which listens from now on.
    int TakeSocket() { return svr_sock_.exchange(INVALID_SOCKET); }

    void Serve(const HeldRequest& request, Poller& poller)
    {
        HeldStream stream(request);
        bool closed = false;
        requestWasRead = false;
        const bool understood = process_request(stream, request.last, closed, IgnoreRanges);
        std::string answer = stream.TakeAnswer();
        const bool toWait = answer.starts_with(kToWait);
        poller.Deliver(request.connection, std::move(answer),
                       !understood || closed || !requestWasRead || request.last, toWait);
    }
};

HttpServer::HttpServer(Backend& backend, const std::string& host, int port, const ServerLimits& limits)
    : m_listener(std::make_unique<Listener>(backend, limits)), m_port(m_listener->Bind(host, port)),
      m_workers(std::make_unique<httplib::ThreadPool>(limits.workers)),
      m_hashers(std::make_unique<httplib::ThreadPool>(limits.hashers)),
      m_poller(std::make_unique<Poller>(
          m_listener->TakeSocket(), limits,
          [this](HeldRequest request, std::string_view target) { Dispatch(std::move(request), target); }))
{
}

HttpServer::~HttpServer()
{
    // The answers being made still find the poller; those that it hands on now are never made.
    m_workers->shutdown();
    m_hashers->shutdown();
    m_poller.reset();
}

void HttpServer::Dispatch(HeldRequest request, std::string_view target)
{
    httplib::ThreadPool& lane = IsLogin(target) ? *m_hashers : *m_workers;
    lane.enqueue([this, held = std::move(request)] { m_listener->Serve(held, *m_poller); });
}

} // namespace fc
