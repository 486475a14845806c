/*
 * Sends requests from the engine's HTTP client to a server inside the test and checks replies,
 * failures, timeouts and cancelled scopes. Fetch turns the asynchronous call into a plain one by
 * waiting until it is done, so tests that need a pending call use Send with a callback instead.
 */
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <future>

namespace fc {
namespace {

using testing::HasSubstr;

class HttpClientTest : public EngineTest {
protected:
    HttpResponse Fetch(const HttpRequest& request)
    {
        const HttpCall call = engine.http.Send(request);
        EXPECT_TRUE(AwaitNetwork(engine, [&] { return call.IsDone(); }));
        return call.Response();
    }
};

TEST_F(HttpClientTest, CarriesBodiesAndHeadersBothWaysAndReportsFailures)
{
    LoopbackServer server;
    server.Post("/echo", [](const auto& request, auto& response) {
        response.set_header("x-Token", request.get_header_value("Token"));
        response.body = request.body;
    });
    server.Get("/away", [](const auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
    server.Start();

    // The length is given because the literal alone would end at the zero byte.
    const std::string binary("a\0b", 3);
    const HttpResponse echo = Fetch({server.Url("/echo"), binary, {{"Token", "seven"}}});
    EXPECT_FALSE(echo.Failed());
    EXPECT_EQ(echo.body, binary);
    // The server sets the header as "x-Token", so this lookup must ignore case.
    EXPECT_EQ(echo.Header("X-TOKEN"), "seven");

    const HttpResponse missing = Fetch({server.Url("/missing")});
    EXPECT_TRUE(missing.Failed());
    EXPECT_EQ(missing.status, 404);

    for (const std::string& url : {server.Url("/away"), std::string("file:///etc/hostname"), std::string()})
        EXPECT_TRUE(Fetch({url}).Failed()) << url;
}

TEST_F(HttpClientTest, ASilentServerTimesOutAndAnEndedScopeHearsNothing)
{
    std::promise<void> release;
    LoopbackServer server;
    // The handler holds a shared future, so several requests can wait on the one promise and are
    // all let go by set_value.
    server.Get("/slow", [held = release.get_future().share()](const auto&, auto&) { held.wait(); });
    server.Start();

    // The two callbacks add different amounts: 1 means that only the second one ran, 11 that the
    // ended scope heard its reply too.
    int replies = 0;
    Scope ended(engine.scheduler);
    engine.http.Send(ended, {server.Url("/slow")}, [&](const auto&) { replies += 10; });
    engine.http.Send(engine.executor, {server.Url("/slow")}, [&](const auto&) { replies += 1; });
    EXPECT_TRUE(Fetch({.url = server.Url("/slow"), .timeoutSeconds = 0.05}).Failed());

    ended.CancelAll();
    release.set_value();
    AwaitNetwork(engine, [&] { return replies > 0; });
    // Another round trip gives a stray reply to the ended scope time to arrive before the count is
    // checked.
    Fetch({server.Url("/slow")});
    EXPECT_EQ(replies, 1);
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor)
{
    const std::string pem = dataDir.Path() / "server.pem";
    // The certificate is signed with its own key, so no known authority stands behind it. The test
    // needs the openssl command.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout {0}.key -out {0} 2>/dev/null",
        pem);
    ASSERT_EQ(std::system(command.c_str()), 0);
    LoopbackServer<httplib::SSLServer> server(pem.c_str(), (pem + ".key").c_str());
    server.Start();

    EXPECT_THAT(Fetch({server.Url("/")}).error, HasSubstr("certificate"));
}

} // namespace
} // namespace fc
