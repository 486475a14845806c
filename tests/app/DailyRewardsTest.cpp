/*
 * Plays the daily sign-in, the offline income and the double-coin cards against a clock that the
 * tests move. A visit at a chosen time is a quit and a restart after the matching absence, while
 * shorter income tests move the save's last play time back instead. Payments are checked as
 * differences in wealth, progress through the marks on the panel's seven days, and claims also
 * through analytics events caught from the log. EightDaysTest repeats one routine over eight days
 * for several zones and hours; the other tests each take an edge case.
 */
#include "support/GameTest.h"

#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/time/HTTPTime.h"
#include "support/TimeZone.h"
#include "support/Wealth.h"

namespace fc {
namespace {

using testing::ElementsAre;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

/// 2025-03-26, 20:00 in UTC+8: a sign-in day's last second, after the start. The month ends within the week
/// after it.
constexpr std::int64_t kDayEnd = 1'742'990'400;

class DailyRewardsTest : public GameTest {
protected:
    Clock& DeviceClock() { return player->GetEngine().clock; }
    Wealth Owned() { return Wealth::Of(Record()); }
    const std::vector<SignInData>& Awards() { return Service<IGameDataService>().GetSignInDataConfig().list; }

    // QuitAndRestart takes the length of an absence, so the wanted time becomes its distance from
    // the device's present clock.
    void ComeBackAt(std::int64_t time) { QuitAndRestart(time - DeviceClock().UnixSeconds()); }

    Wealth AwardOf(int day, bool multiplied)
    {
        const SignInData& award = Awards().at(day);
        // The day counts from 0. With a number of 10 and a multiple of 3, a plain claim is worth
        // 10 and a multiplied one 30. An id not named below counts as soldiers.
        const int amount = award.number * (multiplied ? award.multiple : 1);
        switch (award.awardId) {
        case SignInData::kCoinAward: return {.coin = amount};
        case SignInData::kGemAward: return {.gem = amount};
        case SignInData::kDoubleCoinAward: return {.cards = amount};
        default: return {.soldiers = amount};
        }
    }

    void OpenSignIn()
    {
        player->Tap("signIn");
        player->Until("UI/SignInPanel");
    }

    /// Leaves the panel open.
    void Claim(bool withVideo)
    {
        OpenSignIn();
        // A tap flips the saved choice, so it is made only when the choice differs. Where the
        // panel shows no toggle, the choice has to match already.
        if (Save().GetSigninAdvertisingCheck() != withVideo)
            player->Tap("advertisingToggle");
        player->Tap("getBtn");
    }

    /// "x" for a day that is claimed, "!" for the one that is due, "." for those to come.
    std::string Days()
    {
        std::string days;
        for (int day = 1; day <= 7; ++day) {
            const auto shows = [&](const char* mark) {
                return player->IsVisible(fmt::format("day{}/{}", day, mark));
            };
            days += shows("Mask") ? 'x' : shows("Select") ? '!' : '.';
        }
        return days;
    }

    void AwayFor(std::int64_t seconds)
    {
        // Moves the last play time and leaves the clock alone, so no new day begins; negative
        // seconds put it in the future.
        Save().SetLastPlayTime(DeviceClock().LocalTicks() - seconds * kTicksPerSecond);
    }

    Wealth CollectIncome()
    {
        const Wealth before = Owned();
        player->Tap("offlineBox");
        player->Tap("OnReward");
        player->Wait(2.5);
        return Owned() - before;
    }

    /// The sign-in's analytics events.
    std::vector<std::string> claimEvents;

private:
    // Declared after claimEvents and so destroyed before it, which keeps the vector alive for the
    // callback. The word after the prefix is kept: "Analytics: Event.SignIn.Two" gives "Two", up
    // to the next space or, without one, to the end of the text.
    Subscription m_analytics = Log::Listen([this](Log::Level, std::string_view text) {
        constexpr std::string_view kPrefix = "Analytics: Event.SignIn.";
        if (text.starts_with(kPrefix))
            claimEvents.emplace_back(
                text.substr(kPrefix.size(), text.find(' ', kPrefix.size()) - kPrefix.size()));
    });
};

// The zone is a POSIX TZ string, whose sign is reversed: PST8 is eight hours behind UTC and JST-9
// nine ahead. A negative afterDayEnd is a visit before the day turns.
struct Habit {
    const char* name;
    const char* zone;
    std::int64_t afterDayEnd;
};

void PrintTo(const Habit& habit, std::ostream* out)
{
    *out << habit.name;
}

/// A player who comes at the same time every day.
class EightDaysTest : public DailyRewardsTest, public testing::WithParamInterface<Habit> {
protected:
    // The first start lies a day before the first visit, so Visit(0) already finds a new day and
    // 24 hours of income.
    EightDaysTest() { options.now = m_firstVisit - kDay; }

    void Visit(int day) { ComeBackAt(m_firstVisit + day * kDay); }

    void UseUpTheDaysAllowances()
    {
        for (const auto& [key, full] :
             {std::pair{"boss1Count", 3}, {"daily1Count", 2}, {"freeSpinCount", 5}}) {
            // Full counters show that the new day refilled them; emptying them lets the next visit
            // show it again.
            EXPECT_EQ(player->GetInt(key), full) << key;
            player->Set(key, "0");
        }
        EXPECT_TRUE(Save().GetSigninAdvertisingCheck());
    }

    void SignIn(int day, bool withVideo)
    {
        const Wealth before = Owned();
        Claim(withVideo);
        player->Until([&] { return Owned() != before; }, "the award", 15);
        player->Tap("Quit");
        // Opens the panel anew, since the marks must outlast the claim itself. For day 2 they read
        // "xxx....".
        OpenSignIn();
        EXPECT_EQ(Owned() - before, AwardOf(day, withVideo));
        EXPECT_EQ(Days(), std::string(day + 1, 'x') + std::string(6 - day, '.'));
        EXPECT_FALSE(player->IsVisible("getBtn"));
        player->Tap("Quit");
    }

    void OpenTheFreeGoldChest()
    {
        Save().SetLevelBoxGoldCount(2);
        const ShowViewMessage goldChest{{}, ShowViewType::OpenLevelBoxGoldView};
        MessageHub::Publish(goldChest);
        player->Tap("open");
        player->Wait(2);
        MessageHub::Publish(goldChest);
        EXPECT_FALSE(player->IsVisible("open")) << "the next one has to wait";
        EXPECT_TRUE(player->IsVisible("openCoin"));
    }

private:
    const TimeZone m_zone{GetParam().zone};
    const std::int64_t m_firstVisit = kDayEnd + GetParam().afterDayEnd;
};

TEST_P(EightDaysTest, EachDayPaysOnceAndTheEighthBeginsAnew)
{
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        Visit(day);
        UseUpTheDaysAllowances();

        // The income is collected on some days only, and so reaches its cap.
        if (day == 0) {
            // A full day at 4 coins a minute is 5760, under the cap of 6000. The three days until
            // the next collection would make 17280 and are cut to 6000.
            EXPECT_EQ(CollectIncome(), (Wealth{.coin = 4 * 24 * 60, .gem = 50}));
        } else if (day % 3 == 0) {
            EXPECT_EQ(CollectIncome(), (Wealth{.coin = 6000, .gem = 50}));
        }
        // The eighth visit, day 7, takes award 0 again. Days 0, 3 and 6 claim with a video, which
        // gives the three Advertising events below.
        SignIn(day % 7, day % 3 == 0);
        OpenTheFreeGoldChest();
    }
    EXPECT_THAT(claimEvents, ElementsAre("OneAdvertising", "Two", "Therr", "FourAdvertising", "Five", "Six",
                                         "SevenAdvertising", "One"));
}

INSTANTIATE_TEST_SUITE_P(Zones, EightDaysTest,
                         testing::Values(Habit{"WestJustBeforeTheTurn", "PST8", -kMinute},
                                         Habit{"WestLateAtNight", "PST8", 19 * kHour},
                                         Habit{"EastJustAfterTheTurn", "JST-9", kMinute},
                                         Habit{"EastInTheMorning", "JST-9", 11 * kHour}),
                         testing::PrintToStringParamName());

TEST_F(DailyRewardsTest, TheDayTurnsOnceAtEightInTheEveningOfUtcPlusEight)
{
    // Each row relies on the claims of those before: due at -60 seconds, still claimed at -20, due
    // again at 5. Coming back after three days makes one day due, not several.
    const struct {
        std::int64_t afterDayEnd;
        const char* days;
    } visits[] = {{-kMinute, "!......"}, {-20, "x......"},       {5, "x!....."},
                  {kMinute, "xx....."},  {5 * kHour, "xx....."}, {kDay - kMinute, "xx....."},
                  {3 * kDay, "xx!...."}};

    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.afterDayEnd);
        ComeBackAt(kDayEnd + visit.afterDayEnd);
        // A new day switches the video choice back on; with it off, getBtn claims without a video.
        Save().SetSigninAdvertisingCheck(false);
        OpenSignIn();
        EXPECT_EQ(Days(), visit.days);
        player->Tap(Days().find('!') != std::string::npos ? "getBtn" : "noBtn");
    }
}

TEST_F(DailyRewardsTest, AClockSetADayAheadOfTheWebClockIsRefused)
{
    std::string date = "Mon, 10 Mar 2025 04:00:00 GMT";
    // Answers at once with whatever date holds, so assigning date below changes what the web clock
    // says.
    HTTPTime::Instance().askBackEnd = [&](const auto& onReply) {
        onReply(HttpResponse{.status = 200, .headers = {{"Date", date}}});
    };
    const Wealth before = Owned();
    Save().SetSigninAdvertisingCheck(false);
    OpenSignIn();
    DeviceClock().SetCalendar(kStartTime + kDay);
    player->Step();
    Save().SetSigninAdvertisingCheck(false);
    player->Tap("getBtn");
    EXPECT_TRUE(ShowsTip("SignIn.FailedToClaim"));

    player->Tap("Quit");
    player->Tap("signIn");
    EXPECT_TRUE(ShowsTip("SignIn.TimingError"));
    EXPECT_FALSE(player->IsVisible("itemBox"));

    // The next day's reset asks the web clock again.
    date = "no idea";
    DeviceClock().SetCalendar(kStartTime + 2 * kDay);
    player->Wait(3);
    player->Tap("signIn");
    EXPECT_TRUE(ShowsTip("SignIn.GettingTimeInformation"));
    EXPECT_FALSE(player->IsVisible("itemBox"));

    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(Save().GetSigninIndex(), -1);
    EXPECT_THAT(claimEvents, testing::IsEmpty());
}

TEST_F(DailyRewardsTest, AVideoCutShortLeavesTheDayOpenAndALateOnePaysNothingMore)
{
    const Wealth before = Owned();
    Claim(true);
    player->Tap("adClose");
    player->Tap("advertisingToggle");
    EXPECT_EQ(Days(), "!......");
    player->Tap("getBtn");

    // Acts as a video that reports its end after the plain claim; it must add neither an award nor
    // an event.
    MessageHub::Publish(SigninMessage{{}, SigninMessageType::Advertising});
    player->Wait(6);
    EXPECT_EQ(Owned() - before, AwardOf(0, false));
    EXPECT_EQ(Days(), "x......");
    EXPECT_THAT(claimEvents, ElementsAre("One"));
}

TEST_F(DailyRewardsTest, NeitherAVipNorADayWithoutAMultiplierNeedsAVideo)
{
    // Changes the loaded config in place, so that a video has nothing to multiply and the toggle
    // is not shown.
    const_cast<SignInData&>(Awards()[0]).multiple = 1;
    OpenSignIn();
    EXPECT_FALSE(player->IsVisible("advertisingToggle"));
    player->Tap("getBtn");
    EXPECT_EQ(Days(), "x......");

    QuitAndRestart(kDay);
    Save().SetVIP(true);
    const Wealth before = Owned();
    // The choice is on by itself on a new day, so Claim taps no toggle. The day is marked right
    // after the tap, with no video in between.
    Claim(true);
    EXPECT_EQ(Days(), "xx.....");
    player->Wait(8);
    EXPECT_EQ(Owned() - before, AwardOf(1, true));
}

TEST_F(DailyRewardsTest, TheSignInOpensWhenTheClockWentBackAfterACycleBegan)
{
    Save().SetSigninGetTimestamp(kStartTime + kDay);
    OpenSignIn();
    EXPECT_EQ(Days(), ".......");
}

TEST_F(DailyRewardsTest, ACrashLeavesASignInWithItsAwardOrNeither)
{
    // Coins, soldiers, gems, a card and a hero: before the first write, in flight, and as they land.
    for (const int day : {0, 1, 2, 3, 6}) {
        for (const double seconds : {0.0, 1.1, 2.4, 3.4}) {
            SCOPED_TRACE(fmt::format("day {}, after {} s", day, seconds));
            // An index one below the day and a timestamp of 0 make that day due without the visits
            // before it. The flush makes this the state that a crash falls back to.
            Save().SetSigninIndex(day - 1);
            Save().SetSigninGetTimestamp(0);
            Save().Flush();
            const Wealth before = Owned();
            Claim(false);
            player->Wait(seconds);
            CrashAndRestart();

            // The timestamp was set to 0, so another value after the restart means that the claim
            // reached the save. From 1.1 seconds on it must have; at 0 seconds either result is
            // allowed, as long as index and award agree with it.
            const bool claimed = Save().GetSigninGetTimestamp() != 0;
            EXPECT_TRUE(claimed || seconds < 1);
            EXPECT_EQ(Save().GetSigninIndex(), claimed ? day : day - 1);
            EXPECT_EQ(Owned() - before, claimed ? AwardOf(day, false) : Wealth{});
        }
    }
}

TEST_F(DailyRewardsTest, ACrashLeavesTheIncomeCollectedOrStillWaiting)
{
    for (const double seconds : {0.0, 1.1, 1.7, 3.0}) {
        AwayFor(90 * kMinute);
        Save().Flush();
        const Wealth before = Owned();
        player->Tap("offlineBox");
        player->Tap("OnReward");
        player->Wait(seconds);
        CrashAndRestart();
        // Collects what the crash left waiting, or nothing if it was already paid. Both ways the
        // sum is 360 coins for 90 minutes and 4 gems for the one whole hour.
        CollectIncome();
        EXPECT_EQ(Owned() - before, (Wealth{.coin = 360, .gem = 4})) << seconds;
    }
}

TEST_F(DailyRewardsTest, IncomeGathersByWholeMinutesAndHoursUpToItsCaps)
{
    // Income is 4 coins a minute and 4 gems a whole hour, twice that for a VIP. So 13 hours give
    // 3120 coins, and 52 gems cut to 50; a VIP's 104 are cut to 100. The time shown drops whole
    // days, so 400 days and 2 hours read 02:00.
    const struct {
        std::int64_t away;
        bool vip;
        const char* time;
        Wealth income;
    } absences[] = {{-kHour, false, "", {}},
                    {50, false, "00:00", {}},
                    {90 * kMinute, false, "01:30", {360, 4}},
                    {13 * kHour, false, "13:00", {3120, 50}},
                    {13 * kHour, true, "13:00", {6240, 100}},
                    {400 * kDay + 2 * kHour, true, "02:00", {12000, 100}}};

    for (const auto& absence : absences) {
        SCOPED_TRACE(absence.away);
        AwayFor(absence.away);
        const Ticks since = Save().GetLastPlayTime();
        player->Tap("offlineBox");
        // VIP comes after the tap and must still count. The loop does not switch it off again, so
        // the rows without it come first.
        if (absence.vip)
            Save().SetVIP(true);
        player->Until("UI/OfflineReward");
        EXPECT_EQ(player->TextOf("timeText").substr(0, 5), absence.time);
        EXPECT_EQ(player->TextOf("scaleRoot/coinNumText"), std::to_string(absence.income.coin));
        player->Tap("OnClose");

        EXPECT_EQ(CollectIncome(), absence.income);
        // The time restarts only when something was paid, so 50 seconds go on counting towards the
        // first minute.
        EXPECT_EQ(Save().GetLastPlayTime() == since, absence.income == Wealth{});
    }
}

TEST_F(DailyRewardsTest, CardsAreCountedWhenTheyLandEvenAwayFromTheStartScreen)
{
    MessageHub::Publish(AddCoinCardMessage{{}, 12, {540, 960, 0}});
    player->Wait(1);
    // The cards are still in flight; leaving the screen now must not lose them.
    EXPECT_EQ(player->TextOf("doubleCoin/countText"), "0");
    player->Tap("startBattle");
    player->Wait(2);
    EXPECT_EQ(Owned().cards, 12);
}

TEST_F(DailyRewardsTest, ACardReplacesTheActiveOneAndDoublesUpToItsLastResult)
{
    player->Tap("doubleCoinButton");
    MessageHub::Publish(UseDoubleCoinMessage{});
    EXPECT_FALSE(player->IsVisible("OnUse"));
    EXPECT_EQ(Save().GetDoubleCoinRemain(), 0);

    Save().SetDoubleCoinCount(2);
    Save().SetDoubleCoinRemain(3);
    player->Tap("doubleCoinButton");
    player->Tap("OnUse");
    player->Wait(2);
    // The new card sets the results to 5 in place of the 3 left; they do not add up to 8.
    EXPECT_EQ(player->TextOf("validTimeText"), "5/5");
    EXPECT_EQ(player->TextOf("doubleCoin/countText"), "1");

    // One result is left, so the win below is still doubled and then ends the card.
    Save().SetDoubleCoinRemain(1);
    player->Set("freeSpinLevel", "9999");
    player->Tap("startBattle");
    player->Until("Battle");
    player->Tap("startBattle");
    player->Tap("StartWar");
    player->Until("UI/ShengLi");
    const int winCoin = Service<IGameDataService>().GetLevelProp().winCoin;
    EXPECT_EQ(player->TextOf("extraCoinNum"), fmt::format("+{}", 2 * winCoin));

    player->Tap("next");
    player->Step();
    EXPECT_FALSE(player->IsVisible("validTimeText"));
    EXPECT_FALSE(Level().GetLevelData().doubleCoin);
}

} // namespace
} // namespace fc
