#include "backend/Backend.h"

#include "backend/http/HttpServer.h"
#include "support/Mutation.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <future>
#include <set>

namespace fc {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;
using testing::Not;

class BackendTest : public testing::Test {
protected:
    Json Ask(std::string_view operation, const Json& body, const std::string& token = "")
    {
        const BackendReply reply = backend.Handle(operation, token, body.dump());
        EXPECT_EQ(reply.status, HttpStatus::Ok) << operation << ": " << reply.body;
        return Json::parse(reply.body);
    }

    Json LoginOutside(const std::string& id)
    {
        return Ask("loginOutside", {{"platformKey", "Google"}, {"platformUserId", id}});
    }

    /// Gives the new player's token.
    std::string AddPlayer(const std::string& name, int score)
    {
        const std::string token = LoginOutside(name)["token"];
        const Json values{
            {"name", name}, {"userName", name}, {"rankScore", std::to_string(score)}, {"gem", "7"}};
        Ask("updateUser", {{"customData", values}}, token);
        Ask("reportScore", {{"board", "1"}, {"value", score}}, token);
        return token;
    }

    static Json Where(const char* key, const char* comparison, const char* value)
    {
        return {{"key", key}, {"comparison", comparison}, {"value", value}};
    }

    /// A connection of its own, to send whatever bytes a test likes.
    static int Connect(const HttpServer& server)
    {
        const int line = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{
            AF_INET, htons(static_cast<std::uint16_t>(server.Port())), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return line;
    }

    std::string BytesOnDisk() const
    {
        std::ostringstream bytes;
        for (const char* file : {"online.db", "online.db-wal"})
            bytes << std::ifstream(folder.Path() / file, std::ios::binary).rdbuf();
        return bytes.str();
    }

    TempDir folder;
    Backend backend{{.file = folder.Path() / "online.db", .hashEffort = HashEffort::Least}};
};

TEST_F(BackendTest, EachDeviceKeepsItsOwnWayIntoTheAccount)
{
    const Json first = LoginOutside("ann");
    const Json second = LoginOutside("ann");
    EXPECT_EQ(first["id"], second["id"]);
    EXPECT_NE(first["token"], second["token"]);

    const Json byPassword{{"userName", first["userName"]}, {"password", first["password"]}};
    Ask("ping", {{"onlyIfAuthenticated", true}}, first["token"]);
    for (int i = 0; i < 2 * Accounts::kSecretsPerUser; ++i) {
        LoginOutside("ann");
        ASSERT_EQ(Ask("login", byPassword)["id"], first["id"]);
    }

    const Json stranger = LoginOutside("bob");
    for (const Json& password : {stranger["password"], LoginOutside("ann")["token"]}) {
        const Json attempt{{"userName", first["userName"]}, {"password", password}};
        EXPECT_EQ(backend.Handle("login", "", attempt.dump()).status, HttpStatus::Unauthorized);
    }
}

TEST_F(BackendTest, NoSecretReachesTheFile)
{
    const Json credentials{{"userName", "carol"}, {"password", "correct horse"}};
    Ask("createAccount", credentials);
    const Json outside = LoginOutside("outside-4711");
    const std::string token = Ask("login", credentials)["token"];

    const std::string file = BytesOnDisk();
    EXPECT_THAT(file, HasSubstr("carol"));
    for (const std::string& secret :
         std::vector<std::string>{"correct horse", "outside-4711", token, outside["password"]})
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
}

TEST_F(BackendTest, BadRequestsAreRefusedWithAReasonAndChangeNothing)
{
    const std::string token = AddPlayer("ann", 100);
    Ask("createAccount", {{"userName", "carol"}, {"password", "secret"}});
    const std::string before = BytesOnDisk();

    Json manyKeys;
    for (int i = 0; i < 99; ++i)
        manyKeys["customData"][std::to_string(i)] = "";
    const auto search = [](const Json& condition) {
        return Json{{"conditions", Json::array({condition})}, {"count", 1}}.dump();
    };
    const std::vector<std::tuple<const char*, std::string, std::string, int>> cases{
        {"dropTables", token, "{}", 404},
        {"ping", "", R"({"onlyIfAuthenticated":true})", 401},
        {"createAccount", "", R"({"userName":"carol","password":"other"})", 409},
        {"createAccount", "", R"({"userName":"dave","password":""})", 400},
        {"login", "", R"({"userName":"carol","password":"wrong"})", 401},
        {"login", "", R"({"userName":"' OR 1=1 --","password":"secret"})", 401},
        {"updateUser", "guess", R"({"customData":{"gem":"9"}})", 401},
        {"updateUser", token, R"({"customData":{"gem":"9","coin":[]}})", 400},
        {"updateUser", token, manyKeys.dump(), 413},
        {"updateUser", token, "{\"customData\":{\"name\":\"\xff\"}}", 400},
        {"updateUser", token, std::string(100'000, '[') + std::string(100'000, ']'), 400},
        {"updateUser", token, std::string(Backend::kLongestBody, ' ') + "{}", 413},
        {"reportScore", token, R"({"board":"1","value":18446744073709551615})", 400},
        {"reportScore", token, R"({"board":1,"value":5})", 400},
        {"scores", token, R"({"board":"1","from":1,"count":1000000})", 400},
        {"search", token, search(Where("level; DROP TABLE users", "=", "1")), 400},
        {"search", token, search(Where("level", "= 1 OR 1 =", "1")), 400},
    };
    for (const auto& [operation, caller, body, status] : cases) {
        const BackendReply reply = backend.Handle(operation, caller, body);
        EXPECT_EQ(static_cast<int>(reply.status), status) << operation << " " << body.substr(0, 80);
        EXPECT_NE(Json::parse(reply.body).value("error", ""), "");
    }
    EXPECT_TRUE(BytesOnDisk() == before);
}

TEST_F(BackendTest, AFailingFileIsToldOnlyToTheLog)
{
    folder.Write("garbage.db", std::string(8192, 'x'));
    std::filesystem::create_directory(folder.Path() / "folder.db");
    const Json credentials{{"userName", "carol"}, {"password", "secret"}};
    for (const auto& [file, cause] :
         {std::pair{"garbage.db", "not a database"}, {"folder.db", "unable to open"}}) {
        Backend broken({.file = folder.Path() / file, .hashEffort = HashEffort::Least});
        const BackendReply reply = broken.Handle("createAccount", "", credentials.dump());
        EXPECT_EQ(reply.status, HttpStatus::ServerError) << file;
        EXPECT_THAT(reply.body, Not(HasSubstr(cause))) << file;
        EXPECT_THAT(reply.fault, HasSubstr(cause)) << file;
        EXPECT_NE(Json::parse(reply.body).value("error", ""), "") << file;
    }
}

class MutatedRequestTest : public BackendTest, public testing::WithParamInterface<int> {};

TEST_P(MutatedRequestTest, IsAnsweredOrRefusedButIsNeverTheServersFault)
{
    const std::string token = AddPlayer("ann", 100);
    const Json conditions{Where("rankScore", ">=", "50"), Where("level", "<", "9"),
                          Where("userName", "!=", "x")};
    const std::vector<std::pair<const char*, Json>> requests{
        {"ping", {{"onlyIfAuthenticated", true}}},
        {"createAccount", {{"userName", "bob"}, {"password", "secret"}}},
        {"login", {{"userName", "bob"}, {"password", "secret"}}},
        {"loginOutside", {{"platformKey", "Google"}, {"platformUserId", "carol"}}},
        {"updateUser",
         {{"customData", {{"rankScore", "60"}, {"level", "2"}, {"name", "A"}}}, {"refresh", true}}},
        {"search", {{"conditions", conditions}, {"count", 3}}},
        {"reportScore", {{"board", "1"}, {"value", 5}}},
        {"scores", {{"board", "1"}, {"from", 1}, {"count", 50}}},
        {"ownScore", {{"board", "1"}}},
    };

    Random random(GetParam());
    for (int i = 0; i < 2000; ++i) {
        const auto& [operation, request] = random.Pick(requests);
        const std::string body = WithOneValueMutated(request.dump(), random);
        const BackendReply reply = backend.Handle(operation, token, body);
        ASSERT_NE(reply.status, HttpStatus::ServerError) << operation << " " << body << ": " << reply.body;
        ASSERT_TRUE(Json::accept(reply.body));
    }
}

INSTANTIATE_TEST_SUITE_P(Round, MutatedRequestTest, Rounds(1));

TEST_F(BackendTest, AnUpdateKeepsTheKeysItLeavesOutUnlessItReplaces)
{
    const std::string token = AddPlayer("ann", 100);
    Json update{{"customData", {{"gem", "8"}}}, {"refresh", true}};
    EXPECT_EQ(Ask("updateUser", update, token)["customData"],
              (Json{{"name", "ann"}, {"userName", "ann"}, {"rankScore", "100"}, {"gem", "8"}}));

    update["replace"] = true;
    Ask("updateUser", update, token);
    EXPECT_EQ(LoginOutside("ann")["customData"], (Json{{"gem", "8"}}));
}

TEST_F(BackendTest, ASearchComparesNumbersAndReachesEveryoneWhoMatches)
{
    const std::string token = AddPlayer("me", 100);
    for (const int score : {9, 49, 50, 99, 150, 151, 1000})
        AddPlayer("p" + std::to_string(score), score);

    const Json conditions{Where("rankScore", ">=", "50"), Where("rankScore", "<=", "150"),
                          Where("userName", "!=", "me")};
    std::set<std::string> found;
    for (int i = 0; i < 50; ++i) {
        const Json users = Ask("search", {{"conditions", conditions}, {"count", 1}}, token)["users"];
        ASSERT_EQ(users.size(), 1u);
        EXPECT_THAT(users.dump(), Not(HasSubstr("gem")));
        found.insert(users[0]["customData"]["name"]);
    }
    EXPECT_THAT(found, testing::UnorderedElementsAre("p50", "p99", "p150"));
    EXPECT_EQ(Ask("search", {{"conditions", conditions}, {"count", 10}}, token)["users"].size(), 3u);
}

TEST_F(BackendTest, OwnPositionsAgreeWithTheBoard)
{
    const std::vector tokens{AddPlayer("a", 900), AddPlayer("b", 300), AddPlayer("c", 1000),
                             AddPlayer("d", 300)};
    Ask("reportScore", {{"board", "1"}, {"value", 20}}, tokens[0]);
    Ask("reportScore", {{"board", "2"}, {"value", 5000}}, tokens[1]);

    const Json scores = Ask("scores", {{"board", "1"}, {"from", 1}, {"count", 50}}, tokens[0])["scores"];
    ASSERT_EQ(scores.size(), 4u);
    for (const auto& [player, place] : {std::pair{2, 0}, {1, 1}, {3, 2}, {0, 3}})
        EXPECT_EQ(Ask("ownScore", {{"board", "1"}}, tokens[player]), scores[place]);

    const Json newcomer = Ask("ownScore", {{"board", "1"}}, LoginOutside("e")["token"]);
    EXPECT_EQ(newcomer["value"], 0);
    EXPECT_EQ(newcomer["rank"], 5);
}

TEST_F(BackendTest, ABodyThatIsNotReadNeverPassesForARequest)
{
    const HttpServer server(backend, "127.0.0.1", 0);
    const std::string inner = "POST /v1/ping HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";
    for (const char* head : {"GET / HTTP/1.1", "POST /v1/ping HTTP/1.1\r\nContent-Encoding: gzip",
                             "POST /v1/ping HTTP/1.1\r\nRange: x",
                             "POST /v1/ping HTTP/1.1\r\nContent-Type: multipart/form-data"}) {
        const int line = Connect(server);

        // The body follows once the server has begun to answer.
        std::string answers;
        std::array<char, 4096> bytes;
        for (const std::string& part :
             {fmt::format("{}\r\nContent-Length: {}\r\n\r\n", head, inner.size()), inner}) {
            send(line, part.data(), part.size(), MSG_NOSIGNAL);
            recv(line, bytes.data(), 1, MSG_PEEK);
        }
        for (ssize_t count; (count = recv(line, bytes.data(), bytes.size(), 0)) > 0;)
            answers.append(bytes.data(), static_cast<std::size_t>(count));
        close(line);
        EXPECT_THAT(answers, HasSubstr("Connection: close")) << head;
        EXPECT_EQ(answers.rfind("HTTP/1.1"), 0u) << head;
    }
}

TEST_F(BackendTest, SendersThatTrickleInKeepNobodyWaitingForLong)
{
    using std::chrono::steady_clock;
    const HttpServer server(backend, "127.0.0.1", 0);
    // As many as the server has threads, each sending a line of headers now and then, never the end.
    std::vector<int> trickles(64);
    for (int& line : trickles) {
        line = Connect(server);
        send(line, "POST /v1/ping HTTP/1.1\r\n", 24, MSG_NOSIGNAL);
    }
    const auto start = steady_clock::now();
    auto answer = std::async(std::launch::async, [&server] {
        httplib::Client client("127.0.0.1", server.Port());
        client.set_read_timeout(std::chrono::seconds(60));
        const httplib::Result result = client.Post("/v1/ping", "{}", "application/json");
        return result ? result->status : 0;
    });
    while (answer.wait_for(std::chrono::milliseconds(500)) != std::future_status::ready)
        for (const int line : trickles)
            send(line, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);

    EXPECT_EQ(answer.get(), 200);
    EXPECT_LT(steady_clock::now() - start, HttpServer::kLongestArrival + std::chrono::seconds(3));
    for (const int line : trickles)
        close(line);
}

TEST_F(BackendTest, TheServerTellsTheTimeAndLimitsWhatItReads)
{
    const HttpServer server(backend, "127.0.0.1", 0);
    EXPECT_THROW(HttpServer(backend, "127.0.0.1", server.Port()), std::runtime_error);

    httplib::Client client("127.0.0.1", server.Port());
    EXPECT_THAT(client.Get("/")->get_header_value("Date"),
                testing::MatchesRegex("[A-Z].., [0-9]{2} [A-Z].. [0-9]{4} [0-9:]{8} GMT"));
    EXPECT_EQ(client.Get("/", {{"Range", "bytes=0-1,0-1"}})->body, "{}");
    EXPECT_THAT(client.Get("/v1/ping")->body, HasSubstr("error"));
    EXPECT_EQ(
        client.Post("/v1/ping", std::string(Backend::kLongestBody + 1, ' '), "application/json")->status,
        413);
    EXPECT_EQ(client.Post("/v1/ping", {{"Content-Encoding", "gzip"}}, "{}", "application/json")->status, 415);

    const std::string chunk(1 << 16, ' ');
    std::size_t sent = 0;
    constexpr std::size_t kFlood = 256 << 20;
    client.Post(
        "/v1/ping",
        [&](std::size_t, httplib::DataSink& sink) {
            return (sent += chunk.size()) < kFlood && sink.write(chunk.data(), chunk.size());
        },
        "application/json");
    EXPECT_LT(sent, kFlood);
    EXPECT_EQ(client.Post("/v1/ping", "{}", "application/json")->status, 200);
}

} // namespace
} // namespace fc
