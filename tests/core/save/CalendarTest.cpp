/*
 * Tests what the save does with dates: how long bought status lasts, when a sign-in day turns, and
 * when a claim is paid. SetClocks() sets the device clock and the web clock apart, since a claim
 * depends on both. Coins paid arrive as ResAddMessage and are summed in granted, so a refused
 * claim shows as an unchanged sum.
 */
#include "core/messages/RewardMessages.h"
#include "support/SaveTest.h"

namespace fc {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

class CalendarTest : public SaveTest {
protected:
    /// 20:00 in UTC+8.
    static constexpr std::int64_t kTurn = kStartTime + 8 * kHour;
    inline static const SignInData kCoinDay{.awardId = SignInData::kCoinAward, .number = 100, .multiple = 2};

    void SetClocks(std::int64_t device, std::int64_t web)
    {
        engine.clock.SetCalendar(device);
        save->ports.webClockTime = [web] { return web; };
    }

    int granted = 0;
    // Declared after granted so that it is destroyed first and no message reaches a dead counter.
    Subscription flyIn = MessageHub::Subscribe<ResAddMessage>([this](auto& grant) { granted += grant.coin; });
};

TEST_F(CalendarTest, AFirstMonthOfVipEndsAndAMonthNeverShortensForever)
{
    EXPECT_FALSE(save->GetVIP());
    save->SetVIP(true);
    engine.clock.SetCalendar(kStartTime + 30 * kDay);
    EXPECT_TRUE(save->GetVIP());
    engine.clock.SetCalendar(kStartTime + 32 * kDay);
    EXPECT_FALSE(save->GetVIP());

    // Forever comes first and a month second; the month must not replace it.
    for (const bool month : {false, true}) {
        save->SetVIP(month);
        save->SetGhostHelp(month);
        save->SetPassCheckVIP(month);
    }
    engine.clock.SetCalendar(kStartTime + 1000 * kDay);
    EXPECT_TRUE(save->GetVIP());
    EXPECT_TRUE(save->IsForeverGhostHelp());
    EXPECT_TRUE(save->GetPassCheckVIP());
}

TEST_F(CalendarTest, ASignInDayPassesOnlyWhenATurnLiesBetweenTheStamps)
{
    // Offsets are from 20:00 in UTC+8. The stamp at the turn itself is still the old day and one
    // second later the new one; stamps in reverse order pass no day.
    const std::vector<std::tuple<std::int64_t, std::int64_t, bool>> cases{
        {-20 * kHour, 0, false}, {-20 * kHour, 1, true},  {kHour, kHour + 1, false},
        {kHour, kDay, false},    {kHour, kDay + 1, true}, {kDay + kHour, kHour, false}};
    for (const auto& [from, to, passed] : cases)
        EXPECT_EQ(save->IsPassDaySignin(kTurn + from, kTurn + to), passed) << from << " to " << to;
}

TEST_F(CalendarTest, TheWeekIsClaimedOneDayAtATimeAndBeginsAgain)
{
    for (int day = 0; day < 8; ++day) {
        const std::int64_t evening = kTurn + day * kDay + kHour;
        SetClocks(evening, evening);
        save->GetSigninAward(kCoinDay);
        SetClocks(evening + 1, evening + 1);
        save->GetSigninAward(kCoinDay);
        // Each day pays 100 x 2 once, so the second claim a second later must add nothing. The
        // eighth claim pays as well, and the index then reads -1.
        EXPECT_EQ(granted, 200 * (day + 1));
        EXPECT_EQ(save->GetSigninIndex(), day < 7 ? day : -1);
    }
}

TEST_F(CalendarTest, AClockSetADayAheadIsRefusedAndARightOneIsNot)
{
    save->SetSigninAdvertisingCheck(false);
    SetClocks(kStartTime + kDay, kStartTime);
    save->GetSigninAward(kCoinDay);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(save->GetSigninIndex(), -1);

    SetClocks(kTurn + 1, kTurn - 1);
    save->GetSigninAward(kCoinDay);
    // With the advertising check off the amount isn't doubled. The clocks lie two seconds apart
    // across the turn, and the claim is still paid.
    EXPECT_EQ(granted, 100);
}

TEST_F(CalendarTest, SoldiersStillInTheShowcaseAreWrittenWithTheClaim)
{
    GetRoleMessage showcase;
    const Subscription window =
        MessageHub::Subscribe<GetRoleMessage>([&](auto& message) { showcase = message; });
    SetClocks(kStartTime, kStartTime);
    save->GetSigninAward({.awardId = SignInData::kHeroAward, .number = 1, .multiple = 2});
    save->Update(1);
    EXPECT_EQ(showcase.roles.size(), 2u);
    // Both soldiers are on show and not yet in the card list, but the restart below has to find
    // them.
    EXPECT_EQ(Record().soldiersCardCount.Get(), 0);

    Land();
    Restart();
    EXPECT_EQ(save->GetSigninIndex(), 0);
    EXPECT_EQ(Record().soldiersCardCountLevel3.Get(), 2);
}

} // namespace
} // namespace fc
