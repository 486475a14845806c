/*
 * Plays the server for an OnlineClient by hand: the transport writes down each request that begins
 * and hands over an answer once the test has set one. A test calls the client, gives the answers
 * in turn, and compares the requests sent with the errors reported. Line is the state that the
 * transport and the fixture share. An answer that has been set waits there until a frame lets the
 * client collect it.
 */
#include "platform/online/OnlineClient.h"

#include "support/EngineTest.h"

namespace fc {
namespace {

using testing::ElementsAre;

/// A line whose answers the test hands in, when it pleases.
struct Line {
    std::vector<std::string> sent;
    std::optional<HttpResponse> answer;
};

struct ScriptedTransport : IOnlineTransport {
    explicit ScriptedTransport(Line& scripted) : line(scripted) {}

    void Begin(const OnlineRequest& request) override
    {
        // The token is joined straight on. The scripted one is ":t", so a ping reads "ping:t",
        // while a login, which has no token, reads "login".
        line.sent.push_back(request.operation + request.token);
    }
    std::optional<HttpResponse> Finish(std::chrono::milliseconds) override
    {
        // Takes the answer out, so that it serves one request; an empty result means that none has
        // come yet.
        return std::exchange(line.answer, {});
    }

    Line& line;
};

// Line comes first among the bases so that it is built before the engine and outlives it: the
// client's transport, owned within the engine's scene, holds a reference to it.
class OnlineClientTest : private Line, public EngineTest {
protected:
    using Line::sent;

    void Answer(int status, std::string body)
    {
        answer = {.status = status, .error = status == 200 ? "" : "failed", .body = std::move(body)};
        RunFrames();
    }

    void LogIn()
    {
        // The first argument owns the request, and here the client is its own owner. A success
        // adds an empty string to `errors`, which is the first entry in the lists below.
        client.Authenticate(client, "ann", "secret", note);
        Answer(200, R"({"id":1,"userName":"ann","token":":t","customData":{}})");
    }

    OnlineClient& client = engine.scene.Persistent().AddChild().Add<OnlineClient>(
        std::make_unique<ScriptedTransport>(static_cast<Line&>(*this)), OnlineClient::Pace::RealTime);
    std::vector<std::string> errors;
    OnlineClient::OnDone note = [this](const std::string& error) { errors.push_back(error); };
};

TEST_F(OnlineClientTest, RequestsTakeTurnsAndAnAnswerNeedsItsOwner)
{
    LogIn();
    Node& window = engine.scene.Persistent().AddChild();
    client.UpdateUser(window.Add<Component>(), {}, note);
    client.Ping(client, true, note);
    // Five seconds without an answer don't bring out the ping: it waits until the update is done.
    RunFor(5);
    EXPECT_THAT(sent, ElementsAre("login", "updateUser:t"));

    // With its owner gone, the update's 200 reports nothing but still lets the ping out. The
    // ping's 401 brings a login, and when that is refused the ping fails with its own error, not
    // the login's.
    window.Destroy();
    Answer(200, "{}");
    Answer(401, R"({"error":"not logged in"})");
    Answer(401, R"({"error":"wrong user name or password"})");
    EXPECT_THAT(sent, ElementsAre("login", "updateUser:t", "ping:t", "login"));
    EXPECT_THAT(errors, ElementsAre("", "not logged in"));
    EXPECT_FALSE(client.IsAuthenticated());
}

TEST_F(OnlineClientTest, AnEndedLoginIsRenewedOnceAndWhatWaitsGoesOutWithIt)
{
    const std::string renewal = R"({"id":1,"userName":"ann","token":":u","customData":{}})";
    LogIn();
    client.ReportScore(client, "1", 5, note);
    client.Ping(client, true, note);
    // Refuses the score while the ping waits. After the new login both go out with ":u", and
    // neither caller hears of the refusal.
    Answer(401, R"({"error":"not logged in"})");
    Answer(200, renewal);
    Answer(200, "{}");
    Answer(200, "{}");
    EXPECT_THAT(errors, ElementsAre("", "", ""));

    // A renewed token that is refused as well fails the request, and is not renewed again.
    client.ReportScore(client, "1", 6, note);
    Answer(401, R"({"error":"not logged in"})");
    Answer(200, renewal);
    Answer(401, R"({"error":"not logged in"})");
    EXPECT_THAT(sent, ElementsAre("login", "reportScore:t", "login", "reportScore:u", "ping:u",
                                  "reportScore:u", "login", "reportScore:u"));
    EXPECT_EQ(errors.back(), "not logged in");
    EXPECT_FALSE(client.IsAuthenticated());
}

TEST_F(OnlineClientTest, AStrangersAnswerIsAFailure)
{
    for (const char* body : {"<html>", R"({"id":"one"})"}) {
        client.Authenticate(client, "ann", "secret", note);
        Answer(200, body);
        EXPECT_NE(errors.back(), "") << body;
        EXPECT_FALSE(client.IsAuthenticated());
    }
}

TEST_F(OnlineClientTest, ADeadLineFailsAllThatWaitAndIsTriedAgain)
{
    int reconnections = 0;
    const Subscription counting = client.reconnected.Connect([&] { ++reconnections; });
    LogIn();
    client.UpdateUser(client, {}, note);
    client.UpdateUser(client, {}, note);
    // Status 0 fails both the update on its way and the one still waiting, which is never sent.
    Answer(0, "");
    EXPECT_THAT(errors, ElementsAre("", "failed", "failed"));

    // Each round gives the client time to send a ping. The 502 leaves the line down, so the count
    // is still 0 in the second round; the 200 brings it back.
    for (const int status : {502, 200}) {
        EXPECT_EQ(reconnections, 0);
        RunFor(2);
        Answer(status, "{}");
    }
    // Leaves time for more pings, of which there must be none once the line is back.
    RunFor(5);
    EXPECT_EQ(reconnections, 1);
    EXPECT_THAT(sent, ElementsAre("login", "updateUser:t", "ping:t", "ping:t"));
}

} // namespace
} // namespace fc
