/*
 * One thread runs an epoll loop over the listening socket, an eventfd and the open connections. A
 * connection goes from waiting through arriving, answering and sending, and back again unless that
 * answer was its last. Bytes read are framed into a request and dispatched; the answer comes back
 * through Deliver, which queues it under `m_answering` and wakes the loop. The connection map
 * belongs to the loop's thread until the destructor has joined it, and so has no lock. Closing
 * erases the connection, so a call that may close one has to be the last to use its reference.
 */
#include "backend/http/Poller.h"

#include "backend/Backend.h"
#include "backend/http/HttpFraming.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace fc {
namespace {

// Ids of the two descriptors that are no connections. `m_lastId` starts at `kWake`, so the first
// connection gets 2. Unlike socket numbers, ids are not used again, so a late event or answer
// cannot reach a newer connection.
constexpr std::uint64_t kListening = 0;
constexpr std::uint64_t kWake = 1;

/// How often deadlines are looked at: they are kept to within this.
constexpr std::chrono::milliseconds kTick{100};

/// With request line and headers. Well above the longest body, so that its sender gets to hear why it failed.
constexpr std::size_t kLongestRequest = 8 * Backend::kLongestBody;

/// Reads of what a closed connection's sender still had on its way; a flood is not waited out.
constexpr int kMostDrained = 16;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kMalformed = "the request is malformed or too large";

std::string AddressOf(const sockaddr_storage& from)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* address =
        from.ss_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(from).sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(from).sin_addr);
    return inet_ntop(from.ss_family, address, text.data(), text.size()) ? text.data() : "";
}

void AddToEpoll(int epoll, int socket, std::uint64_t id, std::uint32_t events)
{
    epoll_event event{.events = events, .data = {.u64 = id}};
    epoll_ctl(epoll, EPOLL_CTL_ADD, socket, &event);
}

bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

} // namespace

struct Poller::Connection {
    enum class Phase {
        /// Between requests: closed when idle too long.
        Waiting,
        /// A request has begun, and must be whole by the deadline.
        Arriving,
        /// With a worker, and so without a deadline.
        Answering,
        /// An answer is going out; a reader that does not take it in time is cut off.
        Sending,
    };

    std::uint64_t id = 0;
    int socket = -1;
    std::string address;
    Phase phase = Phase::Waiting;
    // Not looked at while Answering.
    Clock::time_point deadline;
    // The mask epoll holds for this socket, so that Watch can skip a system call that would change
    // nothing.
    std::uint32_t events = 0;
    // Read but not yet dispatched. May hold more than one request when the sender does not wait
    // for answers.
    std::string received;
    std::string sending;
    std::size_t sent = 0;
    int served = 0;
    // The request now arriving has had its 100 Continue; Frame resets this for the next one.
    bool continued = false;
    // The connection ends once `sending` is out.
    bool closing = false;
};

Poller::Poller(int listening, const ServerLimits& limits, Dispatch dispatch)
    : m_listening(listening), m_limits(limits), m_dispatch(std::move(dispatch)),
      m_epoll(epoll_create1(EPOLL_CLOEXEC)), m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), m_lastId(kWake)
{
    AddToEpoll(m_epoll, m_listening, kListening, EPOLLIN);
    AddToEpoll(m_epoll, m_wake, kWake, EPOLLIN);
    // Last, since the loop uses the descriptors and the other members from its first pass on.
    m_thread = std::thread([this] { Run(); });
}

Poller::~Poller()
{
    // Set before the wake, so that the loop ends at once and not after up to a tick. The thread
    // has to be gone before the sockets are closed under it, and no other thread may still be in
    // Deliver.
    m_stopping = true;
    const std::uint64_t one = 1;
    write(m_wake, &one, sizeof one);
    m_thread.join();
    for (auto& [id, connection] : m_connections)
        close(connection.socket);
    for (const int descriptor : {m_listening, m_epoll, m_wake})
        close(descriptor);
}

void Poller::Deliver(std::uint64_t connection, std::string answer, bool last, bool held)
{
    // An answer that is not held gets the clock's epoch, which is not later than now, so
    // TakeAnswers sends it straight away.
    const Clock::time_point due = held ? Clock::now() + kHold : Clock::time_point();
    {
        const std::scoped_lock lock(m_answering);
        m_answers.push_back({connection, std::move(answer), last, due});
    }
    // Only once the answer is queued: an earlier wake could be used up on an empty queue, and the
    // answer would lie there until the next one.
    const std::uint64_t one = 1;
    write(m_wake, &one, sizeof one);
}

void Poller::Run()
{
    std::array<epoll_event, 256> events{};
    while (!m_stopping) {
        // The timeout lets Expire run when nothing happens. If a signal interrupts the wait,
        // `count` is -1 and no event is handled.
        const int count = epoll_wait(m_epoll, events.data(), static_cast<int>(events.size()),
                                     static_cast<int>(kTick.count()));
        for (int i = 0; i < count; ++i)
            Handle(events[static_cast<std::size_t>(i)].data.u64, events[static_cast<std::size_t>(i)].events);
        Expire();
    }
}

void Poller::Handle(std::uint64_t id, std::uint32_t events)
{
    if (id == kListening)
        return Accept();
    if (id == kWake)
        return TakeAnswers();
    // An earlier event of the same batch may have closed it, as when TakeAnswers fails to send.
    const auto found = m_connections.find(id);
    if (found == m_connections.end())
        return;
    Connection& connection = found->second;
    // epoll reports these two even for an empty mask. A connection that breaks while a worker has
    // its request is thus closed here, and BeginSending later drops the answer.
    if ((events & (EPOLLERR | EPOLLHUP)) != 0)
        return Close(connection);
    if (connection.phase == Connection::Phase::Sending)
        return Send(connection);
    Receive(connection);
}

void Poller::Accept()
{
    for (;;) {
        sockaddr_storage from{};
        socklen_t size = sizeof from;
        const int socket =
            accept4(m_listening, reinterpret_cast<sockaddr*>(&from), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && (errno == EMFILE || errno == ENFILE)) {
            // Out of descriptors: the listening socket would wake the poller again at once, for ever. It
            // waits until a connection has closed.
            m_acceptPaused = true;
            return WatchListening(0);
        }
        // Usually none is left. The listening socket is level-triggered, so after some other error
        // whoever still waits wakes the poller again.
        if (socket < 0)
            return;
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        Admit(socket, AddressOf(from));
    }
}

void Poller::Admit(int socket, std::string address)
{
    // Both are judged before the newcomer is counted: with a limit of 2 per address, the third is
    // refused. It still enters the map and the counts, so that its refusal is sent and closed like
    // an answer.
    const bool full = m_connections.size() >= m_limits.connections;
    const bool crowded = m_perAddress[address] >= m_limits.connectionsPerAddress;

    const std::uint64_t id = ++m_lastId;
    Connection& connection = m_connections[id];
    connection.id = id;
    connection.socket = socket;
    connection.address = std::move(address);
    connection.deadline = Clock::now() + m_limits.idle;
    ++m_perAddress[connection.address];
    // The empty mask matches the new connection's `events` of 0, which Watch compares with.
    AddToEpoll(m_epoll, socket, id, 0);

    if (full)
        return Refuse(connection, HttpStatus::Unavailable, "the server is full; try again soon");
    if (crowded)
        return Refuse(connection, HttpStatus::Unavailable, "too many connections from this address");
    Watch(connection, EPOLLIN);
}

// Reads until the socket is empty or the buffer is past the limit, then lets Frame judge what
// there is. The size is checked before each read, so the buffer exceeds the limit by at most one
// read, 64 KiB.
void Poller::Receive(Connection& connection)
{
    std::array<char, 1 << 16> bytes{};
    while (connection.received.size() <= kLongestRequest) {
        const ssize_t count = recv(connection.socket, bytes.data(), bytes.size(), 0);
        if (count < 0 && WouldBlock())
            break;
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return Close(connection);
        // The deadline is set by the first bytes and not moved by later ones, so a sender that
        // trickles its request gains no time.
        if (connection.phase == Connection::Phase::Waiting) {
            connection.phase = Connection::Phase::Arriving;
            connection.deadline = Clock::now() + m_limits.longestArrival;
        }
        connection.received.append(bytes.data(), static_cast<std::size_t>(count));
    }
    Frame(connection);
}

// Takes at most one request off the front of `received`. What follows stays there until Send has
// finished the answer and calls Frame again, so answers go out in the order of their requests.
void Poller::Frame(Connection& connection)
{
    const Framing framing = FrameRequest(connection.received, kLongestRequest);
    switch (framing.verdict) {
    case Framing::Verdict::Incomplete:
        // Short enough to go out at once on a connection that has nothing else to send.
        if (framing.expectsContinue && !std::exchange(connection.continued, true))
            send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
        return;
    case Framing::Verdict::TooLarge: return Refuse(connection, HttpStatus::TooLarge, kMalformed);
    case Framing::Verdict::Malformed: return Refuse(connection, HttpStatus::BadRequest, kMalformed);
    case Framing::Verdict::Complete: break;
    }

    // With a limit of 100 requests, the hundredth brings `served` to 100 and is marked as the
    // last.
    HeldRequest request{.connection = connection.id,
                        .bytes = connection.received.substr(0, framing.size),
                        .address = connection.address,
                        .last = ++connection.served >= m_limits.requestsPerConnection};
    // Copied before the erase, which moves the bytes it may point into.
    const std::string target(framing.target);
    connection.received.erase(0, framing.size);
    connection.phase = Connection::Phase::Answering;
    connection.continued = false;
    // Nothing is read until the answer is out: TCP holds back a sender who goes on, and `received`
    // does not grow.
    Watch(connection, 0);
    m_dispatch(std::move(request), target);
}

// Tries at once, and asks for EPOLLOUT only when the socket is full; the next call goes on from
// `sent`. MSG_NOSIGNAL makes a write to a broken connection an error, where SIGPIPE would by
// default end the process.
void Poller::Send(Connection& connection)
{
    while (connection.sent < connection.sending.size()) {
        const ssize_t count = send(connection.socket, connection.sending.data() + connection.sent,
                                   connection.sending.size() - connection.sent, MSG_NOSIGNAL);
        if (count < 0 && WouldBlock())
            return Watch(connection, EPOLLOUT);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return Close(connection);
        connection.sent += static_cast<std::size_t>(count);
    }
    if (connection.closing)
        return Close(connection);

    connection.sending.clear();
    connection.sent = 0;
    // The next request may already be in `received`, in part or whole. epoll reports only what is
    // still in the socket, so Frame must look now, or a whole request could sit there until its
    // deadline.
    const bool begun = !connection.received.empty();
    connection.phase = begun ? Connection::Phase::Arriving : Connection::Phase::Waiting;
    connection.deadline = Clock::now() + (begun ? m_limits.longestArrival : m_limits.idle);
    Watch(connection, EPOLLIN);
    Frame(connection);
}

// Answers without a worker and gives up the connection: `closing` makes Send close it, so what is
// left in `received` is not framed.
void Poller::Refuse(Connection& connection, HttpStatus status, std::string_view reason)
{
    connection.sending = ClosingAnswer(status, reason);
    connection.sent = 0;
    connection.closing = true;
    connection.phase = Connection::Phase::Sending;
    connection.deadline = Clock::now() + m_limits.longestArrival;
    Send(connection);
}

void Poller::TakeAnswers()
{
    std::uint64_t wakes = 0;
    // Empties the counter, which may stand for several answers. It comes before the swap: an
    // answer queued in between is taken now, and its wake merely finds nothing.
    read(m_wake, &wakes, sizeof wakes);
    std::vector<Answer> answers;
    {
        const std::scoped_lock lock(m_answering);
        // The lock is held for the swap alone, so no worker waits while answers are sent.
        answers.swap(m_answers);
    }
    const Clock::time_point now = Clock::now();
    for (Answer& answer : answers) {
        if (answer.due > now)
            m_held.push_back(std::move(answer));
        else
            BeginSending(std::move(answer));
    }
}

void Poller::BeginSending(Answer answer)
{
    const auto found = m_connections.find(answer.connection);
    if (found == m_connections.end())
        return;
    Connection& connection = found->second;
    connection.sending = std::move(answer.bytes);
    connection.sent = 0;
    connection.closing = answer.last;
    connection.phase = Connection::Phase::Sending;
    connection.deadline = Clock::now() + m_limits.longestArrival;
    Send(connection);
}

void Poller::Expire()
{
    const Clock::time_point now = Clock::now();
    // A busy loop comes by far more often than once a tick, and need not go through all
    // connections each time.
    if (now < m_nextSweep)
        return;
    m_nextSweep = now + kTick;

    // Those still held stay in front; the rest are moved out. Because of the tick, a held answer
    // leaves roughly 1 to 1.1 seconds after Deliver.
    const auto due = std::ranges::partition(m_held, [now](const Answer& answer) { return answer.due > now; });
    std::vector<Answer> answers(std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
    m_held.erase(due.begin(), due.end());
    for (Answer& answer : answers)
        BeginSending(std::move(answer));

    // Ids are gathered first, since closing erases from the map being walked. The second loop
    // closes no connection but the one at hand, so `at` finds them all.
    std::vector<std::uint64_t> late;
    for (const auto& [id, connection] : m_connections) {
        if (connection.phase != Connection::Phase::Answering && connection.deadline <= now)
            late.push_back(id);
    }
    for (const std::uint64_t id : late) {
        Connection& connection = m_connections.at(id);
        // Only a sender in the middle of a request is told why; one that idles, or does not take
        // its answer, is just closed.
        if (connection.phase != Connection::Phase::Arriving)
            Close(connection);
        else
            Refuse(connection, HttpStatus::RequestTimeout,
                   fmt::format("a request must arrive within {} s", m_limits.longestArrival.count()));
    }
}

void Poller::Watch(Connection& connection, std::uint32_t events)
{
    if (std::exchange(connection.events, events) == events)
        return;
    epoll_event event{.events = events, .data = {.u64 = connection.id}};
    epoll_ctl(m_epoll, EPOLL_CTL_MOD, connection.socket, &event);
}

void Poller::WatchListening(std::uint32_t events)
{
    epoll_event event{.events = events, .data = {.u64 = kListening}};
    epoll_ctl(m_epoll, EPOLL_CTL_MOD, m_listening, &event);
}

void Poller::Close(Connection& connection)
{
    // What the sender still had on its way would turn the close into a reset, and lose the answer.
    if (connection.closing) {
        // Ends our side first, then reads away what has arrived, at most 16 times 64 KiB, or 1
        // MiB. The socket does not block, so this stops as soon as nothing is there.
        shutdown(connection.socket, SHUT_WR);
        std::array<char, 1 << 16> rest{};
        for (int read = 0; read < kMostDrained && recv(connection.socket, rest.data(), rest.size(), 0) > 0;
             ++read) {
        }
    }
    close(connection.socket);
    if (std::exchange(m_acceptPaused, false))
        WatchListening(EPOLLIN);
    // Without the erase, the map would keep an entry for every address ever seen.
    const auto count = m_perAddress.find(connection.address);
    if (--count->second == 0)
        m_perAddress.erase(count);
    const std::uint64_t id = connection.id;
    m_connections.erase(id);
}

} // namespace fc
