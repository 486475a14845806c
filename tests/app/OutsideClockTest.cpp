#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <date/date.h>

#include <atomic>
#include <optional>
#include <thread>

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

    /// Runs frames until the web clock has answered, which takes a loaded machine a while, and one more for
    /// the save to follow.
    void AwaitWebClock()
    {
        for (int frame = 0; frame < 3000 && !player->GetEngine().clock.FollowsOutside(); ++frame) {
            player->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(player->GetEngine().clock.FollowsOutside());
        player->Step();
    }

    /// Taps the sign-in button: nothing when the panel stays shut, else whether an award was due, which it
    /// then claims.
    std::optional<bool> SignIn()
    {
        player->Tap("signIn");
        player->Step();
        if (!player->IsVisible("itemBox"))
            return std::nullopt;
        const bool due = ClaimSignInAward();
        player->Home(1);
        return due;
    }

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
    AwaitWebClock();
    player->Wait(3);
    EXPECT_NEAR(Calendar(), webTime + 3, 3);
    EXPECT_EQ(Save().GetBoss1Count(), 0) << "the day has not turned";

    webTime = Calendar() + kDay;
    QuitAndRestart();
    AwaitWebClock();
    player->Wait(3);
    EXPECT_NEAR(Calendar(), webTime + 3, 3);
    EXPECT_GT(Save().GetBoss1Count(), 0) << "the web clock's next day refills";
}

TEST_F(OutsideClockTest, ACalendarThatRanAheadComesBackToTheWebClockAndWhatItSpentThereStaysSpent)
{
    constexpr std::int64_t kYear = 365 * kDay;
    constexpr Ticks kChestWait = 3 * 3600 * kTicksPerSecond;
    AwaitWebClock();
    ASSERT_EQ(SignIn(), true);

    // A bad network time, a year ahead: its day refills, and is spent.
    webTime = Calendar() + kYear;
    QuitAndRestart();
    AwaitWebClock();
    ASSERT_NEAR(Calendar(), webTime, 2);
    ASSERT_EQ(Save().GetBoss1Count(), 3);
    player->Set("boss1Count", "0");
    ASSERT_EQ(SignIn(), true);
    const Clock& clock = player->GetEngine().clock;
    Save().SetLevelBoxGoldOpenTime(clock.LocalTicks() + kChestWait);
    Save().SetLastPlayTime(clock.LocalTicks());
    Save().SetBuyXianGouDay(clock.LocalDate());

    // The device kept that year; the web clock is right again.
    webTime = kStartTime + kDay / 2;
    QuitAndRestart();
    AwaitWebClock();
    EXPECT_NEAR(Calendar(), webTime, 2);
    EXPECT_EQ(Save().GetBoss1Count(), 0) << "a day spent in the future counts as today";
    const Clock& trueClock = player->GetEngine().clock;
    EXPECT_LE(Record().latestTime, trueClock.UtcTicks());
    EXPECT_LE(Save().GetLastPlayTime(), trueClock.LocalTicks());
    EXPECT_LE(Save().GetBuyXianGouDay(), trueClock.LocalDate());
    EXPECT_NEAR(static_cast<double>(Save().GetLevelBoxGoldOpenTime() - trueClock.LocalTicks()), kChestWait,
                30 * kTicksPerSecond)
        << "the chest waits as long as it had left";
    EXPECT_EQ(SignIn(), false) << "signed in today, in the future";

    webTime = Calendar() + kDay;
    QuitAndRestart();
    AwaitWebClock();
    EXPECT_EQ(Save().GetBoss1Count(), 3) << "the next day refills";
    EXPECT_EQ(SignIn(), true);
}

} // namespace
} // namespace fc
