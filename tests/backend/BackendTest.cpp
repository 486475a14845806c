/*
 * Tests the back end on a database in a temporary folder, both by calling Backend::Handle with an
 * operation, a token and a JSON body, and by sending bytes to an HttpServer on the loopback
 * interface. The direct calls cover accounts, updates, searches, boards and names. The socket
 * tests cover how a stream is split into requests, what is limited per address and per account,
 * and how long slow or silent clients may hold up others. ReadToEnd returns when the server closes
 * the line, so a test that uses it must first bring about that close.
 */
#include "backend/Backend.h"

#include "backend/http/HttpServer.h"
#include "engine/text/Format.h"
#include "support/Mutation.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>

#include <csignal>
#include <future>
#include <set>

namespace fc {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// Each test gets a new folder and an empty back end of its own. Tests of other limits or files
// build a second Backend beside this one.
class BackendTest : public testing::Test {
protected:
    // For requests that must succeed. A refusal is recorded as a failure but its body is still
    // parsed and returned; tests that expect a refusal call Handle themselves.
    Json Ask(std::string_view operation, const Json& body, const std::string& token = "")
    {
        const BackendReply reply = backend.Handle(operation, token, body.dump());
        EXPECT_EQ(reply.status, HttpStatus::Ok) << operation << ": " << reply.body;
        return Json::parse(reply.body);
    }

    // The platform is fixed, so the id alone picks the account: the first call with an id creates
    // it, and later calls log in to the same one.
    Json LoginOutside(const std::string& id)
    {
        return Ask("loginOutside", {{"platformKey", "Google"}, {"platformUserId", id}});
    }

    /// Gives the new player's token.
    std::string AddPlayer(const std::string& name, int score)
    {
        // The name doubles as the outside id, so LoginOutside with the same name reaches this
        // player again.
        const std::string token = LoginOutside(name)["token"];
        // The score is stored twice: as text in rankScore, which searches compare, and as a number
        // on board 1. The gem is there so that a search can be checked for giving away more than
        // it should.
        const Json values{
            {"name", name}, {"userName", name}, {"rankScore", std::to_string(score)}, {"gem", "7"}};
        Ask("updateUser", {{"customData", values}}, token);
        Ask("reportScore", {{"board", "1"}, {"value", score}}, token);
        return token;
    }

    // The value is text even where a number is meant, as in the player's stored data.
    static Json Where(const char* key, const char* comparison, const char* value)
    {
        return {{"key", key}, {"comparison", comparison}, {"value", value}};
    }

    /// A connection of its own, to send whatever bytes a test likes, from any of the machine's own addresses.
    static int Connect(const HttpServer& server, const char* from = "127.0.0.1")
    {
        const int line = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in source{AF_INET, 0, {}, {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        EXPECT_EQ(bind(line, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
        const sockaddr_in address{
            AF_INET, htons(static_cast<std::uint16_t>(server.Port())), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return line;
    }

    /// A connection whose receive buffer is a kilobyte, set before it connects: what the server writes to it
    /// soon fills the sockets between.
    static int ConnectReadingLittle(const HttpServer& server)
    {
        const int line = socket(AF_INET, SOCK_STREAM, 0);
        const int small = 1024;
        // Has to come before connect, because the window that the client offers is settled as the
        // connection is made.
        setsockopt(line, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        const sockaddr_in address{
            AF_INET, htons(static_cast<std::uint16_t>(server.Port())), {htonl(INADDR_LOOPBACK)}, {}};
        // On failure the socket is closed here and -1 returned, so a caller has nothing to close
        // but must check the result.
        if (connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(line);
            return -1;
        }
        return line;
    }

    static void SendText(int line, std::string_view text)
    {
        // Without MSG_NOSIGNAL, writing to a line that the server has closed would end the whole
        // test process with SIGPIPE. The result is not looked at, since some tests go on sending
        // until they are cut off.
        send(line, text.data(), text.size(), MSG_NOSIGNAL);
    }

    /// All that the server sends until it closes the line, which is then closed here too.
    static std::string ReadToEnd(int line)
    {
        std::string answers;
        std::array<char, 4096> bytes;
        // Zero means that the server closed the line and a negative count that it broke; in both
        // cases what arrived before is returned.
        for (ssize_t count; (count = recv(line, bytes.data(), bytes.size(), 0)) > 0;)
            answers.append(bytes.data(), static_cast<std::size_t>(count));
        close(line);
        return answers;
    }

    static std::string Request(std::string_view operation, const Json& body, const std::string& token = "")
    {
        const std::string text = body.dump();
        // The authorization line brings its own line end, so without a token nothing stands
        // between the length and the empty line. No close is asked for, which lets several
        // requests follow each other on one connection.
        return fmt::format("POST /v1/{} HTTP/1.1\r\nContent-Length: {}\r\n{}\r\n{}", operation, text.size(),
                           token.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", token), text);
    }

    // A status of 0 stands for a line that was closed without an HTTP answer.
    struct Answer {
        int status = 0;
        std::string body;
    };

    /// One request on a connection of its own.
    static Answer Post(const HttpServer& server, const char* from, std::string_view operation,
                       const Json& body, const std::string& token = "")
    {
        const int line = Connect(server, from);
        std::string request = Request(operation, body, token);
        // Goes in right after the request line. Without it the server would keep the connection
        // open for a next request, and ReadToEnd would wait for the idle limit.
        request.insert(request.find("\r\n") + 2, "Connection: close\r\n");
        SendText(line, request);
        const std::string answer = ReadToEnd(line);
        if (!answer.starts_with("HTTP/1.1 "))
            return {};
        // The prefix "HTTP/1.1 " is nine characters long, so the three digits of the status start
        // at index 9. The body starts four characters after the start of the empty line's
        // "\r\n\r\n".
        return {std::stoi(answer.substr(9, 3)), answer.substr(answer.find("\r\n\r\n") + 4)};
    }

    /// Once the log has been moved into the file, which the back end also does a while after each write.
    std::string BytesOnDisk() const
    {
        Connection settling(folder.Path() / "online.db");
        for (int i = 0; i < 100 && settling.Number("PRAGMA wal_checkpoint(TRUNCATE)") != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ostringstream bytes;
        // The log is read too, in case the loop ran out of tries. It has to come second: inserting
        // an empty file sets the stream's fail bit, and whatever followed would be dropped.
        for (const char* file : {"online.db", "online.db-wal"})
            bytes << std::ifstream(folder.Path() / file, std::ios::binary).rdbuf();
        return bytes.str();
    }

    // Declared before the back end, so that it is created first and removed last, after the
    // database has been closed.
    TempDir folder;
    Backend backend{{.file = folder.Path() / "online.db", .hashEffort = HashEffort::Least}};
};

// Two logins with one outside id lead to one account but give different tokens. The first device's
// password must outlast many later logins, and neither another account's password nor a token may
// stand in for it.
TEST_F(BackendTest, EachDeviceKeepsItsOwnWayIntoTheAccount)
{
    const Json first = LoginOutside("ann");
    const Json second = LoginOutside("ann");
    EXPECT_EQ(first["id"], second["id"]);
    EXPECT_NE(first["token"], second["token"]);

    const Json byPassword{{"userName", first["userName"]}, {"password", first["password"]}};
    Ask("ping", {{"onlyIfAuthenticated", true}}, first["token"]);
    // Each pass adds a login from outside and uses the first password once, for twice as many
    // passes as an account keeps secrets. A password dropped merely for having been issued first
    // would be gone before the end.
    for (int i = 0; i < 2 * Accounts::kSecretsPerUser; ++i) {
        LoginOutside("ann");
        ASSERT_EQ(Ask("login", byPassword)["id"], first["id"]);
    }

    const Json stranger = LoginOutside("bob");
    // Both are genuine secrets in the wrong place: the first belongs to another account, the
    // second is a token of the right account given as a password.
    for (const Json& password : {stranger["password"], LoginOutside("ann")["token"]}) {
        const Json attempt{{"userName", first["userName"]}, {"password", password}};
        EXPECT_EQ(backend.Handle("login", "", attempt.dump()).status, HttpStatus::Unauthorized);
    }
}

TEST_F(BackendTest, NoSecretReachesTheFile)
{
    const Json credentials{{"userName", "carol"}, {"password", "correct horse"}};
    Ask("createAccount", credentials);
    // The outside id counts as a secret as well, because it is all that loginOutside needs to let
    // somebody in.
    const Json outside = LoginOutside("outside-4711");
    const std::string token = Ask("login", credentials)["token"];

    const std::string file = BytesOnDisk();
    // Shows that the bytes read do hold the new account. Without this, an empty or outdated read
    // would pass the search for secrets below.
    EXPECT_THAT(file, HasSubstr("carol"));
    for (const std::string& secret :
         std::vector<std::string>{"correct horse", "outside-4711", token, outside["password"]})
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
}

TEST_F(BackendTest, BadRequestsAreRefusedWithAReasonAndChangeNothing)
{
    const std::string token = AddPlayer("ann", 100);
    Ask("createAccount", {{"userName", "carol"}, {"password", "secret"}});
    // Taken after the setup, so that any later difference must come from one of the refused
    // requests.
    const std::string before = BytesOnDisk();

    Json manyKeys;
    for (int i = 0; i < 99; ++i)
        manyKeys["customData"][std::to_string(i)] = "";
    const auto search = [](const Json& condition) {
        return Json{{"conditions", Json::array({condition})}, {"count", 1}}.dump();
    };
    // Operation, token, body and expected status. An update with one bad value is refused as a
    // whole, so the valid gem beside the list must not be stored either. The number
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit score. The body of spaces is
    // two bytes over the limit, while the 200,000 brackets are within it and fail for their depth.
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
        // The body is cut to 80 characters in the message, as some of these run to many thousands.
        EXPECT_EQ(static_cast<int>(reply.status), status) << operation << " " << body.substr(0, 80);
        EXPECT_NE(Json::parse(reply.body).value("error", ""), "");
    }
    // A plain comparison inside EXPECT_TRUE, since EXPECT_EQ would print both databases on a
    // difference.
    EXPECT_TRUE(BytesOnDisk() == before);
}

TEST_F(BackendTest, AFailingFileIsToldOnlyToTheLog)
{
    folder.Write("garbage.db", std::string(8192, 'x'));
    std::filesystem::create_directory(folder.Path() / "folder.db");
    const Json credentials{{"userName", "carol"}, {"password", "secret"}};
    // One file is no database and the other is a folder, so SQLite fails in two ways. Each is
    // paired with a piece of SQLite's own message to look for.
    for (const auto& [file, cause] :
         {std::pair{"garbage.db", "not a database"}, {"folder.db", "unable to open"}}) {
        // Creating the back end must not throw; the trouble shows when a request is handled.
        Backend broken({.file = folder.Path() / file, .hashEffort = HashEffort::Least});
        const BackendReply reply = broken.Handle("createAccount", "", credentials.dump());
        EXPECT_EQ(reply.status, HttpStatus::ServerError) << file;
        // The same words must be missing from the body, which the client sees, and present in the
        // fault, which is kept apart for the log. The client still gets a reason, in general
        // terms.
        EXPECT_THAT(reply.body, Not(HasSubstr(cause))) << file;
        EXPECT_THAT(reply.fault, HasSubstr(cause)) << file;
        EXPECT_NE(Json::parse(reply.body).value("error", ""), "") << file;
    }
}

// Adds a round number to the fixture, which seeds the mutations, so a failing round can be run
// again with the same requests.
class MutatedRequestTest : public BackendTest, public testing::WithParamInterface<int> {};

TEST_P(MutatedRequestTest, IsAnsweredOrRefusedButIsNeverTheServersFault)
{
    const std::string token = AddPlayer("ann", 100);
    const Json conditions{Where("rankScore", ">=", "50"), Where("level", "<", "9"),
                          Where("userName", "!=", "x")};
    // Well-formed requests for each operation to start from. Just one value is changed in each
    // try, so the rest still gets past the first checks and the change reaches deeper code.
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
        // The token is valid throughout, so a request is not turned away merely for coming from a
        // stranger.
        const BackendReply reply = backend.Handle(operation, token, body);
        // Stops at the first server error and prints the body that caused it, which is enough to
        // repeat the case by hand.
        ASSERT_NE(reply.status, HttpStatus::ServerError) << operation << " " << body << ": " << reply.body;
        ASSERT_TRUE(Json::accept(reply.body));
    }
}

INSTANTIATE_TEST_SUITE_P(Round, MutatedRequestTest, Rounds(1));

TEST_F(BackendTest, AnUpdateKeepsTheKeysItLeavesOutUnlessItReplaces)
{
    const std::string token = AddPlayer("ann", 100);
    Json update{{"customData", {{"gem", "8"}}}, {"refresh", true}};
    // An exact comparison: the three keys left out of the update are still there, and refresh
    // makes the answer carry the whole stored copy.
    EXPECT_EQ(Ask("updateUser", update, token)["customData"],
              (Json{{"name", "ann"}, {"userName", "ann"}, {"rankScore", "100"}, {"gem", "8"}}));

    update["replace"] = true;
    Ask("updateUser", update, token);
    // Read through a new login, so that the stored data is compared and not an echo of the update.
    EXPECT_EQ(LoginOutside("ann")["customData"], (Json{{"gem", "8"}}));
}

TEST_F(BackendTest, ASearchComparesNumbersAndReachesEveryoneWhoMatches)
{
    const std::string token = AddPlayer("me", 100);
    // The scores sit on both sides of each bound: 49 is out and 50 in, 150 in and 151 out. As
    // text, "99" would come after "150", and no score could be both at least "50" and at most
    // "150".
    for (const int score : {9, 49, 50, 99, 150, 151, 1000})
        AddPlayer("p" + std::to_string(score), score);

    // The searching player has 100 and fits the range, so the condition on the name is needed to
    // leave them out.
    const Json conditions{Where("rankScore", ">=", "50"), Where("rankScore", "<=", "150"),
                          Where("userName", "!=", "me")};
    std::set<std::string> found;
    // A count of 1 gives one of the three matches at a time. If each is equally likely, the chance
    // that 50 searches miss a given one is (2/3)^50, less than one in a hundred million.
    for (int i = 0; i < 50; ++i) {
        const Json users = Ask("search", {{"conditions", conditions}, {"count", 1}}, token)["users"];
        ASSERT_EQ(users.size(), 1u);
        EXPECT_THAT(users.dump(), Not(HasSubstr("gem")));
        found.insert(users[0]["customData"]["name"]);
    }
    EXPECT_THAT(found, testing::UnorderedElementsAre("p50", "p99", "p150"));
    // Asking for ten where three match gives the three, without repeats to fill the count.
    EXPECT_EQ(Ask("search", {{"conditions", conditions}, {"count", 10}}, token)["users"].size(), 3u);
}

TEST_F(BackendTest, OwnPositionsAgreeWithTheBoard)
{
    const std::vector tokens{AddPlayer("a", 900), AddPlayer("b", 300), AddPlayer("c", 1000),
                             AddPlayer("d", 300)};
    // The latest score counts and not the best: a falls from 900 to 20 and goes from second place
    // to last.
    Ask("reportScore", {{"board", "1"}, {"value", 20}}, tokens[0]);
    // Only the game's boards are kept.
    const BackendReply elsewhere = backend.Handle("reportScore", tokens[1], R"({"board":"2","value":5000})");
    EXPECT_EQ(elsewhere.status, HttpStatus::NotFound) << elsewhere.body;

    const Json scores = Ask("scores", {{"board", "1"}, {"from", 1}, {"count", 50}}, tokens[0])["scores"];
    ASSERT_EQ(scores.size(), 4u);
    // Pairs a player's index with a place on the board. The order is c with 1000, b and d with 300
    // each, then a with 20; of the two equal scores the older account comes first.
    for (const auto& [player, place] : {std::pair{2, 0}, {1, 1}, {3, 2}, {0, 3}})
        EXPECT_EQ(Ask("ownScore", {{"board", "1"}}, tokens[player]), scores[place]);

    // The page that was just read shows each change that follows.
    const Json page{{"board", "1"}, {"from", 1}, {"count", 2}};
    // Reading the page once before the changes matters: a copy kept from this read must not be
    // served again after them.
    EXPECT_EQ(Ask("scores", page, tokens[0])["scores"][1], scores[1]);
    Ask("reportScore", {{"board", "1"}, {"value", 950}}, tokens[3]);
    // With 950, d moves from third to second place, so the id that was at index 2 is now at index
    // 1.
    EXPECT_EQ(Ask("scores", page, tokens[0])["scores"][1]["id"], scores[2]["id"]);
    Ask("updateUser", {{"customData", {{"name", "renamed"}}}}, tokens[3]);
    EXPECT_EQ(Ask("scores", page, tokens[0])["scores"][1]["customData"]["name"], "renamed");

    const Json newcomer = Ask("ownScore", {{"board", "1"}}, LoginOutside("e")["token"]);
    // A player without a score gets 0 and the place after everyone on the board: four have scores,
    // so the rank is 5.
    EXPECT_EQ(newcomer["value"], 0);
    EXPECT_EQ(newcomer["rank"], 5);
}

TEST_F(BackendTest, ABodyThatIsNotReadNeverPassesForARequest)
{
    const HttpServer server(backend, "127.0.0.1", 0);
    // The body is itself a complete request. If the server left it unread on the connection, it
    // would be taken for the next request and answered.
    const std::string inner = "POST /v1/ping HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";
    for (const char* head : {"GET / HTTP/1.1", "POST /v1/ping HTTP/1.1\r\nContent-Encoding: gzip",
                             "POST /v1/ping HTTP/1.1\r\nRange: x",
                             "POST /v1/ping HTTP/1.1\r\nContent-Type: multipart/form-data"}) {
        const int line = Connect(server);

        // In one piece: the server reads a body to its end, whether or not it goes on to use it.
        SendText(line, fmt::format("{}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", head,
                                   inner.size(), inner));
        // The last "HTTP/1.1" is also the first thing received, so there was exactly one answer.
        EXPECT_EQ(ReadToEnd(line).rfind("HTTP/1.1"), 0u) << head;
    }
}

TEST_F(BackendTest, SendersThatTrickleInKeepNobodyWaitingForLong)
{
    using std::chrono::steady_clock;
    // The usual share per address is raised, because the 64 slow senders and the ordinary client
    // all come from 127.0.0.1.
    const HttpServer server(backend, "127.0.0.1", 0, {.connectionsPerAddress = 100});
    // Many, each sending a line of headers now and then, never the end.
    std::vector<int> trickles(64);
    for (int& line : trickles) {
        line = Connect(server);
        send(line, "POST /v1/ping HTTP/1.1\r\n", 24, MSG_NOSIGNAL);
    }
    const auto start = steady_clock::now();
    // The client asks from another thread, so that this one can go on feeding the slow senders
    // while the answer is awaited. Its own patience of 60 seconds is long, so that a late answer
    // fails the check on time and is not lost to a timeout.
    auto answer = std::async(std::launch::async, [&server] {
        httplib::Client client("127.0.0.1", server.Port());
        client.set_read_timeout(std::chrono::seconds(60));
        const httplib::Result result = client.Post("/v1/ping", "{}", "application/json");
        return result ? result->status : 0;
    });
    // Every half second each slow sender adds a complete header line but no empty line, so its
    // headers stay unfinished although data keeps arriving.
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
    // The port is taken by the first server, and the constructor has to report that by throwing.
    EXPECT_THROW(HttpServer(backend, "127.0.0.1", server.Port()), std::runtime_error);

    httplib::Client client("127.0.0.1", server.Port());
    EXPECT_THAT(client.Get("/")->get_header_value("Date"),
                testing::MatchesRegex("[A-Z].., [0-9]{2} [A-Z].. [0-9]{4} [0-9:]{8} GMT"));
    // A range is ignored, and the whole body comes back instead of parts of it.
    EXPECT_EQ(client.Get("/", {{"Range", "bytes=0-1,0-1"}})->body, "{}");
    EXPECT_THAT(client.Get("/v1/ping")->body, HasSubstr("error"));
    // One byte more than the longest body is enough for a refusal.
    EXPECT_EQ(
        client.Post("/v1/ping", std::string(Backend::kLongestBody + 1, ' '), "application/json")->status,
        413);
    EXPECT_EQ(client.Post("/v1/ping", {{"Content-Encoding", "gzip"}}, "{}", "application/json")->status, 415);

    // The client goes on writing after the server has closed, and would otherwise die of it.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string chunk(1 << 16, ' ');
    std::size_t sent = 0;
    constexpr std::size_t kFlood = 256 << 20;
    // The body is sent without a length, so the server cannot refuse it by its headers and has to
    // count what arrives.
    client.Post(
        "/v1/ping",
        [&](std::size_t, httplib::DataSink& sink) {
            // The count goes up before each write, and a false result ends the upload. A server
            // that read on would let it reach 256 MB, or 4096 chunks of 64 KB; a closed connection
            // makes the write fail earlier.
            return (sent += chunk.size()) < kFlood && sink.write(chunk.data(), chunk.size());
        },
        "application/json");
    EXPECT_LT(sent, kFlood);
    // The same client connects anew and is served, so the broken upload did no lasting harm to the
    // server.
    EXPECT_EQ(client.Post("/v1/ping", "{}", "application/json")->status, 200);
}

TEST_F(BackendTest, ConnectionsAreCappedAndClosedOnTime)
{
    using std::chrono::steady_clock;
    // Small numbers, so that each limit is reached within seconds. The time for a request to
    // arrive differs from the idle time, which lets the test tell which of the two closed a
    // connection.
    const ServerLimits limits{.connections = 3,
                              .connectionsPerAddress = 2,
                              .longestArrival = std::chrono::seconds(2),
                              .idle = std::chrono::seconds(1),
                              .requestsPerConnection = 3};
    const HttpServer server(backend, "127.0.0.1", 0, limits);
    // Closing too early is as wrong as closing too late: the time must be at least the limit and
    // less than a second over it.
    const auto within = [](steady_clock::time_point start, std::chrono::seconds limit) {
        const auto taken = steady_clock::now() - start;
        EXPECT_GE(taken, limit);
        EXPECT_LT(taken, limit + std::chrono::seconds(1));
    };

    // Two from one address, a third from there is turned away; one from elsewhere fills the server (a
    // newcomer would now take the place of the longest idle of them).
    const std::array<int, 2> held{Connect(server), Connect(server)};
    const auto start = steady_clock::now();
    EXPECT_THAT(ReadToEnd(Connect(server)), HasSubstr("too many connections from this address"));
    // Its request begins at once, and comes in slowly.
    const int other = Connect(server, "127.0.0.2");
    // Having begun a request, this connection is measured by the two seconds for arrival and not
    // by the one second for idling.
    SendText(other, "POST /v1/ping HTTP/1.1\r\n");
    const auto first = steady_clock::now();

    // One may ask as often as the answers say, and then it is closed.
    std::string pings;
    // Four requests go out at once where three are allowed. The fourth must get no answer, and the
    // third must announce the close.
    for (int i = 0; i < 4; ++i)
        pings += Request("ping", Json::object());
    SendText(held[0], pings);
    const std::string answers = ReadToEnd(held[0]);
    EXPECT_THAT(answers, HasSubstr("max=3"));
    std::size_t count = 0;
    for (std::size_t at = 0; (at = answers.find("HTTP/1.1 200", at)) != std::string::npos; ++at)
        ++count;
    EXPECT_EQ(count, 3u);
    EXPECT_THAT(answers.substr(answers.rfind("HTTP/1.1")), HasSubstr("Connection: close"));

    // The other, which says nothing, is closed once it has been idle for long enough.
    EXPECT_EQ(ReadToEnd(held[1]), "");
    within(start, limits.idle);

    // A request that trickles in is cut off when its time is up, and not a moment later.
    std::future<std::string> cut = std::async(std::launch::async, ReadToEnd, other);
    // A new line every 300 ms shows that fresh data does not extend the time: the limit runs from
    // the start of the request. The reader runs on another thread because it blocks until the
    // server closes.
    while (cut.wait_for(std::chrono::milliseconds(300)) != std::future_status::ready)
        SendText(other, "X-Slow: 1\r\n");
    EXPECT_EQ(cut.get(), "");
    within(first, limits.longestArrival);
}

TEST_F(BackendTest, GuessesAndNewAccountsAreLimitedWithAReason)
{
    // A back end with a file and tight limits of its own. Three guesses in a window of 60 seconds
    // make a spacing of 20 seconds per account once the share is used up.
    Backend limited{{.file = folder.Path() / "limited.db",
                     .hashEffort = HashEffort::Least,
                     .limits = {.wrongLoginsPerAccount = 3,
                                .wrongLoginsPerAddress = 5,
                                .loginWindow = std::chrono::seconds(60),
                                .accountsPerAddress = 2,
                                .accountWindow = std::chrono::seconds(120)}}};
    // The calls go through a server because the limits need the caller's address, which a direct
    // Handle call does not have.
    const HttpServer server(limited, "127.0.0.1", 0);
    // The reason is a regular expression, so that a wait may read a second less when some time has
    // passed.
    const auto expect = [](const Answer& answer, int status, std::string_view reason) {
        EXPECT_EQ(answer.status, status) << answer.body;
        EXPECT_THAT(answer.body, testing::ContainsRegex(reason));
    };
    const Json right{{"userName", "carol"}, {"password", "right"}};
    const Json wrong{{"userName", "carol"}, {"password", "wrong"}};
    expect(Post(server, "127.0.0.1", "createAccount", right), 200, "id");
    // The owner's usual address.
    expect(Post(server, "127.0.0.4", "login", right), 200, "token");

    // Past its share, the account is guessed at from any address it has not been logged into from once in
    // each 20 s.
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.2", "127.0.0.3"})
        expect(Post(server, from, "login", wrong), 401, "wrong user name or password");
    // Told to wait, the caller hears so only after a pause, and a loop of tries gets nowhere fast.
    const auto asked = std::chrono::steady_clock::now();
    // The four guesses above were three from the share and the one that the first 20 seconds
    // allow, so the fifth has to wait nearly all of those 20 seconds.
    expect(Post(server, "127.0.0.2", "login", wrong), 429, "too many tries, wait (20|19) s");
    EXPECT_GE(std::chrono::steady_clock::now() - asked, HttpServer::kHold);
    // Even the right password is put off from an address that is new to the account, so the
    // refusal does not tell whether a guess was right. The pause before the last answer has
    // already used up part of the 20 seconds.
    expect(Post(server, "127.0.0.3", "login", right), 429, "too many tries, wait 1[0-9] s");
    // This address has not guessed before, which shows that the wait belongs to the account and
    // not to the sender.
    expect(Post(server, "127.0.0.9", "login", wrong), 429, "too many tries, wait 1[0-9] s");
    // The owner, from where they logged in before, is let in at once, and the guesses go on being spaced.
    const auto owner = std::chrono::steady_clock::now();
    expect(Post(server, "127.0.0.4", "login", right), 200, "token");
    EXPECT_LT(std::chrono::steady_clock::now() - owner, std::chrono::milliseconds(500));
    expect(Post(server, "127.0.0.3", "login", wrong), 429, "too many tries");

    // An address is stopped after its guesses at any accounts.
    for (const char* name : {"nobody", "noone", "someone", "anybody", "everybody"})
        expect(Post(server, "127.0.0.8", "login", {{"userName", name}, {"password", "wrong"}}), 401, "wrong");
    // The five names before it used up this address's share, though none of them has an account.
    // The sixth try waits for the full window of 60 seconds.
    expect(Post(server, "127.0.0.8", "login", {{"userName", "anyone"}, {"password", "wrong"}}), 429,
           "too many tries, wait (60|59) s");

    // Guesses at a device's password space nothing out: the device itself still gets in.
    const Answer device =
        Post(server, "127.0.0.5", "loginOutside", {{"platformKey", "G"}, {"platformUserId", "d"}});
    const Json deviceLogin = Json::parse(device.body);
    // Four wrong tries are one more than the share of three, yet each gets the plain refusal and
    // not a wait.
    for (int i = 0; i < 4; ++i)
        expect(Post(server, "127.0.0.6", "login", {{"userName", deviceLogin["userName"]}, {"password", "x"}}),
               401, "wrong user name or password");
    // Comes from an address that has not been seen before, so the login cannot owe its success to
    // an earlier one from there.
    expect(Post(server, "127.0.0.7", "login",
                {{"userName", deviceLogin["userName"]}, {"password", deviceLogin["password"]}}),
           200, "token");

    // One address makes only so many accounts, in either way; those it has still log in.
    expect(Post(server, "127.0.0.5", "createAccount", {{"userName", "dave"}, {"password", "p"}}), 200, "id");
    for (const auto& [operation, body] :
         {std::pair{"createAccount", Json{{"userName", "erin"}, {"password", "p"}}},
          std::pair{"loginOutside", Json{{"platformKey", "G"}, {"platformUserId", "e"}}}})
        expect(Post(server, "127.0.0.5", operation, body), 429,
               "too many new accounts from this address, wait 1[12][0-9] s");
    // The device's account exists already, and logging in to it does not count as making one.
    expect(Post(server, "127.0.0.5", "loginOutside", {{"platformKey", "G"}, {"platformUserId", "d"}}), 200,
           "token");

    // Within the process, the player's own calls are never limited.
    for (const char* id : {"f", "g", "h"})
        EXPECT_EQ(
            limited.Handle("loginOutside", "", Json{{"platformKey", "G"}, {"platformUserId", id}}.dump())
                .status,
            HttpStatus::Ok);
}

TEST_F(BackendTest, ALoginEndsButADevicesPasswordLasts)
{
    const auto file = folder.Path() / "ending.db";
    // A file from before logins ended: its tokens end now.
    {
        Connection old(file);
        // The table has no column for the end of a login. The inner scope closes this connection
        // before the back end opens the file and has to bring the table up to date.
        old.RunScript("CREATE TABLE secrets (id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, "
                      "user_id INTEGER NOT NULL, kind INTEGER NOT NULL)");
    }
    // A token lifetime of zero ends each login as it is issued, so the test need not wait.
    Backend ending{{.file = file, .hashEffort = HashEffort::Least, .limits = {.tokenLifetime = {}}}};
    const Json first =
        Json::parse(ending.Handle("loginOutside", "", R"({"platformKey":"G","platformUserId":"a"})").body);
    const Json byDevice{{"userName", first["userName"]}, {"password", first["password"]}};

    const BackendReply ended = ending.Handle("ping", first["token"], R"({"onlyIfAuthenticated":true})");
    EXPECT_EQ(ended.status, HttpStatus::Unauthorized);
    EXPECT_THAT(ended.body, HasSubstr("not logged in"));
    // The device's password came in the same answer as the ended token and still works, so a
    // device can always get a new login with it.
    const BackendReply again = ending.Handle("login", "", byDevice.dump());
    EXPECT_EQ(again.status, HttpStatus::Ok) << again.body;
}

TEST_F(BackendTest, AFramingThatCouldBeReadTwoWaysGetsOneRefusalAndTheClose)
{
    const HttpServer server(backend, "127.0.0.1", 0);
    // Whichever way a reader takes the first request, it leaves behind this whole one.
    const std::string hidden = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string head = "POST /v1/ping HTTP/1.1\r\nHost: x\r\n";
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    const auto length = [](std::size_t size) { return fmt::format("Content-Length: {}\r\n", size); };
    // In the case of different lengths, the hidden request is 27 bytes long. A reader who goes by
    // the first length, 0, takes it for a new request; one who goes by the second, 27, takes it
    // for the body. The folded line works alike: its second half is either the end of a note or a
    // length. The string with a NUL is given its size, 13, because it would otherwise end at the
    // NUL.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"equal lengths", head + length(2) + length(2) + "\r\n{}" + hidden},
        {"different lengths", head + length(0) + length(hidden.size()) + "\r\n" + hidden},
        {"a list of lengths", head + "Content-Length: 2, 2\r\n\r\n{}" + hidden},
        {"a signed length", head + "Content-Length: +2\r\n\r\n{}" + hidden},
        {"length and chunks", head + length(5) + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + hidden},
        {"chunks and length", head + "Transfer-Encoding: chunked\r\n" + length(5) + "\r\n0\r\n\r\n" + hidden},
        {"chunked not last", head + "Transfer-Encoding: chunked, gzip\r\n\r\n0\r\n\r\n" + hidden},
        {"packed, then chunked", head + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n" + hidden},
        {"identity", head + "Transfer-Encoding: identity\r\n\r\n" + hidden},
        {"chunked twice",
         head + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + hidden},
        {"a bad chunk size", chunked + "zz\r\n{}\r\n0\r\n\r\n" + hidden},
        {"a chunk size past any body", chunked + "ffffffffffffffffff\r\n{}\r\n0\r\n\r\n" + hidden},
        {"chunk data without its line end", chunked + "2\r\n{}0\r\n\r\n" + hidden},
        {"a folded line", head + "X-Note: a\r\n " + length(2) + "\r\n{}" + hidden},
        {"a bare line feed", "POST /v1/ping HTTP/1.1\nHost: x\n" + length(2) + "\n{}" + hidden},
        {"a bare carriage return", head + "X-Note: a\rb\r\n" + length(2) + "\r\n{}" + hidden},
        {"a NUL in a header", head + std::string("X-Note: a\0b\r\n", 13) + length(2) + "\r\n{}" + hidden},
        {"headers past their limit", head + "X-Note: " + std::string(16 << 10, 'x') + "\r\n\r\n" + hidden},
        {"a body past its limit", head + length(Backend::kLongestBody + 1) + "\r\n" + hidden},
        {"chunks past the body's limit",
         chunked + fmt::format("{:x}\r\n", Backend::kLongestBody + 1) + std::string(1000, ' ')},
    };
    for (const auto& [name, bytes] : cases) {
        const int line = Connect(server);
        SendText(line, bytes);
        const std::string answers = ReadToEnd(line);
        // Stops the test here, because the status is read from a fixed place after this prefix.
        ASSERT_TRUE(answers.starts_with("HTTP/1.1 ")) << name << ": " << answers;
        const int status = std::stoi(answers.substr(9, 3));
        // 501 is allowed beside the 4xx range, as it is the usual answer to a transfer encoding
        // that a server does not implement.
        EXPECT_TRUE((status >= 400 && status < 500) || status == 501) << name << ": " << status;
        // A second answer would mean that the hidden request had been taken for a real one.
        EXPECT_EQ(answers.rfind("HTTP/1.1 "), 0u) << name << ": a second answer in " << answers;
        EXPECT_THAT(answers, HasSubstr("Connection: close")) << name;
    }

    // A client that says it has no more to send still hears the answer to what it sent.
    const int line = Connect(server);
    SendText(line, Request("ping", Json::object()) + Request("ping", Json::object()));
    // Closes just the sending side. The server sees the end of the input after two complete
    // requests, and must answer both before it closes.
    shutdown(line, SHUT_WR);
    const std::string answers = ReadToEnd(line);
    EXPECT_EQ(answers.find("HTTP/1.1 200"), 0u) << answers;
    EXPECT_NE(answers.rfind("HTTP/1.1 200"), 0u) << answers;
}

TEST_F(BackendTest, ANameShowsAsItIsWritten)
{
    const std::string token = AddPlayer("ann", 100);
    // Each name holds a character that does not show or that changes how the others show, such as
    // a zero-width space or a reversal of direction. The first is given its length, 8, as its NUL
    // would otherwise cut it short.
    for (const std::string& name :
         {std::string("nul\0name", 8), std::string("tab\tname"), std::string("\u202Enimda"),
          std::string("a\u2066b"), std::string("c\u0085d"), std::string("del\x7f"),
          std::string("adm\u200Bin"), std::string("admin\uFEFF"), std::string("two\u2028lines"),
          std::string("soft\u00ADhyphen"), std::string("tag\U000E0041")}) {
        const BackendReply created =
            backend.Handle("createAccount", "", Json{{"userName", name}, {"password", "p"}}.dump());
        EXPECT_EQ(created.status, HttpStatus::BadRequest) << name;
        EXPECT_THAT(created.body, HasSubstr("control characters")) << name;
        const BackendReply updated =
            backend.Handle("updateUser", token, Json{{"customData", {{"name", name}}}}.dump());
        EXPECT_EQ(updated.status, HttpStatus::BadRequest) << name;
    }
    // Letters of other scripts and symbols are welcome; the refusals above are not a rule of plain
    // ASCII.
    Ask("createAccount", {{"userName", "Zo\u00eb \u2606 \u0645\u0631\u064a\u0645"}, {"password", "p"}});

    // The country shows as a flag: a code of two capitals, or none. Any other is kept as none, and the rest
    // of the copy is taken.
    for (const char* country : {"\u202E", "FIN", "fi", "F", "F\u200B", "419", "FI", ""}) {
        const Json updated = Ask(
            "updateUser", {{"customData", {{"country", country}, {"level", "7"}}}, {"refresh", true}}, token);
        // Just "FI" survives in this list. "FIN", for example, comes back as an empty country,
        // while the level sent with it is stored as 7.
        const bool flag = std::string_view(country) == "FI";
        EXPECT_EQ(updated["customData"]["country"], flag ? "FI" : "") << country;
        EXPECT_EQ(updated["customData"]["level"], "7") << country;
    }
}

TEST_F(BackendTest, TheServerTakesANameAsTheGameShowsIt)
{
    const std::string token = AddPlayer("ann", 100);
    // Written by hand, so that bytes that are not UTF-8 reach the server as they are.
    const auto update = [&](std::string_view name) {
        std::string body = R"({"customData":{"name":")";
        for (const char c : name)
            body += static_cast<unsigned char>(c) < 0x20 ? fmt::format("\\u{:04x}", c) : std::string(1, c);
        return backend.Handle("updateUser", token, body + "\"}}").status;
    };
    // Beside invisible characters, the list has bytes that are not valid UTF-8: an overlong form,
    // half of a surrogate pair and a sequence cut short. The last name is written in two pieces
    // because a hex escape would also swallow the b that follows it.
    for (const std::string& name :
         {std::string("adm\u200Bin"), std::string("admin\uFEFF"), std::string("two\u2028lines"),
          std::string("\u202Enimda"), std::string("soft\u00ADhyphen"), std::string("tag\U000E0041"),
          std::string("n\0u\tl\x7f", 6), std::string("c\u0085d"), std::string("\u738B\u5C0F\u660E"),
          std::string("\U0001F600\U0001F3F0 \u2606"), std::string("Zo\u00eb \u0645\u0631\u064a\u0645"),
          std::string("e\u0301"), std::string("\xC1\x81x"), std::string("x\xED\xA0\x80"),
          std::string("cut\xF0\x9F"),
          std::string("bad\xFF"
                      "byte")}) {
        const std::string shown = ShownAsWritten(name);
        EXPECT_EQ(update(shown), HttpStatus::Ok) << name;
        // The server must take a name exactly when ShownAsWritten leaves it unchanged. A name with
        // a zero-width space is refused, for instance, so the function has to alter it. If one
        // side's rules change, the other's must too.
        EXPECT_EQ(update(name) == HttpStatus::Ok, shown == name) << name;
    }
}

TEST_F(BackendTest, APageFarDownTheBoardIsTheOneCountedFromTheTop)
{
    // Ties in the middle and at the end, so that a page starts and ends among equal scores.
    std::vector<std::string> tokens;
    for (const int score : {50, 40, 40, 40, 30, 20, 20, 10, 10, 10, 10})
        tokens.push_back(AddPlayer(fmt::format("p{}", tokens.size()), score));
    // A count of 100 covers all eleven players, so this one page is the measure for the pages
    // below.
    const Json all = Ask("scores", {{"board", "1"}, {"from", 1}, {"count", 100}}, tokens[0])["scores"];
    ASSERT_EQ(all.size(), 11u);
    // Scores fall, and equal scores are ordered by rising id. Without a fixed order among equals,
    // a player could show up on two pages or on none.
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_TRUE(all[i - 1]["value"] > all[i]["value"] ||
                    (all[i - 1]["value"] == all[i]["value"] && all[i - 1]["id"] < all[i]["id"]));
    for (int from = 1; from <= 12; ++from)
        for (const int count : {1, 3}) {
            const Json page =
                Ask("scores", {{"board", "1"}, {"from", from}, {"count", count}}, tokens[0])["scores"];
            // With eleven players, a page from 10 has room for three but holds two, and one from
            // 12 is empty and no error.
            ASSERT_EQ(page.size(), std::min<std::size_t>(count, from > 11 ? 0 : 12 - from)) << from;
            for (std::size_t i = 0; i < page.size(); ++i) {
                EXPECT_EQ(page[i], all[static_cast<std::size_t>(from - 1) + i]) << from << " " << count;
                // The rank is the position, also among equal scores: a page of three from 3 shows
                // 40, 40 and 30 with the ranks 3, 4 and 5.
                EXPECT_EQ(page[i]["rank"], from + static_cast<int>(i));
            }
        }
    const BackendReply tooDeep =
        backend.Handle("scores", tokens[0], R"({"board":"1","from":1000001,"count":1})");
    EXPECT_EQ(tooDeep.status, HttpStatus::BadRequest) << tooDeep.body;
}

TEST_F(BackendTest, AClientThatNeverReadsHoldsUpNoOne)
{
    // One event loop: whatever waits for the silent client would keep everybody else waiting.
    const HttpServer server(backend, "127.0.0.1", 0, {.ioThreads = 1});
    const int silent = ConnectReadingLittle(server);
    ASSERT_GE(silent, 0);
    // The send blocks once the server has stopped reading and the buffers are full. After 100 ms
    // without progress it gives up, and the test goes on with the line still open.
    const timeval patience{.tv_sec = 0, .tv_usec = 100'000};
    setsockopt(silent, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    std::string requests;
    // About 1.4 MB of requests. Each asks for an interim answer besides the final one, so the
    // server has two kinds of output that may get stuck.
    for (int i = 0; i < 20'000; ++i)
        requests += "POST /v1/ping HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n{}";
    SendText(silent, requests);

    const auto start = std::chrono::steady_clock::now();
    // Asks while the silent line is still open. The answer within half a second shows that the one
    // event loop is not blocked in a write.
    EXPECT_EQ(Post(server, "127.0.0.2", "ping", Json::object()).status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    close(silent);
}

TEST_F(BackendTest, AClientThatReadsLateGetsEveryAnswerWholeAndInTurn)
{
    // Eight megabytes of answers, more than the sockets between hold while the client waits: the server
    // writes what fits, and the rest as the client makes room.
    const HttpServer server(backend, "127.0.0.1", 0);
    const std::string token = LoginOutside("ann")["token"];
    // With refresh, each answer repeats the 200,000 characters of notes, so 40 of them make the
    // eight megabytes.
    const Json update{{"customData", {{"notes", std::string(200'000, 'n')}}}, {"refresh", true}};
    const int line = ConnectReadingLittle(server);
    ASSERT_GE(line, 0);
    constexpr int kRequests = 40;
    std::string requests;
    for (int i = 0; i < kRequests; ++i)
        requests += Request("updateUser", update, token);
    // The last request asks for the close, without which ReadToEnd would wait until the server
    // found the line idle.
    requests += "GET / HTTP/1.1\r\nConnection: close\r\n\r\n";
    // Sent beside: the requests wait for the answers before them to be read.
    const std::jthread sender([&] { SendText(line, requests); });
    // Time for the answers to fill the buffers while nobody reads, so that the server has to put
    // its writing off.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    // Read in turn: each answer begins where the one before ended, and says how long it is.
    const std::string answers = ReadToEnd(line);
    int whole = 0;
    for (std::size_t at = 0; at < answers.size(); ++whole) {
        ASSERT_EQ(answers.compare(at, 17, "HTTP/1.1 200 OK\r\n"), 0) << "answer " << whole;
        const std::size_t body = answers.find("\r\n\r\n", at) + 4;
        const std::size_t length = answers.find("Content-Length: ", at);
        // Makes sure that the length found is in this answer's own headers. If they had none, the
        // search would run on into a later answer or find nothing, and both fail here.
        ASSERT_LT(length, body) << "answer " << whole;
        // The number starts 16 characters on, after "Content-Length: ". Adding it to the start of
        // the body gives the place where the next answer must begin; an answer cut short would put
        // it past the end.
        at = body + std::stoul(answers.substr(length + 16));
        ASSERT_LE(at, answers.size());
    }
    // The 40 updates and the final GET make 41.
    EXPECT_EQ(whole, kRequests + 1);
}

TEST_F(BackendTest, WhenAllPlacesAreTakenANewcomerTakesTheLongestIdle)
{
    // The idle limit of five seconds is well above the one second allowed below, so a close in
    // that time must be due to the newcomer.
    const HttpServer server(backend, "127.0.0.1", 0, {.connections = 2, .idle = std::chrono::seconds(5)});
    const int longest = Connect(server, "127.0.0.3");
    // The pauses give the two connections clearly different idle times.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int later = Connect(server, "127.0.0.4");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Post(server, "127.0.0.2", "ping", Json::object()).status, 200);
    EXPECT_EQ(ReadToEnd(longest), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    close(later);
}

TEST_F(BackendTest, WhenTheMemoryIsFullTheSlowestRequestGivesWay)
{
    // Room for about four requests of 12 KB on their way.
    const HttpServer server(backend, "127.0.0.1", 0, {.bodyMemory = 64 << 10});
    // Announces 12,000 bytes but sends the first one alone, so each request holds its memory while
    // it waits for the rest.
    const std::string head = "POST /v1/ping HTTP/1.1\r\nContent-Length: 12000\r\n\r\n{";
    std::vector<int> slow;
    // Six bodies of 12,000 bytes are 72,000 in all, more than the 65,536 allowed, so some have to
    // go. The pauses settle which is the oldest.
    for (int i = 0; i < 6; ++i) {
        slow.push_back(Connect(server, "127.0.0.3"));
        SendText(slow.back(), head);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A newcomer is served; the oldest were given up for the others, and told why.
    EXPECT_EQ(Post(server, "127.0.0.2", "ping", Json::object()).status, 200);
    const std::string oldest = ReadToEnd(slow.front());
    EXPECT_THAT(oldest, HasSubstr("503"));
    EXPECT_THAT(oldest, HasSubstr("the server is busy"));
    // With the brace already sent, 11,998 spaces and the closing brace make up the 12,000 bytes.
    // The newest request was kept and is answered as usual.
    SendText(slow.back(), std::string(11998, ' ') + "}");
    EXPECT_THAT(ReadToEnd(slow.back()), HasSubstr("HTTP/1.1 200"));
    // The first and the last line were closed by ReadToEnd, so just those between are left.
    for (std::size_t i = 1; i + 1 < slow.size(); ++i)
        close(slow[i]);
}

} // namespace
} // namespace fc
