#include "Measurement.h"

#include "backend/Backend.h"
#include "backend/players/Leaderboard.h"
#include "backend/players/Profiles.h"
#include "core/save/UserData.h"
#include "engine/base/Random.h"
#include "engine/time/Clock.h"
#include "platform/online/CloudCopy.h"
#include "platform/online/OnlineWire.h"
#include "platform/online/OpponentSearch.h"
#include "support/ChildProcess.h"

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <mutex>

namespace fc {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kAccounts = 100'000;
constexpr int kClients = 16;
/// Each with a token of its own, that read pages far down the board.
constexpr int kDeepReaders = 100;
constexpr std::chrono::seconds kDuration{10};
/// Each attack of `--abuse`, one after another.
constexpr std::chrono::seconds kAttackTime{5};
constexpr int kTopScore = 4000;
constexpr int kTopLevel = 300;
constexpr const char* kBoard = "1";

double MillisecondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// A whole cloud copy, of a player somewhere in the game.
CustomData RandomCloudCopy(Random& random, const std::string& userName)
{
    UserData record;
    record.Init(DataVersionType::US, Clock());
    record.name = userName;
    record.level = random.Range(1, kTopLevel);
    record.rankScore = random.Range(0, kTopScore);
    return CloudCopy::Write(record, userName);
}

/// Of the accounts with a password: the owner's is guessed at while the owner logs in, the other is logged
/// into, rightly, by a crowd.
constexpr const char* kOwner = "owner";
constexpr const char* kOwnersPassword = "the owner's own";
constexpr const char* kCrowded = "crowded";
constexpr const char* kCrowdedPassword = "known to many";

/// Gives the tokens of the accounts that will play, one more for a searching crowd, and those of the deep
/// readers.
std::vector<std::string> Populate(const std::filesystem::path& file)
{
    Random random(1);
    std::vector<std::string> tokens;
    const std::int64_t tokensEnd =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() +
        std::chrono::seconds(std::chrono::hours(24)).count();
    const std::string ownersHash = HashPassword(kOwnersPassword, HashEffort::Full);
    const std::string crowdedHash = HashPassword(kCrowdedPassword, HashEffort::Full);
    Database(file).Write([&](Connection& connection) {
        Accounts(connection).Create(kOwner, ownersHash);
        Accounts(connection).Create(kCrowded, crowdedHash);
        for (int i = 0; i < kAccounts; ++i) {
            const std::string name = fmt::format("player-{}", i);
            const UserId user = Accounts(connection).CreateForOutsideId(name, name).id;
            const CustomData cloudCopy = RandomCloudCopy(random, name);
            Profiles(connection).Store(user, cloudCopy);
            Leaderboard(connection, kBoard).Report(user, std::stoi(cloudCopy.at("rankScore")));
            if (i <= kClients + kDeepReaders)
                tokens.push_back(Accounts(connection).Issue(user, SecretKind::Token, tokensEnd));
        }
    });
    return tokens;
}

/// A `fennowcrag-server` of its own, on the file, until it is dropped.
class ServerProcess {
public:
    /// With a `fileLimit`, it may open only so many files.
    ServerProcess(const std::string& program, const std::filesystem::path& file, int fileLimit = 0)
        : m_process(fileLimit > 0 ? "/usr/bin/prlimit" : program,
                    fileLimit > 0
                        ? std::vector<std::string>{fmt::format("--nofile={0}:{0}", fileLimit), program,
                                                   "--listen", "127.0.0.1:0", "--db", file.string()}
                        : std::vector<std::string>{"--listen", "127.0.0.1:0", "--db", file.string()})
    {
        // It tells where it listens on its first line.
        const std::string greeting = m_process.ReadLine();
        if (greeting.rfind(':') == std::string::npos)
            throw std::runtime_error("cannot start " + program);
        m_port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    int Port() const { return m_port; }

    /// What it holds of the machine's memory now, but for the pages of its file.
    double ResidentMegabytes() const
    {
        std::ifstream status(fmt::format("/proc/{}/status", m_process.Id()));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("RssAnon:"))
                return std::stod(line.substr(8)) / 1024;
        return 0;
    }

private:
    ChildProcess m_process;
    int m_port = 0;
};

/// A connection from one of the machine's own addresses, that gives up on a silent server after a while.
class Line {
public:
    /// A `receiveBuffer` of a few bytes makes a client whose window is soon full.
    Line(const std::string& from, int port, int patienceSeconds = 15, int receiveBuffer = 0)
        : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const timeval patience{.tv_sec = patienceSeconds, .tv_usec = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (receiveBuffer > 0)
            setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const int yes = 1;
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        sockaddr_in server{.sin_family = AF_INET,
                           .sin_port = htons(static_cast<std::uint16_t>(port)),
                           .sin_addr = {htonl(INADDR_LOOPBACK)},
                           .sin_zero = {}};
        m_open = bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                 connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
        m_readable = m_open;
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { close(m_socket); }

    /// Whether requests can still be sent.
    bool IsOpen() const { return m_open; }

    /// Whether the server has said something, or closed the line, that has not been received.
    bool HasSpoken() const
    {
        pollfd line{m_socket, POLLIN, 0};
        return m_readable && poll(&line, 1, 0) > 0;
    }

    void Send(std::string_view bytes)
    {
        m_open = m_open && send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// The status of the next answer, or 0 if none came. The line is closed after an answer that says so.
    int Receive()
    {
        std::size_t headEnd = std::string::npos;
        while ((headEnd = m_received.find("\r\n\r\n")) == std::string::npos && Read()) {
        }
        if (headEnd == std::string::npos)
            return 0;
        const std::string head = m_received.substr(0, headEnd);
        const std::size_t length = head.find("Content-Length: ");
        const std::size_t end =
            headEnd + 4 + (length == std::string::npos ? 0 : std::stoul(head.substr(length + 16)));
        while (m_received.size() < end && Read()) {
        }
        if (m_received.size() < end)
            return 0;
        m_received.erase(0, end);
        if (head.find("Connection: close") != std::string::npos)
            m_open = m_readable = false;
        return std::stoi(head.substr(9, 3));
    }

    /// How many answers come before the server closes the line.
    int CountAnswersToEnd()
    {
        while (Read()) {
        }
        int answers = 0;
        for (std::size_t at = 0; (at = m_received.find("HTTP/1.1 ", at)) != std::string::npos; ++at)
            ++answers;
        return answers;
    }

private:
    /// An answer may still be there to read after a send has failed.
    bool Read()
    {
        std::array<char, 4096> bytes{};
        const ssize_t count = m_readable ? recv(m_socket, bytes.data(), bytes.size(), 0) : 0;
        if (count <= 0)
            m_open = m_readable = false;
        else
            m_received.append(bytes.data(), static_cast<std::size_t>(count));
        return count > 0;
    }

    int m_socket;
    bool m_open = false;
    bool m_readable = false;
    std::string m_received;
};

std::string Request(std::string_view operation, const std::string& body, const std::string& token = "")
{
    return fmt::format("POST /v1/{} HTTP/1.1\r\nHost: arena\r\nContent-Type: application/json\r\n{}"
                       "Content-Length: {}\r\n\r\n{}",
                       operation, token.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", token),
                       body.size(), body);
}

struct Tally {
    std::vector<double> milliseconds;
    int errors = 0;
};

/// Asks what the game asks around a match, over and over without a pause, from an address of its own.
Tally Play(int port, int index, const std::string& token, Stopwatch::time_point end)
{
    Random random(index);
    const std::string name = fmt::format("player-{}", index);
    const std::string from = fmt::format("127.0.1.{}", index + 1);
    std::unique_ptr<Line> line;
    Tally tally;
    while (Stopwatch::now() < end) {
        const int score = random.Range(0, kTopScore);
        for (const OnlineRequest& request :
             {OnlineWire::UpdateUser(RandomCloudCopy(random, name), {.refresh = true}),
              OnlineWire::Search(OpponentConditions(score, name), 1), OnlineWire::OwnScore(kBoard),
              OnlineWire::ReportScore(kBoard, score), OnlineWire::Scores({kBoard, 1, 50})}) {
            const Stopwatch::time_point start = Stopwatch::now();
            if (!line || !line->IsOpen())
                line = std::make_unique<Line>(from, port);
            line->Send(Request(request.operation, request.body, token));
            const int status = line->Receive();
            tally.milliseconds.push_back(MillisecondsSince(start));
            tally.errors += status != static_cast<int>(HttpStatus::Ok);
        }
    }
    return tally;
}

/// How the server answered one kind of attack: by status, 0 for no answer.
class Answers {
public:
    void Add(int status)
    {
        const std::scoped_lock lock(m_counting);
        ++m_byStatus[status];
    }

    std::string Summary() const
    {
        const std::scoped_lock lock(m_counting);
        std::string summary;
        for (const auto& [status, count] : m_byStatus)
            summary += fmt::format(" answered_{}={}", status, count);
        return summary;
    }

private:
    mutable std::mutex m_counting;
    std::map<int, int> m_byStatus;
};

/// One attack, from addresses of its own, as from other machines. None of its loops outlasts `end` or
/// passes `kMostTries`.
struct Attack {
    static constexpr int kMostTries = 20'000;

    int port;
    Stopwatch::time_point end;
    Answers answers;
    std::atomic<int> secondAnswers = 0;
    double ownerWorstMilliseconds = 0;
    std::string searchToken;
    std::vector<std::string> tokens;
    /// The owner's logins under a crowd of guesses: in time, and in all.
    std::atomic<int> ownerInTime = 0;
    std::atomic<int> ownerTries = 0;
    static inline std::atomic<int> nextAccount = 0;

    bool GoesOn(int round) const { return round < kMostTries && Stopwatch::now() < end; }

    /// Runs `attacker(i)` on `count` threads.
    template <class Attacker>
    void Crowd(int count, Attacker attacker)
    {
        std::vector<std::future<void>> threads;
        for (int i = 0; i < count; ++i)
            threads.push_back(std::async(std::launch::async, attacker, i));
        for (std::future<void>& thread : threads)
            thread.get();
    }

    /// Keeps `connections` of them from each address, and has `feed` send on each now and then; a line
    /// that the server has answered or closed is counted and opened anew.
    void Hold(int addresses, int connections, const std::string& head, const std::string& feed,
              std::chrono::milliseconds pause, const char* network)
    {
        Crowd(addresses, [&](int address) {
            const std::string from = fmt::format("{}.{}", network, address + 1);
            std::vector<std::unique_ptr<Line>> lines(static_cast<std::size_t>(connections));
            for (int round = 0; GoesOn(round); ++round) {
                for (std::unique_ptr<Line>& line : lines) {
                    if (line && line->HasSpoken()) {
                        answers.Add(line->Receive());
                        line.reset();
                    }
                    if (!line) {
                        line = std::make_unique<Line>(from, port);
                        line->Send(head);
                    }
                    line->Send(feed);
                }
                std::this_thread::sleep_until(std::min(end, Stopwatch::now() + pause));
            }
        });
    }

    /// Requests whose framing two readers could take two ways, each with a whole request hidden behind.
    void Smuggle()
    {
        const std::string hidden = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
        const std::string head = "POST /v1/ping HTTP/1.1\r\nHost: x\r\n";
        const std::vector<std::string> framings{
            head + "Content-Length: 0\r\nContent-Length: " + std::to_string(hidden.size()) + "\r\n\r\n" +
                hidden,
            head + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + hidden,
            head + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n" + hidden,
            head + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}0\r\n\r\n" + hidden,
            head + "X-Note: a\r\n Content-Length: 2\r\n\r\n{}" + hidden,
        };
        Crowd(8, [&](int thread) {
            for (int round = 0; GoesOn(round); ++round) {
                Line line("127.0.0.7", port);
                line.Send(framings[static_cast<std::size_t>(round + thread) % framings.size()]);
                const int count = line.CountAnswersToEnd();
                answers.Add(count);
                secondAnswers += count > 1;
            }
        });
    }

    void Trickle()
    {
        Hold(16, 32, "POST /v1/ping HTTP/1.1\r\n", "X", std::chrono::milliseconds(100), "127.0.4");
    }

    void OneByteChunks()
    {
        Hold(6, 30, "POST /v1/ping HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "1\r\n \r\n",
             std::chrono::milliseconds(100), "127.0.5");
    }

    void Fill()
    {
        Hold(32, 32, "POST /v1/ping HTTP/1.1\r\n", "X-Slow: 1\r\n", std::chrono::seconds(1), "127.0.6");
    }

    /// Bodies of the largest size, all but their last byte, on 1,024 connections from 32 addresses.
    void Bodies(int threads)
    {
        const std::string body(Backend::kLongestBody - 1, ' ');
        const std::string head =
            fmt::format("POST /v1/ping HTTP/1.1\r\nContent-Length: {}\r\n\r\n", Backend::kLongestBody);
        Crowd(threads, [&](int thread) {
            std::vector<std::unique_ptr<Line>> lines;
            for (int i = 0; i < 1024 / threads && GoesOn(0); ++i) {
                auto line = std::make_unique<Line>(
                    fmt::format("127.0.7.{}", (thread * 1024 / threads + i) / 32 + 1), port, 2);
                line->Send(head);
                line->Send(body);
                if (line->HasSpoken()) {
                    answers.Add(line->Receive());
                    continue;
                }
                lines.push_back(std::move(line));
            }
            std::this_thread::sleep_until(end);
            for (const std::unique_ptr<Line>& line : lines)
                answers.Add(line->HasSpoken() ? line->Receive() : 1);
        });
    }

    /// Loops `request` on `threads`, each from its address, as fast as the answers come.
    void Loop(int threads, const char* network, const std::function<std::string(int, int)>& request)
    {
        Crowd(threads, [&](int thread) {
            std::unique_ptr<Line> line;
            const std::string from = fmt::format("{}.{}", network, thread + 1);
            for (int round = 0; GoesOn(round); ++round) {
                if (!line || !line->IsOpen())
                    line = std::make_unique<Line>(from, port);
                line->Send(request(thread, round));
                const int status = line->Receive();
                answers.Add(status);
                // A connection turned away is tried again a tenth of a second later: a flood of bare
                // connections is for a firewall to stop, and would only measure the machine.
                if (status == 0 || status == static_cast<int>(HttpStatus::Unavailable))
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }

    void RightLogins()
    {
        std::string login = Request(
            "login", fmt::format(R"({{"userName":"{}","password":"{}"}})", kCrowded, kCrowdedPassword));
        Loop(240, "127.0.8", [&](int, int) { return login; });
    }

    void NewAccounts()
    {
        Loop(40, "127.0.9", [](int thread, int round) {
            return Request("createAccount",
                           fmt::format(R"({{"userName":"made-{}-{}","password":"p"}})", thread, round));
        });
    }

    void NewDevices()
    {
        Loop(4, "127.0.10", [](int, int) {
            return Request("loginOutside",
                           fmt::format(R"({{"platformKey":"G","platformUserId":"made-{}"}})", nextAccount++));
        });
    }

    void Searches()
    {
        std::string search = Request(
            "search", R"({"conditions":[{"key":"userName","comparison":"!=","value":"x"}],"count":10})",
            searchToken);
        Loop(32, "127.0.11", [&](int, int) { return search; });
    }

    /// A stranger guesses at the owner's account while the owner logs in, from elsewhere, twice a second.
    void Guesses()
    {
        std::future<void> owner = std::async(std::launch::async, [this] {
            const std::string login = Request(
                "login", fmt::format(R"({{"userName":"{}","password":"{}"}})", kOwner, kOwnersPassword));
            for (int round = 0; GoesOn(round); ++round) {
                const Stopwatch::time_point start = Stopwatch::now();
                Line line("127.0.0.6", port);
                line.Send(login);
                const int status = line.Receive();
                ownerWorstMilliseconds =
                    std::max(ownerWorstMilliseconds, status == 200 ? MillisecondsSince(start) : 1e6);
                std::this_thread::sleep_until(start + std::chrono::milliseconds(500));
            }
        });
        Crowd(16, [&](int thread) {
            std::unique_ptr<Line> line;
            for (int round = 0; GoesOn(round); ++round) {
                if (!line || !line->IsOpen())
                    line = std::make_unique<Line>("127.0.0.4", port);
                line->Send(Request("login", fmt::format(R"({{"userName":"{}","password":"guess {} {}"}})",
                                                        kOwner, thread, round)));
                answers.Add(line->Receive());
            }
        });
        owner.get();
    }

    /// Clients whose window is soon full send `Expect: 100-continue` requests, pipelined, and never read.
    void NeverReading()
    {
        const std::string request =
            "POST /v1/ping HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n{}";
        std::string batch;
        for (int i = 0; i < 512; ++i)
            batch += request;
        Crowd(64, [&](int client) {
            std::unique_ptr<Line> line;
            // Kept open to the end: a line closed would let a server that waits on it go on.
            std::vector<std::unique_ptr<Line>> stuck;
            for (int round = 0; GoesOn(round); ++round) {
                if (!line || !line->IsOpen()) {
                    if (line)
                        stuck.push_back(std::move(line));
                    line = std::make_unique<Line>(fmt::format("127.0.12.{}", client + 1), port, 1, 1024);
                }
                // As fast as the server reads, until its answers fill what the line holds.
                line->Send(batch);
            }
        });
    }

    /// Pages from 90,000 to 100,000 of the board, from 100 addresses on 8 connections each, each address
    /// with a token of its own.
    void DeepPages()
    {
        Crowd(kDeepReaders, [&](int reader) {
            Random random(reader);
            const std::string from = fmt::format("127.0.13.{}", reader + 1);
            const std::string& token = tokens[static_cast<std::size_t>(kClients + 1 + reader)];
            std::vector<std::unique_ptr<Line>> lines(8);
            for (int round = 0; GoesOn(round); ++round) {
                for (std::unique_ptr<Line>& line : lines) {
                    if (!line || !line->IsOpen())
                        line = std::make_unique<Line>(from, port, 5);
                    line->Send(Request("scores",
                                       fmt::format(R"({{"board":"{}","from":{},"count":100}})", kBoard,
                                                   random.Range(90'000, 100'000)),
                                       token));
                }
                for (std::unique_ptr<Line>& line : lines)
                    answers.Add(line->Receive());
            }
        });
    }

    /// A stranger guesses at the owner's password from 1,000 addresses, while the owner logs in from the
    /// address they always use, 19 times.
    void GuessingCrowd()
    {
        constexpr const char* kUsual = "127.0.0.6";
        const std::string ownersLogin =
            Request("login", fmt::format(R"({{"userName":"{}","password":"{}"}})", kOwner, kOwnersPassword));
        // Once before, as every day.
        {
            Line line(kUsual, port);
            line.Send(ownersLogin);
            line.Receive();
        }
        std::future<void> owner = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            for (int round = 0; round < 19 && GoesOn(round); ++round) {
                const Stopwatch::time_point start = Stopwatch::now();
                Line line(kUsual, port);
                line.Send(ownersLogin);
                const int status = line.Receive();
                const double taken = MillisecondsSince(start);
                ownerWorstMilliseconds = std::max(ownerWorstMilliseconds, status == 200 ? taken : 1e6);
                ++ownerTries;
                ownerInTime += status == 200 && taken < 1000;
                std::this_thread::sleep_until(start + std::chrono::milliseconds(200));
            }
        });
        constexpr int kThreads = 50;
        constexpr int kAddressesEach = 20;
        Crowd(kThreads, [&](int thread) {
            std::vector<std::unique_ptr<Line>> lines(kAddressesEach);
            for (int round = 0; GoesOn(round); ++round) {
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const int address = thread * kAddressesEach + static_cast<int>(i);
                    if (!lines[i] || !lines[i]->IsOpen())
                        lines[i] = std::make_unique<Line>(
                            fmt::format("127.1.{}.{}", address / 250, address % 250 + 1), port, 5);
                    lines[i]->Send(
                        Request("login", fmt::format(R"({{"userName":"{}","password":"guess {} {}"}})",
                                                     kOwner, address, round)));
                }
                for (std::unique_ptr<Line>& line : lines)
                    answers.Add(line->Receive());
            }
        });
        owner.get();
    }

    /// 22,400 connections from 700 addresses, each holding most of a body of 12 KiB, from two processes of
    /// this program's own: one process may not open that many.
    void SmallBodies()
    {
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(end - Stopwatch::now()).count();
        std::vector<std::unique_ptr<ChildProcess>> crowds;
        for (int half = 0; half < 2; ++half)
            crowds.push_back(std::make_unique<ChildProcess>(
                self, std::vector<std::string>{"online", "--hold-bodies",
                                               fmt::format("{},{},{}", port, half, seconds)}));
        for (const std::unique_ptr<ChildProcess>& crowd : crowds) {
            const std::string tally = crowd->ReadLine();
            for (std::size_t at = 0; at < tally.size();) {
                const std::size_t space = tally.find(' ', at);
                const std::string pair = tally.substr(at, space - at);
                if (const std::size_t equals = pair.find('='); equals != std::string::npos)
                    for (int i = std::stoi(pair.substr(equals + 1)); i > 0; --i)
                        answers.Add(std::stoi(pair.substr(0, equals)));
                at = space == std::string::npos ? tally.size() : space + 1;
            }
        }
    }
};

constexpr int kHoldingThreads = 10;
constexpr int kHoldingAddresses = 350;

/// One thread's share of `HoldBodies`: the statuses of the answers it had.
std::map<int, int> HoldBodiesOnThread(int port, int half, int thread, Stopwatch::time_point end)
{
    const std::string head = "POST /v1/ping HTTP/1.1\r\nHost: x\r\nContent-Length: 12288\r\n\r\n";
    const std::string body(11 << 10, ' ');
    std::vector<std::unique_ptr<Line>> lines(
        static_cast<std::size_t>((kHoldingAddresses - thread + kHoldingThreads - 1) / kHoldingThreads * 32));
    std::map<int, int> seen;
    for (int round = 0; round < Attack::kMostTries && Stopwatch::now() < end; ++round) {
        for (std::size_t i = 0; i < lines.size() && Stopwatch::now() < end; ++i) {
            std::unique_ptr<Line>& line = lines[i];
            if (line && line->HasSpoken()) {
                ++seen[line->Receive()];
                line.reset();
            }
            if (line)
                continue;
            const int address =
                half * kHoldingAddresses + thread + kHoldingThreads * static_cast<int>(i / 32);
            line =
                std::make_unique<Line>(fmt::format("127.2.{}.{}", address / 250, address % 250 + 1), port, 1);
            line->Send(head);
            line->Send(body);
        }
        std::this_thread::sleep_until(std::min(end, Stopwatch::now() + std::chrono::milliseconds(200)));
    }
    return seen;
}

/// One half of the crowd of `SmallBodies`, for `seconds`: 350 addresses, 32 connections each, holding 11 KiB
/// of a body of 12 KiB; a line that the server answers or closes is opened anew. Prints the statuses of the
/// answers, as `status=count`.
void HoldBodies(int port, int half, int seconds)
{
    const Stopwatch::time_point end = Stopwatch::now() + std::chrono::seconds(seconds);
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    std::vector<std::future<std::map<int, int>>> threads;
    for (int thread = 0; thread < kHoldingThreads; ++thread)
        threads.push_back(std::async(std::launch::async, HoldBodiesOnThread, port, half, thread, end));
    std::map<int, int> byStatus;
    for (std::future<std::map<int, int>>& thread : threads)
        for (const auto& [status, count] : thread.get())
            byStatus[status] += count;
    std::string tally;
    for (const auto& [status, count] : byStatus)
        tally += fmt::format("{}={} ", status, count);
    fmt::print("{}\n", tally);
    std::fflush(stdout);
}

/// A newcomer's view while an attack goes on: a ping on a fresh connection every 20 ms, and a device login
/// every quarter of a second.
struct Probe {
    Samples pings;
    Samples deviceLogins;
    double worstPing = 0;
    double worstDeviceLogin = 0;

    void Run(int port, Stopwatch::time_point end)
    {
        std::future<void> logins = std::async(std::launch::async, [&] {
            Ask(port, end, "127.0.0.10",
                Request("loginOutside", R"({"platformKey":"G","platformUserId":"probe"})"),
                std::chrono::milliseconds(250), deviceLogins, worstDeviceLogin);
        });
        Ask(port, end, "127.0.0.9",
            "POST /v1/ping HTTP/1.1\r\nConnection: close\r\nContent-Length: 2\r\n\r\n{}",
            std::chrono::milliseconds(20), pings, worstPing);
        logins.get();
    }

private:
    /// The request on a fresh connection every `pause`, timed; a refusal counts as a very long wait.
    static void Ask(int port, Stopwatch::time_point end, const std::string& from, const std::string& request,
                    std::chrono::milliseconds pause, Samples& samples, double& worst)
    {
        for (int round = 0; round < Attack::kMostTries && Stopwatch::now() < end; ++round) {
            const Stopwatch::time_point start = Stopwatch::now();
            Line line(from, port);
            line.Send(request);
            const double taken = line.Receive() == 200 ? MillisecondsSince(start) : 1e6;
            samples.Add(taken);
            worst = std::max(worst, taken);
            std::this_thread::sleep_until(start + pause);
        }
    }
};

struct Calm {
    double requestsPerSecond = 0;
    double p99 = 0;
    int errors = 0;
};

/// The players, each on its own, for `duration`.
Calm PlayFor(int port, const std::vector<std::string>& tokens, std::chrono::seconds duration)
{
    const Stopwatch::time_point start = Stopwatch::now();
    std::vector<std::future<Tally>> clients;
    for (int i = 0; i < kClients; ++i)
        clients.push_back(std::async(std::launch::async, Play, port, i, tokens[static_cast<std::size_t>(i)],
                                     start + duration));
    Samples milliseconds;
    double requests = 0;
    Calm calm;
    for (std::future<Tally>& client : clients) {
        const Tally tally = client.get();
        for (const double taken : tally.milliseconds)
            milliseconds.Add(taken);
        requests += static_cast<double>(tally.milliseconds.size());
        calm.errors += tally.errors;
    }
    calm.requestsPerSecond = requests / std::chrono::duration<double>(Stopwatch::now() - start).count();
    calm.p99 = milliseconds.P99();
    return calm;
}

/// Each attack in turn, beside the players, with a newcomer's view of each.
void Abuse(const ServerProcess& server, const std::vector<std::string>& tokens,
           const std::vector<std::string>& only)
{
    std::vector<std::pair<const char*, void (*)(Attack&)>> attacks{
        {"calm", [](Attack&) {}},
        {"smuggle", [](Attack& attack) { attack.Smuggle(); }},
        {"trickle", [](Attack& attack) { attack.Trickle(); }},
        {"one_byte_chunks", [](Attack& attack) { attack.OneByteChunks(); }},
        {"fill", [](Attack& attack) { attack.Fill(); }},
        {"bodies", [](Attack& attack) { attack.Bodies(8); }},
        {"right_logins", [](Attack& attack) { attack.RightLogins(); }},
        {"new_accounts", [](Attack& attack) { attack.NewAccounts(); }},
        {"new_devices", [](Attack& attack) { attack.NewDevices(); }},
        {"searches", [](Attack& attack) { attack.Searches(); }},
        {"guesses", [](Attack& attack) { attack.Guesses(); }},
        {"never_reading", [](Attack& attack) { attack.NeverReading(); }},
        {"deep_pages", [](Attack& attack) { attack.DeepPages(); }},
        {"guessing_crowd", [](Attack& attack) { attack.GuessingCrowd(); }},
        // Last, so that the memory it leaves is seen once it has gone.
        {"small_bodies", [](Attack& attack) { attack.SmallBodies(); }},
    };
    // The calm start stays, as the measure of the rest.
    if (!only.empty())
        std::erase_if(attacks, [&](const auto& attack) {
            return attack.first != std::string_view("calm") &&
                   std::ranges::find(only, attack.first) == only.end();
        });
    double worstP99 = 0;
    double worstDeviceLogin = 0;
    double before = 0;
    double peak = 0;
    int secondAnswers = 0;
    double ownerWorst = 0;
    const Stopwatch::time_point start = Stopwatch::now();
    std::future<Calm> players = std::async(
        std::launch::async, PlayFor, server.Port(), tokens,
        std::chrono::duration_cast<std::chrono::seconds>(kAttackTime * static_cast<int>(attacks.size())));
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        const Stopwatch::time_point end = start + kAttackTime * static_cast<int>(i + 1);
        Attack attack{.port = server.Port(), .end = end, .searchToken = tokens[kClients], .tokens = tokens};
        Probe probe;
        std::future<void> attacking = std::async(std::launch::async, attacks[i].second, std::ref(attack));
        std::future<void> probing = std::async(std::launch::async, [&] {
            // Once the attack is under way.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            probe.Run(server.Port(), end);
        });
        while (probing.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready)
            peak = std::max(peak, server.ResidentMegabytes());
        attacking.get();
        if (i == 0)
            before = server.ResidentMegabytes();
        fmt::print(
            "{}: fresh_median_ms={:.2f} fresh_p90_ms={:.2f} fresh_p99_ms={:.2f} fresh_worst_ms={:.0f} "
            "device_login_p99_ms={:.1f} device_login_worst_ms={:.0f} rss_mb={:.0f}{}{}{}{}\n",
            attacks[i].first, probe.pings.Median(), probe.pings.P90(), probe.pings.P99(), probe.worstPing,
            probe.deviceLogins.P99(), probe.worstDeviceLogin, server.ResidentMegabytes(),
            attack.answers.Summary(),
            attack.secondAnswers > 0 ? fmt::format(" second_answers={}", attack.secondAnswers.load()) : "",
            attack.ownerWorstMilliseconds > 0
                ? fmt::format(" owner_login_worst_ms={:.0f}", attack.ownerWorstMilliseconds)
                : "",
            attack.ownerTries > 0
                ? fmt::format(" owner_in_time={}/{}", attack.ownerInTime.load(), attack.ownerTries.load())
                : "");
        std::fflush(stdout);
        worstP99 = std::max(worstP99, probe.pings.P99());
        worstDeviceLogin = std::max(worstDeviceLogin, probe.worstDeviceLogin);
        secondAnswers += attack.secondAnswers;
        ownerWorst = std::max(ownerWorst, attack.ownerWorstMilliseconds);
    }
    const Calm calm = players.get();
    // Memory that a crowd took should be given back by then.
    std::this_thread::sleep_until(start + kAttackTime * static_cast<int>(attacks.size()) +
                                  std::chrono::seconds(30));
    fmt::print("requests_per_s={:.0f} p99_ms={:.2f} errors={} fresh_p99_worst_ms={:.2f} "
               "device_login_worst_ms={:.0f} owner_login_worst_ms={:.0f} second_answers={} "
               "rss_mb_before={:.0f} rss_mb_peak={:.0f} rss_mb_after={:.0f}\n",
               calm.requestsPerSecond, calm.p99, calm.errors, worstP99, worstDeviceLogin, ownerWorst,
               secondAnswers, before, peak, server.ResidentMegabytes());
}

/// A server that may open only 200 files, under 134 clients that read from it, each from an address of its
/// own, with a newcomer's view of it.
void FewDescriptors(const std::string& program, const std::filesystem::path& file,
                    const std::vector<std::string>& tokens)
{
    const ServerProcess server(program, file, 200);
    Attack attack{.port = server.Port(), .end = Stopwatch::now() + kAttackTime, .tokens = tokens};
    Probe probe;
    std::future<void> probing = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        probe.Run(server.Port(), attack.end);
    });
    attack.Loop(134, "127.0.14", [&](int client, int round) {
        const std::string& token = tokens[static_cast<std::size_t>(kClients + 1 + client % kDeepReaders)];
        return round % 2 == 0 ? Request("ownScore", fmt::format(R"({{"board":"{}"}})", kBoard), token)
                              : Request("scores",
                                        fmt::format(R"({{"board":"{}","from":{},"count":20}})", kBoard,
                                                    1 + (client * 31 + round) % 5000),
                                        token);
    });
    probing.get();
    fmt::print("few_descriptors: fresh_median_ms={:.2f} fresh_p90_ms={:.2f} fresh_p99_ms={:.2f} "
               "fresh_worst_ms={:.0f}{}\n",
               probe.pings.Median(), probe.pings.P90(), probe.pings.P99(), probe.worstPing,
               attack.answers.Summary());
}

const Measurement kOnline(
    "online", "Sixteen clients load a fennowcrag-server that holds 100,000 accounts", [](CLI::App& command) {
        static bool abused = false;
        static std::vector<std::string> servers;
        static std::vector<int> holdBodies;
        static std::vector<std::string> only;
        command.add_option("--only", only, "With --abuse, only these attacks, after the calm start")
            ->delimiter(',')
            ->type_name("ATTACK");
        command.add_option("--hold-bodies", holdBodies, "One half of the crowd of small bodies")
            ->delimiter(',')
            ->expected(3)
            ->group("");
        command.add_flag("--abuse", abused,
                         "Then attacks, one after another, while a newcomer pings and logs in");
        command
            .add_option("--server", servers,
                        "The fennowcrag-server programs to load in turn, on copies of one file; by "
                        "default the one beside this program")
            ->type_name("PROGRAM");
        command.callback([] {
            if (!holdBodies.empty()) {
                HoldBodies(holdBodies[0], holdBodies[1], holdBodies[2]);
                return;
            }
            const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                                 fmt::format("fennowcrag-bench-{:x}", Random::FreshSeed());
            std::filesystem::create_directory(folder);
            const std::vector<std::string> tokens = Populate(folder / "made.db");
            if (servers.empty())
                servers.push_back(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                  "fennowcrag-server");
            for (std::size_t i = 0; i < servers.size(); ++i) {
                const std::filesystem::path file = folder / fmt::format("online-{}.db", i);
                std::filesystem::copy_file(folder / "made.db", file);
                const ServerProcess server(servers[i], file);
                if (abused) {
                    Abuse(server, tokens, only);
                    if (!only.empty() && std::ranges::find(only, "few_descriptors") == only.end())
                        continue;
                    const std::filesystem::path few = folder / fmt::format("few-{}.db", i);
                    std::filesystem::copy_file(folder / "made.db", few);
                    FewDescriptors(servers[i], few, tokens);
                    continue;
                }
                const Calm calm = PlayFor(server.Port(), tokens, kDuration);
                fmt::print("{}requests_per_s={:.0f} p99_ms={:.2f} errors={}\n",
                           servers.size() > 1 ? fmt::format("{} ", servers[i]) : "", calm.requestsPerSecond,
                           calm.p99, calm.errors);
            }
            std::filesystem::remove_all(folder);
        });
    });

} // namespace
} // namespace fc
