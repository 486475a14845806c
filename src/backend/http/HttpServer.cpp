#include "backend/http/HttpServer.h"

#include "backend/Backend.h"

#include <boost/asio.hpp>
#include <boost/beast/core/buffers_prefix.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <fmt/chrono.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

namespace fc {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using Parser = http::request_parser<http::string_body>;
/// Each connection is carried by one event loop, so its socket and timers name that loop's executor rather
/// than a type-erased one, which would cost a copy and an indirection at every read, write and wait.
using LoopExecutor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<Tcp, LoopExecutor>;
using Stream = boost::beast::basic_stream<Tcp, LoopExecutor, boost::beast::unlimited_rate_policy>;
using Timer = asio::basic_waitable_timer<Clock, asio::wait_traits<Clock>, LoopExecutor>;

/// The read buffer of a request under way: a request of the game's in one read, most often, and little
/// held by a crowd of slow ones.
constexpr std::size_t kReadSize = 4 << 10;
/// What a closing connection still reads and throws away, so that its answer is not lost to a reset.
constexpr std::size_t kMostDrained = 1 << 20;
constexpr std::chrono::seconds kDrainTime{2};
constexpr std::chrono::seconds kLongestWrite{10};
/// Connections told at once that there is no room, at most, and as many given up for a newcomer: descriptors
/// kept for them beyond the limit of connections. Fewer under a low limit of files.
constexpr std::size_t kMostRefusing = 256;
constexpr std::size_t kFewestRefusing = 4;
/// Of each connection to the file: the file, its log and the log's index.
constexpr std::size_t kDescriptorsPerReader = 3;
/// For the log and whatever a library opens now and then.
constexpr std::size_t kSpareDescriptors = 16;
/// How often the memory that a crowd left is looked at.
constexpr std::chrono::seconds kTrimPause{2};
/// A crowd this large, gone, leaves memory worth giving back.
constexpr std::size_t kTrimAfter = 8 << 20;

/// Counted by share: an IPv6 client has a /64 of its own to choose its addresses from.
std::string ShareKey(const asio::ip::address& address)
{
    if (!address.is_v6())
        return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

/// What the process holds now, the listening socket and the event loops included.
std::size_t OpenDescriptors()
{
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end;
         entry.increment(error))
        ++count;
    return count;
}

std::string_view ReasonPhrase(HttpStatus status)
{
    return http::obsolete_reason(static_cast<http::status>(status));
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
        // On locals: what is written through a member could be the bytes themselves, so the compiler would
        // read every member again at every byte.
        char previous = m_previous;
        std::size_t lineLength = m_lineLength;
        bool sawLine = m_sawLine;
        Verdict verdict = m_verdict;
        for (const char byte : bytes) {
            if (verdict != Verdict::Reading)
                break;
            if (byte == '\0' || (previous == '\r' && byte != '\n') || (byte == '\n' && previous != '\r') ||
                (lineLength == 0 && (byte == ' ' || byte == '\t')))
                verdict = Verdict::Malformed;
            else if (byte == '\n') {
                if (lineLength == 1 && sawLine)
                    verdict = Verdict::Ended;
                sawLine = sawLine || lineLength > 1;
                lineLength = 0;
            } else
                ++lineLength;
            previous = byte;
        }
        m_previous = previous;
        m_lineLength = lineLength;
        m_sawLine = sawLine;
        m_verdict = verdict;
        return verdict;
    }

private:
    Verdict m_verdict = Verdict::Reading;
    char m_previous = '\n';
    std::size_t m_lineLength = 0;
    bool m_sawLine = false;
};

class Session;

/// A request that has begun to arrive and not ended, with what its connection holds.
struct Partial {
    std::weak_ptr<Session> session;
    const Session* who;
    const std::atomic<std::size_t>* held;
    bool shedding = false;
};
using Partials = std::multimap<Clock::time_point, Partial>;

} // namespace

struct HttpServer::Impl {
    Impl(Backend& owner, const std::string& host, int wanted, const ServerLimits& given);
    ~Impl();

    /// Takes a place for a newcomer, or says why there is none. When all are taken, the slowest request
    /// under way gives its place up instead. An empty reason is a refusal that cannot even be told.
    std::optional<std::string_view> Admit(const std::string& address)
    {
        {
            const std::scoped_lock lock(counting);
            std::size_t& fromThere = perAddress[address];
            if (fromThere < limits.connectionsPerAddress &&
                (open < limits.connections || (shedding < mostRefusing && ShedSlowest(1, nullptr) > 0))) {
                ++fromThere;
                ++open;
                peakOpen = std::max(peakOpen, open);
                crowded = open >= limits.connections * 3 / 4;
                return std::nullopt;
            }
            const std::string_view reason = fromThere >= limits.connectionsPerAddress
                                                ? "too many connections from this address"
                                                : "the server is full";
            if (fromThere == 0)
                perAddress.erase(address);
            if (refusing >= mostRefusing)
                return "";
            ++refusing;
            return reason;
        }
    }

    void Leave(const std::string& address)
    {
        const std::scoped_lock lock(counting);
        --open;
        crowded = open >= limits.connections * 3 / 4;
        if (--perAddress[address] == 0)
            perAddress.erase(address);
    }

    void Refused()
    {
        const std::scoped_lock lock(counting);
        --refusing;
    }

    void Shed()
    {
        const std::scoped_lock lock(counting);
        --shedding;
    }

    /// Counts `bytes` more that a connection holds. Past the budget, the slowest partial requests but
    /// `self`'s are given up for them; false when there are none to give up.
    bool Hold(std::size_t bytes, const Session* self)
    {
        const std::size_t now = held.fetch_add(bytes) + bytes;
        if (now <= limits.bodyMemory || bytes == 0)
            return true;
        const std::scoped_lock lock(counting);
        if (ShedSlowest(std::min(bytes, now - limits.bodyMemory), self) > 0)
            return true;
        held -= bytes;
        return false;
    }

    void Release(std::size_t bytes) { held -= bytes; }

    /// Gives up the oldest partial requests that are not already going, until they hold `bytes`, and says
    /// how many; for a place (`self` empty), the oldest one, or an idle connection.
    std::size_t ShedSlowest(std::size_t bytes, const Session* self);

    Partials::iterator AddPartial(Clock::time_point started, Partial partial)
    {
        const std::scoped_lock lock(partialGuard);
        return partials.emplace(started, std::move(partial));
    }

    void RemovePartial(Partials::iterator partial)
    {
        const std::scoped_lock lock(partialGuard);
        partials.erase(partial);
    }

    Lane& LaneOf(Work work)
    {
        switch (work) {
        case Work::Read: return reading;
        case Work::Quick: return quick;
        case Work::Hash:
        case Work::HashAhead: return hashing;
        case Work::Search: return searching;
        case Work::Write: return writing;
        }
        return reading;
    }

    void Accept();
    /// Gives back to the system the memory that a crowd took, once it has gone.
    void Trim(const std::stop_token& stop);

    Backend& backend;
    ServerLimits limits;
    /// Before what holds the connections, which give their places back as they go.
    mutable std::mutex counting;
    std::size_t open = 0;
    /// Of the refused connections, and of those given up, at most.
    std::size_t mostRefusing = kMostRefusing;
    std::size_t refusing = 0;
    std::size_t shedding = 0;
    std::size_t peakOpen = 0;
    std::unordered_map<std::string, std::size_t> perAddress;
    /// Bytes of read buffers and bodies.
    std::atomic<std::size_t> held = 0;
    /// Near the limit of connections: the idle ones may then be closed for newcomers too.
    std::atomic<bool> crowded = false;
    std::mutex partialGuard;
    Partials partials;

    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    Tcp::acceptor acceptor;
    asio::steady_timer acceptPause;
    std::size_t nextContext = 0;
    int port = 0;

    /// Their work, ended, still finds the contexts: it only queues there.
    Lane reading;
    Lane quick;
    Lane hashing;
    Lane searching;
    Lane writing;
    std::vector<std::thread> threads;
    std::jthread trimmer;
};

namespace {

using Json = nlohmann::json;

/// One client's connection, from its first byte to its close. It lives as long as an operation on it is
/// under way; it is only ever touched from the thread of its own context.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(HttpServer::Impl& server, Socket socket, std::string address)
        : m_server(server), m_stream(std::move(socket)), m_wire(*this), m_timer(m_stream.get_executor()),
          m_address(std::move(address))
    {
    }

    ~Session()
    {
        GiveBackBody();
        LeavePartials();
        m_server.Release(m_bufferHeld);
        if (m_admitted)
            m_server.Leave(m_address);
        else
            m_server.Refused();
        if (m_shedForPlace)
            m_server.Shed();
    }

    LoopExecutor Executor() { return m_stream.get_executor(); }

    /// Admitted in the order of arrival, or else told why not.
    void Start(std::optional<std::string_view> refusal)
    {
        ErrorCode ignored;
        m_stream.socket().set_option(Tcp::no_delay(true), ignored);
        // An answer is written at once as far as the socket takes it, and never waits there.
        m_stream.socket().non_blocking(true, ignored);
        if (refusal) {
            // Closed once told, without reading on: a crowd turned away keeps no descriptors waiting.
            m_linger = false;
            Refuse(HttpStatus::Unavailable, *refusal);
            return;
        }
        m_admitted = true;
        // Most clients send their request as soon as they are connected: it is read without waiting on the
        // socket first.
        if (m_stream.socket().available(ignored) > 0)
            BeginRequest();
        else
            WaitForRequest();
    }

    /// Gives its place up for others, if its request is still arriving: the read under way ends, and is
    /// answered so. An idle connection is closed.
    void Shed(bool forPlace)
    {
        m_shedForPlace = forPlace;
        if (m_phase == Phase::Waiting)
            Close();
        else if (m_phase == Phase::Head || m_phase == Phase::Body) {
            m_linger = false;
            ErrorCode ignored;
            m_stream.socket().cancel(ignored);
        }
    }

private:
    enum class Phase { Waiting, Head, Body, Working, Writing, Closing };

    /// The connection as the parser reads it. Each read's bytes are counted against the server's memory,
    /// and those of a head pass the head check before the parser sees them.
    class Wire {
    public:
        explicit Wire(Session& session) : m_session(session) {}

        // Named as Beast's reads expect. NOLINTBEGIN(readability-identifier-naming)
        using executor_type = Stream::executor_type;

        executor_type get_executor() { return m_session.m_stream.get_executor(); }

        template <class Buffers, class Token>
        auto async_read_some(const Buffers& buffers, Token&& token)
        {
            return asio::async_compose<Token, void(ErrorCode, std::size_t)>(
                [&session = m_session, buffers, reading = false](auto& self, ErrorCode error = {},
                                                                 std::size_t count = 0) mutable {
                    if (!reading) {
                        reading = true;
                        session.BeforeRead();
                        session.m_stream.async_read_some(buffers, std::move(self));
                        return;
                    }
                    self.complete(session.AfterRead(error, buffers, count), count);
                },
                token, m_session.m_stream);
        }
        // NOLINTEND(readability-identifier-naming)

    private:
        Session& m_session;
    };

    void Disarm()
    {
        ++m_generation;
        m_timer.cancel();
    }

    /// Until the first byte of the next request, the connection holds no buffer. It waits on the socket
    /// itself, which the stream does not time, so the timer closes it once it has been idle long enough.
    void WaitForRequest()
    {
        m_phase = Phase::Waiting;
        if (m_buffer.size() > 0) {
            BeginRequest();
            return;
        }
        m_buffer.shrink_to_fit();
        CountBuffer();
        if (m_server.crowded)
            JoinPartials(Clock::now());
        m_timer.expires_after(m_server.limits.idle);
        m_timer.async_wait([self = shared_from_this(), generation = ++m_generation](const ErrorCode& error) {
            if (!error && generation == self->m_generation && self->m_phase == Phase::Waiting)
                self->Close();
        });
        m_stream.socket().async_wait(Socket::wait_read, [self = shared_from_this()](const ErrorCode& error) {
            if (!error && self->m_phase == Phase::Waiting)
                self->BeginRequest();
        });
    }

    /// The head must come within its time of the request's first byte.
    void BeginRequest()
    {
        Disarm();
        LeavePartials();
        m_phase = Phase::Head;
        m_started = Clock::now();
        m_reads = 0;
        m_head.Restart();
        // What came in behind the last request begins this one's head.
        const auto buffered = m_buffer.data();
        if (m_head.Read({static_cast<const char*>(buffered.data()), buffered.size()}) ==
            HeadCheck::Verdict::Malformed) {
            Refuse(HttpStatus::BadRequest, "the request is malformed");
            return;
        }
        m_buffer.reserve(kReadSize);
        m_parser.emplace();
        m_parser->header_limit(static_cast<std::uint32_t>(m_server.limits.headerBytes));
        m_parser->body_limit(Backend::kLongestBody);
        m_stream.expires_at(m_started + HeadTime());
        http::async_read_header(m_wire, m_buffer, *m_parser,
                                [self = shared_from_this()](const ErrorCode& error, std::size_t) {
                                    if (self->m_phase == Phase::Head)
                                        self->ReadBody(error);
                                });
    }

    std::chrono::seconds HeadTime() const
    {
        return std::min(m_server.limits.headerArrival, m_server.limits.longestArrival);
    }

    /// The body must come within the request's time of its first byte.
    void ReadBody(const ErrorCode& error)
    {
        if (error) {
            Fail(error);
            return;
        }
        if (!AcceptHead())
            return;
        if (m_parser->is_done()) {
            Dispatch();
            return;
        }
        m_phase = Phase::Body;
        m_stream.expires_at(m_started + m_server.limits.longestArrival);
        if (SameLetters(m_parser->get()[http::field::expect], "100-continue"))
            SendContinue();
        http::async_read(m_wire, m_buffer, *m_parser,
                         [self = shared_from_this()](const ErrorCode& read, std::size_t) {
                             if (self->m_phase != Phase::Body)
                                 return;
                             if (read)
                                 self->Fail(read);
                             else
                                 self->Dispatch();
                         });
    }

    /// A read that ended before its request did. The stream closes the connection itself when a request
    /// takes too long.
    void Fail(const ErrorCode& error)
    {
        if (!m_linger || error == asio::error::no_buffer_space)
            Refuse(HttpStatus::Unavailable, "the server is busy, try again in a moment");
        else if (error.category() == http::make_error_code(http::error::bad_field).category() &&
                 error != http::error::end_of_stream && error != http::error::partial_message)
            RefuseMalformed(error);
        else
            Close();
    }

    /// Most requests come whole in their first read, and are never among those that could be given up.
    void BeforeRead()
    {
        if (m_reads++ > 0)
            JoinPartials(m_started);
    }

    /// A head that the check refuses is told as one that the parser refuses.
    template <class Buffers>
    ErrorCode AfterRead(const ErrorCode& error, const Buffers& buffers, std::size_t count)
    {
        if (error)
            return error;
        if (!CountBuffer())
            return asio::error::no_buffer_space;
        for (const asio::const_buffer bytes :
             boost::beast::buffers_range(boost::beast::buffers_prefix(count, buffers)))
            if (m_head.Read({static_cast<const char*>(bytes.data()), bytes.size()}) ==
                HeadCheck::Verdict::Malformed)
                return http::error::bad_field;
        return {};
    }

    /// What the buffer holds is counted against the server's memory, which may give others up for it.
    bool CountBuffer()
    {
        const std::size_t now = m_buffer.capacity();
        if (now > m_bufferHeld && !m_server.Hold(now - m_bufferHeld, this))
            return false;
        if (now < m_bufferHeld)
            m_server.Release(m_bufferHeld - now);
        m_bufferHeld = now;
        m_held = m_bufferHeld + m_reservedBody;
        return true;
    }

    /// Among the requests that the slowest may be given up of, as of `since`.
    void JoinPartials(Clock::time_point since)
    {
        if (!m_partial)
            m_partial = m_server.AddPartial(since, {weak_from_this(), this, &m_held});
    }

    void LeavePartials()
    {
        if (m_partial)
            m_server.RemovePartial(*m_partial);
        m_partial.reset();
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

        // The body's room is counted as soon as its length is known.
        const std::size_t body = codingCount > 0
                                     ? Backend::kLongestBody
                                     : static_cast<std::size_t>(m_parser->content_length().value_or(0));
        if (!m_server.Hold(body, this)) {
            Refuse(HttpStatus::Unavailable, "the server is busy, try again in a moment");
            return false;
        }
        m_reservedBody = body;
        m_held = m_bufferHeld + m_reservedBody;
        return true;
    }

    /// The client waits for leave to send its body; the body is read in the meantime all the same. An
    /// answer made before this has gone waits for it.
    void SendContinue()
    {
        static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        m_continuing = true;
        asio::async_write(m_stream, asio::buffer(kContinue),
                          [self = shared_from_this()](const ErrorCode& error, std::size_t) {
                              self->m_continuing = false;
                              if (error)
                                  self->Close();
                              else if (self->m_answerWaits)
                                  self->Send();
                          });
    }

    void GiveBackBody()
    {
        m_server.Release(m_reservedBody);
        m_reservedBody = 0;
        m_held = m_bufferHeld;
    }

    void Dispatch()
    {
        m_phase = Phase::Working;
        Disarm();
        LeavePartials();
        auto& request = m_parser->get();
        m_keepAlive = m_parser->keep_alive();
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

        // Read here once; the body itself is let go before the work is done.
        auto body = std::make_shared<const Json>(Backend::Parse(request.body()));
        std::string name(operation);
        std::string token = BearerToken(request);
        m_parser.reset();
        GiveBackBody();
        if (std::optional<BackendReply> reply = m_server.backend.AnswerAtOnce(name, token, *body)) {
            Answer(*reply);
            return;
        }
        Submit(Backend::WorkOf(name), name, token, body);
    }

    /// Hands the request to its lane; the answer comes back to this connection's thread.
    void Submit(Work work, const std::string& operation, const std::string& token,
                const std::shared_ptr<const Json>& body)
    {
        Lane& lane = m_server.LaneOf(work);
        auto reply = std::make_shared<std::optional<BackendReply>>();
        const Lane::Verdict verdict = lane.Submit(
            m_address, token,
            [self = shared_from_this(), reply, work, operation, token, body] {
                *reply = self->Handle(work, operation, token, body);
            },
            [self = shared_from_this(), reply] {
                if (*reply)
                    asio::post(self->Executor(), [self, reply] { self->Answer(**reply); });
            },
            work == Work::HashAhead);
        // Held like any refusal to wait, so that a crowd turned away does not come back at once.
        if (verdict == Lane::Verdict::OverShare)
            Answer(BackendReply::Failure(HttpStatus::TooManyRequests, "too many requests at once, wait 1 s"));
        else if (verdict == Lane::Verdict::Busy)
            Answer(
                BackendReply::Failure(HttpStatus::Unavailable, "the server is busy, try again in a moment"),
                true);
    }

    /// On a lane's thread. A login is read on the quick lane first, and goes on to the hashes if it must;
    /// nothing is answered then.
    std::optional<BackendReply> Handle(Work work, const std::string& operation, const std::string& token,
                                       const std::shared_ptr<const Json>& body)
    {
        Backend& backend = m_server.backend;
        if (work == Work::Quick && operation == "login") {
            auto route = backend.WorkOfLogin(*body, m_address);
            if (auto* refusal = std::get_if<BackendReply>(&route))
                return std::move(*refusal);
            if (const Work next = std::get<Work>(route); next != Work::Quick) {
                asio::post(Executor(), [self = shared_from_this(), next, operation, token, body] {
                    self->Submit(next, operation, token, body);
                });
                return std::nullopt;
            }
        }
        BackendReply reply = backend.HandleParsed(operation, token, *body, m_address);
        if (reply.status == HttpStatus::ServerError)
            spdlog::error("{}: {}", operation, reply.fault);
        return reply;
    }

    void Answer(const BackendReply& reply, bool holdBack = false)
    {
        GiveBackBody();
        const bool keep = m_keepAlive && ++m_served < m_server.limits.requestsPerConnection;
        m_parser.reset();
        Write(reply.status, reply.body, keep, holdBack || reply.status == HttpStatus::TooManyRequests);
    }

    /// Refuses what has been read of a request, and closes the connection: nothing after it is read as a
    /// request.
    void Refuse(HttpStatus status, std::string_view reason)
    {
        GiveBackBody();
        LeavePartials();
        m_parser.reset();
        m_buffer.consume(m_buffer.size());
        m_buffer.shrink_to_fit();
        CountBuffer();
        Write(status, BackendReply::Failure(status, reason).body, false, false);
    }

    void Write(HttpStatus status, std::string_view body, bool keep, bool holdBack)
    {
        m_phase = Phase::Writing;
        m_keep = keep;
        m_answer =
            fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                        "Date: {}\r\n{}\r\n{}",
                        static_cast<int>(status), ReasonPhrase(status), body.size(), HttpDate(),
                        keep ? fmt::format("Keep-Alive: timeout={}, max={}\r\n", m_server.limits.idle.count(),
                                           m_server.limits.requestsPerConnection)
                             : "Connection: close\r\n",
                        body);
        if (!holdBack) {
            Send();
            return;
        }
        // Held back without a thread.
        m_timer.expires_after(HttpServer::kHold);
        m_timer.async_wait([generation = ++m_generation, self = shared_from_this()](const ErrorCode& error) {
            if (!error && generation == self->m_generation)
                self->Send();
        });
    }

    /// The answer goes once the 100 Continue before it has.
    void Send()
    {
        m_answerWaits = m_continuing;
        if (m_continuing)
            return;
        // Most answers fit in the socket's room at once: only the rest waits, within its time, for the client
        // to read.
        ErrorCode error;
        const std::size_t sent = m_stream.socket().write_some(asio::buffer(m_answer), error);
        if (error && error != asio::error::would_block) {
            Close();
            return;
        }
        if (sent == m_answer.size()) {
            // The next request may already be here, behind this one: it is begun from the loop, so that a
            // pipelining client cannot make the stack grow.
            if (m_buffer.size() > 0)
                asio::post(Executor(), [self = shared_from_this()] { self->Sent({}); });
            else
                Sent({});
            return;
        }
        m_stream.expires_after(kLongestWrite);
        asio::async_write(
            m_stream, asio::buffer(m_answer) + sent,
            [self = shared_from_this()](const ErrorCode& failed, std::size_t) { self->Sent(failed); });
    }

    void Sent(const ErrorCode& error)
    {
        m_answer.clear();
        m_answer.shrink_to_fit();
        if (error || (!m_keep && !m_linger))
            Close();
        else if (m_keep)
            WaitForRequest();
        else
            Linger();
    }

    /// Says it is done, and reads what the client still sends for a while, so that the client reads the
    /// answer before the close.
    void Linger()
    {
        m_phase = Phase::Closing;
        ErrorCode ignored;
        m_stream.socket().shutdown(Socket::shutdown_send, ignored);
        m_stream.expires_after(kDrainTime);
        Drain();
    }

    /// Into one buffer of the thread's, never read: a closing connection holds none of its own.
    void Drain()
    {
        thread_local std::array<char, 16 << 10> discarded;
        m_stream.async_read_some(asio::buffer(discarded),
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
        m_stream.close();
    }

    HttpServer::Impl& m_server;
    Stream m_stream;
    Wire m_wire;
    /// Times the wait for a request, and an answer held back.
    Timer m_timer;
    const std::string m_address;
    bool m_admitted = false;
    Phase m_phase = Phase::Waiting;
    std::uint64_t m_generation = 0;
    Clock::time_point m_started;
    boost::beast::flat_buffer m_buffer;
    HeadCheck m_head;
    std::optional<Parser> m_parser;
    bool m_keepAlive = false;
    /// What the buffer and the body hold of the server's memory; read by others that may give this up.
    std::size_t m_bufferHeld = 0;
    std::size_t m_reservedBody = 0;
    std::atomic<std::size_t> m_held = 0;
    std::optional<Partials::iterator> m_partial;
    /// Of the current request.
    int m_reads = 0;
    bool m_shedForPlace = false;
    int m_served = 0;
    std::string m_answer;
    bool m_keep = false;
    bool m_linger = true;
    bool m_continuing = false;
    bool m_answerWaits = false;
    std::size_t m_drained = 0;
};

/// Each connection is a descriptor. The soft limit is raised as far as the system lets it.
std::size_t DescriptorsTheSystemAllows()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur;
}

int DefaultIoThreads()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 16U));
}

/// A fault in one request's handling costs that request, never the thread that carries the others.
void RunLoop(asio::io_context& context)
{
    for (;;) {
        try {
            context.run();
            return;
        } catch (const std::exception& error) {
            spdlog::error("a connection's handling failed: {}", error.what());
        }
    }
}

} // namespace

std::size_t HttpServer::Impl::ShedSlowest(std::size_t bytes, const Session* self)
{
    std::size_t shed = 0;
    std::size_t freed = 0;
    const std::scoped_lock lock(partialGuard);
    for (auto& [started, partial] : partials) {
        // Each place given up holds its descriptor a moment; memory is given up at once.
        if (freed >= bytes || (!self && shedding >= mostRefusing))
            break;
        const std::size_t bytesHeld = partial.held->load();
        if (partial.shedding || partial.who == self || (self && bytesHeld == 0))
            continue;
        // Only ever handed on: were this the last hold on the session, its end would come here, under the
        // locks it takes.
        std::shared_ptr<Session> session = partial.session.lock();
        if (!session)
            continue;
        partial.shedding = true;
        freed += std::max<std::size_t>(bytesHeld, 1);
        ++shed;
        shedding += self ? 0 : 1;
        const LoopExecutor executor = session->Executor();
        asio::post(executor, [session = std::move(session), forPlace = !self] { session->Shed(forPlace); });
    }
    return shed;
}

HttpServer::Impl::Impl(Backend& owner, const std::string& host, int wanted, const ServerLimits& given)
    : backend(owner), limits(given), contexts([&] {
          std::vector<std::unique_ptr<asio::io_context>> made;
          for (int i = 0; i < (given.ioThreads > 0 ? given.ioThreads : DefaultIoThreads()); ++i)
              made.push_back(std::make_unique<asio::io_context>(1));
          return made;
      }()),
      acceptor(*contexts.front()), acceptPause(*contexts.front()), reading(given.reading), quick(given.quick),
      hashing(given.hashing), searching(given.searching), writing(given.writing)
{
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

    // What the process holds besides the connections: what is open now, the event loops and this socket
    // among it; the file, once for each thread that reads or writes it and the one that moves its log; and
    // the refusals and the connections given up, which still hold theirs for a moment.
    const int readers = given.reading.threads + given.quick.threads + given.hashing.threads +
                        given.searching.threads + given.writing.threads + 2;
    const std::size_t own =
        OpenDescriptors() + static_cast<std::size_t>(readers) * kDescriptorsPerReader + kSpareDescriptors;
    const std::size_t allowed = DescriptorsTheSystemAllows();
    mostRefusing = std::clamp((allowed - std::min(allowed, own)) / 8, kFewestRefusing, kMostRefusing);
    if (allowed < own + 2 * mostRefusing + 1)
        throw std::runtime_error(fmt::format(
            "the server holds {} descriptors of its own, and the system allows {}", own, allowed));
    const std::size_t room = allowed - own - 2 * mostRefusing;
    if (limits.connections == 0 || limits.connections > room)
        limits.connections = room;

    for (auto& context : contexts)
        keepRunning.push_back(asio::make_work_guard(*context));
    Accept();
    for (auto& context : contexts)
        threads.emplace_back([&context] { RunLoop(*context); });
    trimmer = std::jthread([this](const std::stop_token& stop) { Trim(stop); });
}

HttpServer::Impl::~Impl()
{
    trimmer.request_stop();
    if (trimmer.joinable())
        trimmer.join();
    for (auto& context : contexts)
        context->stop();
    for (std::thread& thread : threads)
        thread.join();
    ErrorCode ignored;
    acceptor.close(ignored);
}

void HttpServer::Impl::Trim(const std::stop_token& stop)
{
    std::mutex pausing;
    std::condition_variable_any pause;
    std::size_t peakHeld = 0;
    std::size_t openAtPeak = 0;
    for (;;) {
        {
            std::unique_lock lock(pausing);
            if (pause.wait_for(lock, stop, kTrimPause, [] { return false; }) || stop.stop_requested())
                return;
        }
        const std::size_t nowHeld = held.load();
        std::size_t nowOpen = 0;
        {
            const std::scoped_lock lock(counting);
            nowOpen = open;
            openAtPeak = std::max(openAtPeak, peakOpen);
            peakOpen = open;
        }
        peakHeld = std::max(peakHeld, nowHeld);
        // A connection holds a few kilobytes besides what is counted.
        const std::size_t peak = peakHeld + openAtPeak * 4096;
        if (peak >= kTrimAfter && nowHeld + nowOpen * 4096 < peak / 4) {
            malloc_trim(0);
            peakHeld = nowHeld;
            openAtPeak = nowOpen;
        }
    }
}

void HttpServer::Impl::Accept()
{
    asio::io_context& context = *contexts[nextContext++ % contexts.size()];
    acceptor.async_accept(context, [this](const ErrorCode& error, Socket socket) {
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
            std::string address = ShareKey(from.address());
            const std::optional<std::string_view> refusal = Admit(address);
            if (refusal && refusal->empty()) {
                // More are being told already than there are descriptors kept for it.
                socket.close(unknown);
            } else {
                auto session = std::make_shared<Session>(*this, std::move(socket), std::move(address));
                asio::post(session->Executor(), [session, refusal] { session->Start(refusal); });
            }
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
