#include "backend/http/HttpServer.h"

#include "backend/Backend.h"

#include <boost/asio.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <fmt/chrono.h>
#include <spdlog/spdlog.h>

#include <sys/resource.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace fc {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using Parser = http::request_parser<http::string_body>;

/// What is read from a socket at most at once.
constexpr std::size_t kReadSize = 16 << 10;
/// What a closing connection still reads and throws away, so that its answer is not lost to a reset.
constexpr std::size_t kMostDrained = 1 << 20;
constexpr std::chrono::seconds kDrainTime{2};
constexpr std::chrono::seconds kLongestWrite{10};
constexpr std::size_t kOwnDescriptors = 64;

std::string_view ReasonPhrase(HttpStatus status)
{
    switch (status) {
    case HttpStatus::Ok: return "OK";
    case HttpStatus::BadRequest: return "Bad Request";
    case HttpStatus::Unauthorized: return "Unauthorized";
    case HttpStatus::NotFound: return "Not Found";
    case HttpStatus::RequestTimeout: return "Request Timeout";
    case HttpStatus::Conflict: return "Conflict";
    case HttpStatus::TooLarge: return "Content Too Large";
    case HttpStatus::UnsupportedEncoding: return "Unsupported Media Type";
    case HttpStatus::TooManyRequests: return "Too Many Requests";
    case HttpStatus::HeadersTooLarge: return "Request Header Fields Too Large";
    case HttpStatus::ServerError: return "Internal Server Error";
    case HttpStatus::NotImplemented: return "Not Implemented";
    case HttpStatus::Unavailable: return "Service Unavailable";
    }
    return "Unknown";
}

/// The time in an answer's Date header, made once a second on each thread.
const std::string& HttpDate()
{
    thread_local std::time_t madeAt = 0;
    thread_local std::string date;
    const std::time_t now = std::time(nullptr);
    if (now != madeAt) {
        madeAt = now;
        date = fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(now));
    }
    return date;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsOperation(std::string_view name)
{
    return !name.empty() && name.size() <= 32 && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

std::string BearerToken(const http::request<http::string_body>& request)
{
    constexpr std::string_view kScheme = "Bearer ";
    const std::string_view header = request[http::field::authorization];
    return header.starts_with(kScheme) ? std::string(header.substr(kScheme.size())) : "";
}

/// Reads a request's head as it comes, byte by byte and only once, for what the parser would pass over: a
/// line that ends without a carriage return, or a carriage return alone; a line folded onto the one before;
/// a NUL. Any of them could make a proxy in front read the request otherwise.
class HeadCheck {
public:
    enum class Verdict { Reading, Ended, Malformed };

    void Restart() { *this = {}; }

    Verdict Read(std::string_view bytes)
    {
        for (const char byte : bytes) {
            if (m_verdict != Verdict::Reading)
                return m_verdict;
            if (byte == '\0' || (m_previous == '\r' && byte != '\n') ||
                (byte == '\n' && m_previous != '\r') || (m_lineLength == 0 && (byte == ' ' || byte == '\t')))
                m_verdict = Verdict::Malformed;
            else if (byte == '\n') {
                if (m_lineLength == 1 && m_sawLine)
                    m_verdict = Verdict::Ended;
                m_sawLine = m_sawLine || m_lineLength > 1;
                m_lineLength = 0;
            } else
                ++m_lineLength;
            m_previous = byte;
            ++m_read;
        }
        return m_verdict;
    }

    /// Of the bytes given, those read.
    std::size_t ReadCount() const { return m_read; }

private:
    Verdict m_verdict = Verdict::Reading;
    char m_previous = '\n';
    std::size_t m_lineLength = 0;
    bool m_sawLine = false;
    std::size_t m_read = 0;
};

} // namespace

struct HttpServer::Impl {
    Impl(Backend& owner, const std::string& host, int wanted, const ServerLimits& given);
    ~Impl();

    /// Takes a place for a newcomer, or says why there is none.
    std::optional<std::string_view> Admit(const std::string& address)
    {
        const std::scoped_lock lock(counting);
        if (open >= limits.connections)
            return "the server is full";
        std::size_t& fromThere = perAddress[address];
        if (fromThere >= limits.connectionsPerAddress)
            return "too many connections from this address";
        ++fromThere;
        ++open;
        return std::nullopt;
    }

    void Leave(const std::string& address)
    {
        const std::scoped_lock lock(counting);
        --open;
        if (--perAddress[address] == 0)
            perAddress.erase(address);
    }

    bool ReserveBody(std::size_t bytes)
    {
        std::size_t taken = bodyBytes.load();
        do {
            if (taken + bytes > limits.bodyMemory)
                return false;
        } while (!bodyBytes.compare_exchange_weak(taken, taken + bytes));
        return true;
    }

    void Accept();

    Backend& backend;
    ServerLimits limits;
    /// Before what holds the connections, which give their places back as they go.
    mutable std::mutex counting;
    std::size_t open = 0;
    std::unordered_map<std::string, std::size_t> perAddress;
    std::atomic<std::size_t> bodyBytes = 0;

    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    Tcp::acceptor acceptor;
    asio::steady_timer acceptPause;
    std::size_t nextContext = 0;
    int port = 0;

    /// Their work, ended, still finds the contexts: it only queues there.
    Lane quick;
    Lane hashing;
    Lane searching;
    Lane writing;
    std::vector<std::thread> threads;
};

namespace {

/// One client's connection, from its first byte to its close. It lives as long as an operation on it is
/// under way; it is only ever touched from the thread of its own context.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(HttpServer::Impl& server, Tcp::socket socket, std::string address)
        : m_server(server), m_socket(std::move(socket)), m_timer(m_socket.get_executor()),
          m_address(std::move(address))
    {
    }

    ~Session()
    {
        GiveBackBody();
        if (m_admitted)
            m_server.Leave(m_address);
    }

    asio::any_io_executor Executor() { return m_socket.get_executor(); }

    /// Admitted in the order of arrival, or else told why not.
    void Start(std::optional<std::string_view> refusal)
    {
        m_socket.set_option(Tcp::no_delay(true));
        if (refusal) {
            Refuse(HttpStatus::Unavailable, *refusal);
            return;
        }
        m_admitted = true;
        WaitForRequest();
    }

private:
    enum class Phase { Waiting, Head, Body, Working, Writing, Closing };

    /// The timer ends whatever is under way at `deadline`.
    void Arm(Clock::time_point deadline)
    {
        m_timer.expires_at(deadline);
        m_timer.async_wait([self = shared_from_this(), generation = ++m_generation](const ErrorCode& error) {
            if (!error && generation == self->m_generation)
                self->Expire();
        });
    }

    void Disarm()
    {
        ++m_generation;
        m_timer.cancel();
    }

    void Expire()
    {
        m_expired = true;
        ErrorCode ignored;
        if (m_phase == Phase::Waiting || m_phase == Phase::Writing || m_phase == Phase::Closing)
            m_socket.close(ignored);
        else
            m_socket.cancel(ignored);
    }

    /// Until the first byte of the next request, the connection holds no buffer.
    void WaitForRequest()
    {
        m_phase = Phase::Waiting;
        if (m_buffer.size() > 0) {
            BeginRequest();
            return;
        }
        m_buffer.shrink_to_fit();
        Arm(Clock::now() + m_server.limits.idle);
        m_socket.async_wait(Tcp::socket::wait_read, [self = shared_from_this()](const ErrorCode& error) {
            if (!error && self->m_phase == Phase::Waiting)
                self->BeginRequest();
        });
    }

    void BeginRequest()
    {
        m_phase = Phase::Head;
        m_started = Clock::now();
        m_head.Restart();
        m_checked = 0;
        m_parser.emplace();
        m_parser->header_limit(static_cast<std::uint32_t>(m_server.limits.headerBytes));
        m_parser->body_limit(Backend::kLongestBody);
        Arm(m_started + HeadTime());
        Parse();
    }

    std::chrono::seconds HeadTime() const
    {
        return std::min(m_server.limits.headerArrival, m_server.limits.longestArrival);
    }

    void Receive()
    {
        const auto room = m_buffer.prepare(kReadSize);
        m_socket.async_read_some(room, [self = shared_from_this()](const ErrorCode& error,
                                                                   std::size_t count) {
            self->m_buffer.commit(count);
            if (self->m_expired) {
                self->Refuse(HttpStatus::RequestTimeout,
                             fmt::format("a request must arrive whole within {} s",
                                         (self->m_phase == Phase::Head ? self->HeadTime()
                                                                       : self->m_server.limits.longestArrival)
                                             .count()));
            } else if (error)
                self->Close();
            else
                self->Parse();
        });
    }

    void Parse()
    {
        while (m_buffer.size() > 0 && !m_parser->is_done()) {
            const auto bytes = static_cast<const char*>(m_buffer.data().data());
            if (!m_parser->is_header_done() && m_checked < m_buffer.size()) {
                const std::size_t unread = m_buffer.size() - m_checked;
                if (m_head.Read({bytes + m_checked, unread}) == HeadCheck::Verdict::Malformed) {
                    Refuse(HttpStatus::BadRequest, "the request is malformed");
                    return;
                }
                m_checked = m_buffer.size();
            }
            const bool hadHead = m_parser->is_header_done();
            ErrorCode error;
            const std::size_t used = m_parser->put(m_buffer.data(), error);
            m_buffer.consume(used);
            m_checked -= std::min(m_checked, used);
            if (error && error != http::error::need_more) {
                RefuseMalformed(error);
                return;
            }
            if (!hadHead && m_parser->is_header_done() && !AcceptHead())
                return;
            if (used == 0)
                break;
        }
        if (m_parser->is_done())
            Dispatch();
        else if (m_phase != Phase::Closing)
            Receive();
    }

    void RefuseMalformed(const ErrorCode& error)
    {
        if (error == http::error::header_limit)
            Refuse(HttpStatus::HeadersTooLarge,
                   fmt::format("the headers are at most {} bytes", m_server.limits.headerBytes));
        else if (error == http::error::body_limit)
            Refuse(HttpStatus::TooLarge, fmt::format("a request is at most {} bytes", Backend::kLongestBody));
        else
            Refuse(HttpStatus::BadRequest, "the request is malformed");
    }

    /// What the parser lets pass, but a proxy in front might read otherwise, is refused before the body.
    bool AcceptHead()
    {
        const auto& request = m_parser->get();
        const auto lengths = request.equal_range(http::field::content_length);
        const auto codings = request.equal_range(http::field::transfer_encoding);
        const std::size_t lengthCount =
            static_cast<std::size_t>(std::distance(lengths.first, lengths.second));
        const std::size_t codingCount =
            static_cast<std::size_t>(std::distance(codings.first, codings.second));
        if (lengthCount > 1 || (lengthCount == 1 && codingCount > 0) ||
            (lengthCount == 1 &&
             !std::ranges::all_of(lengths.first->value(), [](char c) { return c >= '0' && c <= '9'; }))) {
            Refuse(HttpStatus::BadRequest, "a request has one length, or is sent in chunks");
            return false;
        }
        if (codingCount > 1 ||
            (codingCount == 1 && !SameLetters(Trimmed(codings.first->value()), "chunked"))) {
            Refuse(HttpStatus::NotImplemented, "a body is sent as it is, or in chunks");
            return false;
        }
        if (request.count(http::field::content_encoding) > 0) {
            Refuse(HttpStatus::UnsupportedEncoding, "the body must not be encoded");
            return false;
        }

        const std::size_t body = codingCount > 0
                                     ? Backend::kLongestBody
                                     : static_cast<std::size_t>(m_parser->content_length().value_or(0));
        if (body > HttpServer::kSmallBody) {
            if (!m_server.ReserveBody(body)) {
                Refuse(HttpStatus::Unavailable, "the server is busy, try again in a moment");
                return false;
            }
            m_reservedBody = body;
        }
        m_phase = Phase::Body;
        Arm(m_started + m_server.limits.longestArrival);
        if (SameLetters(request[http::field::expect], "100-continue") && !m_parser->is_done())
            SendContinue();
        return true;
    }

    /// The client waits for leave to send its body; the body is read in the meantime all the same.
    void SendContinue()
    {
        static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        ErrorCode ignored;
        asio::write(m_socket, asio::buffer(kContinue), ignored);
    }

    void GiveBackBody()
    {
        if (m_reservedBody > 0)
            m_server.bodyBytes -= m_reservedBody;
        m_reservedBody = 0;
    }

    void Dispatch()
    {
        m_phase = Phase::Working;
        Disarm();
        auto& request = m_parser->get();
        const std::string_view target = request.target();
        if (request.method() == http::verb::get && target == "/") {
            Answer({.body = "{}"});
            return;
        }
        constexpr std::string_view kPrefix = "/v1/";
        const std::string_view operation = target.starts_with(kPrefix) ? target.substr(kPrefix.size()) : "";
        if (request.method() != http::verb::post || !IsOperation(operation)) {
            Answer(BackendReply::Failure(HttpStatus::NotFound, "no such operation"));
            return;
        }

        Backend& backend = m_server.backend;
        const std::string token = BearerToken(request);
        const Work work = backend.WorkOf(operation, request.body());
        if (work == Work::Inline) {
            Answer(Handle(std::string(operation), token));
            return;
        }
        Lane& lane = work == Work::Quick    ? m_server.quick
                     : work == Work::Hash   ? m_server.hashing
                     : work == Work::Search ? m_server.searching
                                            : m_server.writing;
        auto reply = std::make_shared<BackendReply>();
        const Lane::Verdict verdict = lane.Submit(
            m_address, token,
            [self = shared_from_this(), reply, name = std::string(operation), token] {
                *reply = self->Handle(name, token);
            },
            [self = shared_from_this(), reply] {
                asio::post(self->m_socket.get_executor(), [self, reply] { self->Answer(*reply); });
            });
        if (verdict == Lane::Verdict::OverShare)
            Answer(BackendReply::Failure(HttpStatus::TooManyRequests, "too many requests at once, wait 1 s"));
        else if (verdict == Lane::Verdict::Busy)
            Answer(
                BackendReply::Failure(HttpStatus::Unavailable, "the server is busy, try again in a moment"));
    }

    /// On any thread: the request is not touched by any other while its answer is made.
    BackendReply Handle(const std::string& operation, const std::string& token)
    {
        BackendReply reply = m_server.backend.Handle(operation, token, m_parser->get().body(), m_address);
        if (reply.status == HttpStatus::ServerError)
            spdlog::error("{}: {}", operation, reply.fault);
        return reply;
    }

    void Answer(const BackendReply& reply)
    {
        GiveBackBody();
        const bool keep = m_parser->keep_alive() && ++m_served < m_server.limits.requestsPerConnection;
        m_parser.reset();
        Write(reply.status, reply.body, keep);
    }

    /// Refuses what has been read of a request, and closes the connection: nothing after it is read as a
    /// request.
    void Refuse(HttpStatus status, std::string_view reason)
    {
        GiveBackBody();
        m_parser.reset();
        m_buffer.consume(m_buffer.size());
        Write(status, BackendReply::Failure(status, reason).body, false);
    }

    void Write(HttpStatus status, std::string_view body, bool keep)
    {
        m_phase = Phase::Writing;
        m_expired = false;
        m_answer =
            fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                        "Date: {}\r\n{}\r\n{}",
                        static_cast<int>(status), ReasonPhrase(status), body.size(), HttpDate(),
                        keep ? fmt::format("Keep-Alive: timeout={}, max={}\r\n", m_server.limits.idle.count(),
                                           m_server.limits.requestsPerConnection)
                             : "Connection: close\r\n",
                        body);
        const auto send = [self = shared_from_this(), keep] {
            self->Arm(Clock::now() + kLongestWrite);
            asio::async_write(self->m_socket, asio::buffer(self->m_answer),
                              [self, keep](const ErrorCode& error, std::size_t) {
                                  self->m_answer.clear();
                                  self->m_answer.shrink_to_fit();
                                  if (error)
                                      self->Close();
                                  else if (keep)
                                      self->WaitForRequest();
                                  else
                                      self->Linger();
                              });
        };
        if (status != HttpStatus::TooManyRequests) {
            send();
            return;
        }
        // Held back without a thread.
        m_timer.expires_after(HttpServer::kHold);
        m_timer.async_wait(
            [send, generation = ++m_generation, self = shared_from_this()](const ErrorCode& error) {
                if (!error && generation == self->m_generation)
                    send();
            });
    }

    /// Says it is done, and reads what the client still sends for a while, so that the client reads the
    /// answer before the close.
    void Linger()
    {
        m_phase = Phase::Closing;
        ErrorCode ignored;
        m_socket.shutdown(Tcp::socket::shutdown_send, ignored);
        m_buffer.consume(m_buffer.size());
        Arm(Clock::now() + kDrainTime);
        Drain();
    }

    void Drain()
    {
        m_socket.async_read_some(m_buffer.prepare(kReadSize),
                                 [self = shared_from_this()](const ErrorCode& error, std::size_t count) {
                                     self->m_drained += count;
                                     if (error || self->m_drained > kMostDrained)
                                         self->Close();
                                     else
                                         self->Drain();
                                 });
    }

    void Close()
    {
        m_phase = Phase::Closing;
        Disarm();
        ErrorCode ignored;
        m_socket.close(ignored);
    }

    HttpServer::Impl& m_server;
    Tcp::socket m_socket;
    asio::steady_timer m_timer;
    const std::string m_address;
    bool m_admitted = false;
    Phase m_phase = Phase::Waiting;
    std::uint64_t m_generation = 0;
    bool m_expired = false;
    Clock::time_point m_started;
    boost::beast::flat_buffer m_buffer;
    HeadCheck m_head;
    /// Of the buffer's bytes, those that `m_head` has read.
    std::size_t m_checked = 0;
    std::optional<Parser> m_parser;
    std::size_t m_reservedBody = 0;
    int m_served = 0;
    std::string m_answer;
    std::size_t m_drained = 0;
};

/// Each connection is a descriptor. The soft limit is raised as far as the system lets it.
std::size_t ConnectionsTheSystemAllows()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur > 2 * kOwnDescriptors ? files.rlim_cur - kOwnDescriptors : kOwnDescriptors;
}

int DefaultIoThreads()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 16U));
}

} // namespace

HttpServer::Impl::Impl(Backend& owner, const std::string& host, int wanted, const ServerLimits& given)
    : backend(owner), limits(given), contexts([&] {
          std::vector<std::unique_ptr<asio::io_context>> made;
          for (int i = 0; i < (given.ioThreads > 0 ? given.ioThreads : DefaultIoThreads()); ++i)
              made.push_back(std::make_unique<asio::io_context>(1));
          return made;
      }()),
      acceptor(*contexts.front()), acceptPause(*contexts.front()), quick(given.quick), hashing(given.hashing),
      searching(given.searching), writing(given.writing)
{
    const std::size_t allowed = ConnectionsTheSystemAllows();
    if (limits.connections == 0 || limits.connections > allowed)
        limits.connections = allowed;

    ErrorCode error;
    const Tcp::endpoint endpoint(asio::ip::make_address(host, error), static_cast<std::uint16_t>(wanted));
    if (!error)
        acceptor.open(endpoint.protocol(), error);
    if (!error)
        // Not SO_REUSEPORT, with which a second server would silently take half of the players.
        acceptor.set_option(Tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, wanted, error.message()));
    port = acceptor.local_endpoint().port();

    for (auto& context : contexts)
        keepRunning.push_back(asio::make_work_guard(*context));
    Accept();
    for (auto& context : contexts)
        threads.emplace_back([&context] { context->run(); });
}

HttpServer::Impl::~Impl()
{
    for (auto& context : contexts)
        context->stop();
    for (std::thread& thread : threads)
        thread.join();
    ErrorCode ignored;
    acceptor.close(ignored);
}

void HttpServer::Impl::Accept()
{
    asio::io_context& context = *contexts[nextContext++ % contexts.size()];
    acceptor.async_accept(context, [this](const ErrorCode& error, Tcp::socket socket) {
        if (error == asio::error::operation_aborted || !acceptor.is_open())
            return;
        if (error) {
            // Out of descriptors, most likely: those that wait are taken a moment later.
            acceptPause.expires_after(std::chrono::milliseconds(50));
            acceptPause.async_wait([this](const ErrorCode& waited) {
                if (!waited)
                    Accept();
            });
            return;
        }
        ErrorCode unknown;
        const Tcp::endpoint from = socket.remote_endpoint(unknown);
        if (!unknown) {
            std::string address = from.address().to_string();
            const std::optional<std::string_view> refusal = Admit(address);
            auto session = std::make_shared<Session>(*this, std::move(socket), std::move(address));
            asio::post(session->Executor(), [session, refusal] { session->Start(refusal); });
        }
        Accept();
    });
}

HttpServer::HttpServer(Backend& backend, const std::string& host, int port, const ServerLimits& limits)
    : m_impl(std::make_unique<Impl>(backend, host, port, limits))
{
}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const
{
    return m_impl->port;
}

std::size_t HttpServer::Connections() const
{
    const std::scoped_lock lock(m_impl->counting);
    return m_impl->open;
}

} // namespace fc
