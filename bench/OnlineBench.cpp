#include "Measurement.h"

#include "backend/Backend.h"
#include "backend/http/HttpServer.h"
#include "backend/players/Leaderboard.h"
#include "backend/players/Profiles.h"
#include "core/save/UserData.h"
#include "engine/base/Random.h"
#include "engine/time/Clock.h"
#include "platform/online/CloudCopy.h"
#include "platform/online/OnlineWire.h"
#include "platform/online/OpponentSearch.h"

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>

namespace fc {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kAccounts = 100'000;
constexpr int kClients = 16;
constexpr std::chrono::seconds kDuration{10};
constexpr int kTopScore = 4000;
constexpr int kTopLevel = 300;
constexpr const char* kBoard = "1";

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

/// Of the two accounts with a password: one is guessed at, the other logs in now and then.
constexpr const char* kGuessed = "guessed";
constexpr const char* kOwner = "owner";
constexpr const char* kOwnersPassword = "the owner's own";

/// Gives the tokens of the accounts that will play.
std::vector<std::string> Populate(const std::filesystem::path& file)
{
    Random random(1);
    std::vector<std::string> tokens;
    const std::int64_t tokensEnd =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() +
        std::chrono::seconds(std::chrono::hours(24)).count();
    const std::string guessedHash = HashPassword("never guessed", HashEffort::Full);
    const std::string ownersHash = HashPassword(kOwnersPassword, HashEffort::Full);
    Database(file).Write([&](Connection& connection) {
        Accounts(connection).Create(kGuessed, guessedHash);
        Accounts(connection).Create(kOwner, ownersHash);
        for (int i = 0; i < kAccounts; ++i) {
            const std::string name = fmt::format("player-{}", i);
            const UserId user = Accounts(connection).CreateForOutsideId(name, name).id;
            const CustomData cloudCopy = RandomCloudCopy(random, name);
            Profiles(connection).Store(user, cloudCopy);
            Leaderboard(connection, kBoard).Report(user, std::stoi(cloudCopy.at("rankScore")));
            if (i < kClients)
                tokens.push_back(Accounts(connection).Issue(user, SecretKind::Token, tokensEnd));
        }
    });
    return tokens;
}

struct Tally {
    std::vector<double> milliseconds;
    int errors = 0;
};

/// Asks what the game asks around a match, over and over without a pause.
Tally Play(int port, int index, const std::string& token, Stopwatch::time_point end)
{
    httplib::Client http("127.0.0.1", port);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    http.set_bearer_token_auth(token);

    Random random(index);
    const std::string name = fmt::format("player-{}", index);
    Tally tally;
    while (Stopwatch::now() < end) {
        const int score = random.Range(0, kTopScore);
        for (const OnlineRequest& request :
             {OnlineWire::UpdateUser(RandomCloudCopy(random, name), {.refresh = true}),
              OnlineWire::Search(OpponentConditions(score, name), 1), OnlineWire::OwnScore(kBoard),
              OnlineWire::ReportScore(kBoard, score), OnlineWire::Scores({kBoard, 1, 50})}) {
            const Stopwatch::time_point start = Stopwatch::now();
            const httplib::Result result = http.Post(request.Path(), request.body, "application/json");
            tally.milliseconds.push_back(
                std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
            tally.errors += !result || result->status != static_cast<int>(HttpStatus::Ok);
        }
    }
    return tally;
}

/// A connection from one of the machine's own addresses, that gives up on a silent server after a while.
class Line {
public:
    Line(const char* from, int port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const timeval patience{.tv_sec = 15, .tv_usec = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, from, &source.sin_addr);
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

std::string Request(std::string_view operation, const std::string& body)
{
    return fmt::format("POST /v1/{} HTTP/1.1\r\nHost: arena\r\nContent-Type: application/json\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       operation, body.size(), body);
}

/// How the server answered one kind of attack: by status, 0 for no answer.
class Answers {
public:
    void Add(int status)
    {
        const std::scoped_lock lock(m_counting);
        ++m_byStatus[status];
    }

    std::string Summary(std::string_view name) const
    {
        const std::scoped_lock lock(m_counting);
        std::string summary;
        for (const auto& [status, count] : m_byStatus)
            summary += fmt::format(" {}_{}={}", name, status, count);
        return summary;
    }

private:
    mutable std::mutex m_counting;
    std::map<int, int> m_byStatus;
};

/// Each attack comes from an address of its own, as from another machine, and none of its loops outlasts
/// `end` or passes `kMostTries`.
struct Attacks {
    static constexpr int kMostTries = 20'000;

    int port;
    Stopwatch::time_point end;
    Answers pings, trickles, guesses, accounts, logins;
    double worstLoginMilliseconds = 0;
    std::atomic<int> nextAccount = 0;

    /// A connection turned away is tried again a tenth of a second later: a flood of bare connections is for
    /// a firewall to stop, and would only measure the machine.
    static void TakeBreakAfterRefusal(Answers& answers, int status)
    {
        answers.Add(status);
        if (status == 0 || status == static_cast<int>(HttpStatus::Unavailable))
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    /// Keeps its connections and sends a valid ping on each every half second.
    void Ping(int connections)
    {
        std::vector<std::unique_ptr<Line>> lines(static_cast<std::size_t>(connections));
        const std::string ping = Request("ping", "{}");
        for (int round = 0; round < kMostTries && Stopwatch::now() < end; ++round) {
            const Stopwatch::time_point next = Stopwatch::now() + std::chrono::milliseconds(500);
            for (std::unique_ptr<Line>& line : lines) {
                if (!line || !line->IsOpen())
                    line = std::make_unique<Line>("127.0.0.2", port);
                line->Send(ping);
                pings.Add(line->Receive());
            }
            std::this_thread::sleep_until(next);
        }
    }

    /// Keeps its connections and sends a line of headers on each every two seconds, never the end.
    void Trickle(int connections)
    {
        std::vector<std::unique_ptr<Line>> lines(static_cast<std::size_t>(connections));
        for (int round = 0; round < kMostTries && Stopwatch::now() < end; ++round) {
            for (std::unique_ptr<Line>& line : lines) {
                if (line && line->HasSpoken()) {
                    trickles.Add(line->Receive());
                    line.reset();
                }
                if (!line) {
                    line = std::make_unique<Line>("127.0.0.3", port);
                    line->Send("POST /v1/ping HTTP/1.1\r\n");
                }
                line->Send("X-Slow: 1\r\n");
            }
            std::this_thread::sleep_until(std::min(end, Stopwatch::now() + std::chrono::seconds(2)));
        }
        // What the server says to each at last: refused at once, or when its time was up.
        for (const std::unique_ptr<Line>& line : lines)
            trickles.Add(line->Receive());
    }

    void Guess(int thread)
    {
        std::unique_ptr<Line> line;
        for (int i = 0; i < kMostTries && Stopwatch::now() < end; ++i) {
            if (!line || !line->IsOpen())
                line = std::make_unique<Line>("127.0.0.4", port);
            line->Send(Request("login", fmt::format(R"({{"userName":"{}","password":"guess {} {}"}})",
                                                    kGuessed, thread, i)));
            TakeBreakAfterRefusal(guesses, line->Receive());
        }
    }

    void MakeAccounts()
    {
        std::unique_ptr<Line> line;
        for (int i = 0; i < kMostTries && Stopwatch::now() < end; ++i) {
            if (!line || !line->IsOpen())
                line = std::make_unique<Line>("127.0.0.5", port);
            line->Send(
                Request("loginOutside",
                        fmt::format(R"({{"platformKey":"G","platformUserId":"made-{}"}})", nextAccount++)));
            TakeBreakAfterRefusal(accounts, line->Receive());
        }
    }

    /// The owner of the other account logs in once a second, from elsewhere, while all this goes on.
    void LogIn()
    {
        const std::string login =
            Request("login", fmt::format(R"({{"userName":"{}","password":"{}"}})", kOwner, kOwnersPassword));
        for (int i = 0; i < kMostTries && Stopwatch::now() < end; ++i) {
            const Stopwatch::time_point start = Stopwatch::now();
            Line line("127.0.0.6", port);
            line.Send(login);
            logins.Add(line.Receive());
            worstLoginMilliseconds =
                std::max(worstLoginMilliseconds,
                         std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
            std::this_thread::sleep_until(start + std::chrono::seconds(1));
        }
    }

    void Run()
    {
        std::vector<std::future<void>> attackers;
        const auto add = [&](auto&& attack) { attackers.push_back(std::async(std::launch::async, attack)); };
        add([this] { Ping(70); });
        add([this] { Trickle(250); });
        for (int i = 0; i < 80; ++i)
            add([this, i] { Guess(i); });
        for (int i = 0; i < 4; ++i)
            add([this] { MakeAccounts(); });
        add([this] { LogIn(); });
        for (std::future<void>& attacker : attackers)
            attacker.get();
    }

    std::string Summary() const
    {
        return fmt::format(" login_worst_ms={:.0f}{}{}{}{}{}", worstLoginMilliseconds,
                           logins.Summary("login"), pings.Summary("ping"), trickles.Summary("trickle"),
                           guesses.Summary("guess"), accounts.Summary("account"));
    }
};

/// With `abused`, four attacks run alongside the players for as long as they play.
void LoadServer(const std::filesystem::path& file, bool abused)
{
    const std::vector<std::string> tokens = Populate(file);
    Backend backend({.file = file});
    const HttpServer server(backend, "127.0.0.1", 0);

    const Stopwatch::time_point start = Stopwatch::now();
    std::optional<Attacks> attacks;
    std::future<void> attacking;
    if (abused) {
        attacks.emplace(server.Port(), start + kDuration);
        attacking = std::async(std::launch::async, [&attacks] { attacks->Run(); });
    }
    std::vector<std::future<Tally>> clients;
    for (int i = 0; i < kClients; ++i)
        clients.push_back(
            std::async(std::launch::async, Play, server.Port(), i, tokens[i], start + kDuration));

    Samples milliseconds;
    double requests = 0;
    int errors = 0;
    for (std::future<Tally>& client : clients) {
        const Tally tally = client.get();
        for (const double duration : tally.milliseconds)
            milliseconds.Add(duration);
        requests += static_cast<double>(tally.milliseconds.size());
        errors += tally.errors;
    }
    const std::chrono::duration<double> elapsed = Stopwatch::now() - start;
    if (attacking.valid())
        attacking.get();
    fmt::print("requests_per_s={:.0f} p99_ms={:.2f} errors={}{}\n", requests / elapsed.count(),
               milliseconds.P99(), errors, attacks ? attacks->Summary() : "");
}

const Measurement kOnline("online", "Sixteen clients load a server that holds 100,000 accounts",
                          [](CLI::App& command) {
                              static bool abused = false;
                              command.add_flag("--abuse", abused,
                                               "While others hold connections, trickle, guess passwords and "
                                               "make accounts");
                              command.callback([] {
                                  const std::filesystem::path folder =
                                      std::filesystem::temp_directory_path() /
                                      fmt::format("fennowcrag-bench-{:x}", Random::FreshSeed());
                                  std::filesystem::create_directory(folder);
                                  LoadServer(folder / "online.db", abused);
                                  std::filesystem::remove_all(folder);
                              });
                          });

} // namespace
} // namespace fc
