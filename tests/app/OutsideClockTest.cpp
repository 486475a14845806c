#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <date/date.h>

#include <atomic>

namespace fc {
namespace {

constexpr std::int64_t kDay = 86'400;

/// A web clock of its own, and a device whose clock the player moves.
class OutsideClockTest : public GameTest {
protected:
    void SetUp() override
    {
        m_server.Get("/", [this](const auto&, auto& response) {
            const date::sys_seconds now{std::chrono::seconds(webTime.load())};
            response.set_header("Date", date::format("%a, %d %b %Y %T GMT", now));
        });
        m_server.Start();
        dataDir.Write("settings.json", fmt::format(R"({{"webClockUrl": "{}"}})", m_server.Url("/")));
        GameTest::SetUp();
    }

    std::int64_t Calendar() { return player->GetEngine().clock.UnixSeconds(); }

    std::atomic<std::int64_t> webTime = kStartTime;

private:
    LoopbackServer<> m_server;
};

TEST_F(OutsideClockTest, TheCalendarIsTheWebClocksAndADeviceSetForwardSpendsNothing)
{
    player->Wait(2);
    ASSERT_NEAR(Calendar(), kStartTime + 2, 2);
    player->Set("boss1Count", "0");
    webTime = Calendar() + 60;
    QuitAndRestart(kDay);

    // The device reads a day on from the last write; the web clock a minute.
    EXPECT_LT(Calendar(), kStartTime + kDay);
    player->Wait(3);
    EXPECT_NEAR(Calendar(), webTime + 3, 3);
    EXPECT_EQ(Save().GetBoss1Count(), 0) << "the day has not turned";

    webTime = Calendar() + kDay;
    QuitAndRestart();
    player->Wait(3);
    EXPECT_NEAR(Calendar(), webTime + 3, 3);
    EXPECT_GT(Save().GetBoss1Count(), 0) << "the web clock's next day refills";
}

} // namespace
} // namespace fc
