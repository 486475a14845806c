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
#include <httplib.h>

#include <future>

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

/// Gives the tokens of the accounts that will play.
std::vector<std::string> Populate(const std::filesystem::path& file)
{
    Random random(1);
    std::vector<std::string> tokens;
    Database(file).Write([&](Connection& connection) {
        for (int i = 0; i < kAccounts; ++i) {
            const std::string name = fmt::format("player-{}", i);
            const UserId user = Accounts(connection).CreateForOutsideId(name, name).id;
            const CustomData cloudCopy = RandomCloudCopy(random, name);
            Profiles(connection).Store(user, cloudCopy);
            Leaderboard(connection, kBoard).Report(user, std::stoi(cloudCopy.at("rankScore")));
            if (i < kClients)
                tokens.push_back(Accounts(connection).Issue(user, SecretKind::Token));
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

void LoadServer(const std::filesystem::path& file)
{
    const std::vector<std::string> tokens = Populate(file);
    Backend backend({.file = file});
    const HttpServer server(backend, "127.0.0.1", 0);

    const Stopwatch::time_point start = Stopwatch::now();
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
    fmt::print("requests_per_s={:.0f} p99_ms={:.2f} errors={}\n", requests / elapsed.count(),
               milliseconds.P99(), errors);
}

const Measurement kOnline("online", "Sixteen clients load a server that holds 100,000 accounts",
                          [](CLI::App& command) {
                              command.callback([] {
                                  const std::filesystem::path folder =
                                      std::filesystem::temp_directory_path() /
                                      fmt::format("fennowcrag-bench-{:x}", Random::FreshSeed());
                                  std::filesystem::create_directory(folder);
                                  LoadServer(folder / "online.db");
                                  std::filesystem::remove_all(folder);
                              });
                          });

} // namespace
} // namespace fc
