/*
 * Checks that a database file which cannot be used gives the caller a status of 500, with the
 * cause in the response's error but not in its body.
 */
#include "app/online/EmbeddedTransport.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using testing::HasSubstr;

using EmbeddedTransportTest = EngineTest;

TEST_F(EmbeddedTransportTest, TheReasonForAFailureReachesTheGamesLog)
{
    // Written before the transport exists, so that it finds a file without SQLite's header.
    dataDir.Write("online.db", std::string(8192, 'x'));
    EmbeddedTransport transport(engine, 1);
    transport.Begin({.operation = "createAccount", .body = R"({"userName": "ann", "password": "secret"})"});

    const std::optional<HttpResponse> response = transport.Finish(std::chrono::seconds(30));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 500);
    EXPECT_THAT(response->error, HasSubstr("not a database"));
    EXPECT_THAT(response->body, Not(HasSubstr("not a database")));
}

} // namespace
} // namespace fc
