#include "core/messages/PlatformMessages.h"
#include "core/messages/ViewMessages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "support/TimeZone.h"
#include "support/Wealth.h"

#include <regex>

namespace fc {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
/// Shown when a timer has run out.
constexpr std::int64_t kOver = -1;
/// What the game itself spends between two moves of the clock, on taps, flights and windows.
constexpr std::int64_t kSlack = 3 * kMinute;

constexpr std::int64_t kGoldChestWait = 3 * kHour;
constexpr std::int64_t kMergeLength = 10 * kMinute;
constexpr int kCoinsPerMinute = 4;

/// A Monday afternoon in Tokyo, half a minute into the minute.
constexpr std::int64_t kTokyo = 1'741'579'230;
/// 00:30:30 in Berlin on the night when the clocks go forward at 02:00.
constexpr std::int64_t kBerlinSpring = 1'743'291'030;
/// 23:45:30 in Berlin on the evening before the clocks go back at 03:00, so that a gold chest opened now is
/// due in the hour that the wall clock shows twice.
constexpr std::int64_t kBerlinAutumn = 1'761'428'730;
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

/// What the player finds when the device's clock has been moved to `at` seconds after the first start.
struct Finding {
    std::int64_t at;
    bool refilled;          ///< boss tickets, free spins and the daily shop are full again
    bool offerOpen;         ///< the limited offer can be bought
    bool signInDue;         ///< a sign-in award waits
    std::int64_t chestLeft; ///< until the gold chest opens for free
    bool vip, ghostHelp;    ///< the month of each bought at the first start
    int incomeCoins;        ///< offline income since it was last collected
    bool merging;           ///< the timed merge bought at the first start still runs
    std::int64_t shopLeft;  ///< the daily shop's countdown
};

struct Move {
    const char* name;
    const char* zone;
    std::int64_t start;
    std::vector<Finding> findings;
};

void PrintTo(const Move& move, std::ostream* out)
{
    *out << move.name;
}

/// The seconds of an "hh:mm:ss" on a widget.
std::int64_t SecondsIn(const std::string& text)
{
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(R"((\d+):(\d\d):(\d\d))")))
        return kOver;
    return std::stoll(match[1]) * kHour + std::stoll(match[2]) * kMinute + std::stoll(match[3]);
}

class ClockMovesTest : public GameTest, public testing::WithParamInterface<Move> {
protected:
    ClockMovesTest() { options.now = GetParam().start; }

    /// The device's clock reads `unixSeconds` at the next start.
    void ComeBackAt(std::int64_t unixSeconds)
    {
        player->Quit();
        written = Record().latestTime;
        options.now = unixSeconds;
        player.reset();
        Start();
    }

    Wealth Owned() { return Wealth::Of(Record()); }

    /// The latest time that the last write before a restart knew.
    Ticks written = 0;

    /// Spends what refills each day, and tells whether it was full.
    bool UseUpTheDay()
    {
        bool full = true;
        for (const auto& [key, most] :
             {std::pair{"boss1Count", 3}, {"daily1Count", 2}, {"daily2Count", 2}, {"freeSpinCount", 5}}) {
            const int count = player->GetInt(key);
            EXPECT_TRUE(count >= 0 && count <= most) << key << " " << count;
            full = full && count == most;
            player->Set(key, "0");
        }
        return full;
    }

    int CollectIncome()
    {
        const int before = Owned().coin;
        player->Tap("offlineBox");
        player->Tap("OnReward");
        player->Wait(2.5);
        return Owned().coin - before;
    }

    /// The gold chest's wait on the start screen, as it is for a player who is no VIP; a chest that is ready
    /// is opened, so that the next one waits.
    std::int64_t GoldChest()
    {
        const std::string vip = player->Get("vip");
        player->Set("vip", "False");
        Save().SetLevelBoxGoldCount(2);
        player->Step();
        std::int64_t left = kOver;
        if (player->IsVisible("openTimeText")) {
            left = SecondsIn(player->TextOf("openTimeText"));
        } else {
            MessageHub::Publish(ShowViewMessage{{}, ShowViewType::OpenLevelBoxGoldView});
            player->Tap("open");
            player->Wait(2);
            player->Home(1);
        }
        player->Set("vip", vip);
        return left;
    }

    /// The daily shop's countdown; the limited offer is bought when it can be, and only once.
    std::pair<std::int64_t, bool> Shop()
    {
        MessageHub::Publish(ShowShopWindowMessage{{}, ShowShopWindowMessage::kTop});
        player->Until("UI/JinBiShangDian");
        std::string labels;
        for (const Widget* widget : player->GetEngine().canvas.ActiveWidgets()) {
            if (const auto* text = dynamic_cast<const Text*>(widget);
                text && text->IsInside(player->Find("dailyButton1")))
                labels += text->GetText() + " ";
        }
        const std::int64_t left = SecondsIn(labels);
        const bool open = player->Find<Control>("xianGouButton").IsEnabled();
        if (open) {
            player->Tap("xianGouButton");
            player->Tap("storeBuy");
            player->Wait(2.5);
            MessageHub::Publish(ShowShopWindowMessage{{}, ShowShopWindowMessage::kTop});
            player->Step();
            EXPECT_FALSE(player->Find<Control>("xianGouButton").IsEnabled()) << "bought twice in a day";
        }
        player->Home(1);
        return {left, open};
    }

    /// Claims the award when one is due; a second is never due at once.
    bool SignIn()
    {
        player->Tap("signIn");
        player->Until("UI/SignInPanel");
        const bool due = ClaimSignInAward();
        player->Home(1);
        player->Tap("signIn");
        player->Until("UI/SignInPanel");
        EXPECT_FALSE(player->IsVisible("getBtn")) << "signed in twice in a day";
        player->Home(1);
        return due;
    }

    void Buy(InternalPayType type)
    {
        MessageHub::Publish(InternalPayMessage{{}, type});
        player->Tap("storeBuy");
        player->Wait(2.5);
        player->Home(1);
    }

    bool Merging()
    {
        const std::int64_t left = Save().GetAutoMergeEndTime() - Save().GetCurrTimestamp();
        EXPECT_LE(left, kMergeLength);
        return left > 0;
    }

    /// Every rule that reads the clock, started at the first start.
    void StartEverything()
    {
        UseUpTheDay();
        Shop();
        SignIn();
        Buy(InternalPayType::vipMonth);
        Buy(InternalPayType::ghostHelpMonth);
        Buy(InternalPayType::passCheck);
        Save().SetDoubleCoinCount(1);
        Save().SetDoubleCoinRemain(3);
        Save().SetAutoMergeEndTime(Save().GetCurrTimestamp() + kMergeLength);
        GoldChest();
        GoldChest();
        CollectIncome();
    }

private:
    const TimeZone m_zone{GetParam().zone};
};

TEST_P(ClockMovesTest, NothingPaysTwiceAndNothingOwedIsLost)
{
    StartEverything();
    for (const Finding& expected : GetParam().findings) {
        SCOPED_TRACE(expected.at);
        const Wealth before = Owned();
        const std::int64_t device = GetParam().start + expected.at;
        ComeBackAt(device);

        // The calendar never runs back behind what the save has seen, nor ahead of the device or of that.
        const Clock& clock = player->GetEngine().clock;
        EXPECT_GE(clock.UtcTicks(), written);
        EXPECT_LE(clock.UnixSeconds(),
                  std::max(device, (written - kUnixEpochTicks) / kTicksPerSecond) + kSlack);

        const int income = CollectIncome();
        EXPECT_NEAR(income, expected.incomeCoins,
                    static_cast<double>(kSlack) / kMinute * kCoinsPerMinute * 2);
        EXPECT_EQ(UseUpTheDay(), expected.refilled);
        EXPECT_EQ(Save().GetVIP(), expected.vip);
        EXPECT_EQ(Save().GetGhostHelp(), expected.ghostHelp);
        EXPECT_TRUE(Save().GetPassCheckVIP());
        EXPECT_EQ(Merging(), expected.merging);

        const std::int64_t chestLeft = GoldChest();
        EXPECT_LE(chestLeft, kGoldChestWait);
        EXPECT_NEAR(chestLeft, expected.chestLeft, expected.chestLeft == kOver ? 0 : kSlack);

        const auto [shopLeft, offerOpen] = Shop();
        EXPECT_TRUE(shopLeft > 0 && shopLeft <= 25 * kHour) << shopLeft;
        EXPECT_NEAR(shopLeft, expected.shopLeft, kSlack);
        EXPECT_EQ(offerOpen, expected.offerOpen);
        EXPECT_EQ(SignIn(), expected.signInDue);

        // A clock cannot spend the battles of a double-coin card.
        EXPECT_EQ(Save().GetDoubleCoinRemain(), 3);
        EXPECT_GE(Save().GetDoubleCoinCount(), before.cards);
    }
}

constexpr int kVipCoins = 2 * kCoinsPerMinute;
/// From half a minute into a minute in Tokyo to midnight.
constexpr std::int64_t kTokyoEvening = 10 * kHour + 59 * kMinute + 30;
constexpr std::int64_t kChestRestarted = kGoldChestWait;

INSTANTIATE_TEST_SUITE_P(
    ClockMoves, ClockMovesTest,
    testing::Values(
        Move{"ADayForward",
             "JST-9",
             kTokyo,
             {{kDay, true, true, true, kOver, true, true, 24 * 60 * kVipCoins, false, kTokyoEvening}}},
        Move{"ADayBack",
             "JST-9",
             kTokyo,
             {{-kDay, false, false, false, kGoldChestWait, true, true, 0, true, kTokyoEvening}}},
        Move{"ForwardBackAndForwardAgain",
             "JST-9",
             kTokyo,
             {{kDay, true, true, true, kOver, true, true, 24 * 60 * kVipCoins, false, kTokyoEvening},
              {0, false, false, false, kChestRestarted, true, true, 0, false, kTokyoEvening},
              {kDay, false, false, false, kChestRestarted, true, true, 0, false, kTokyoEvening},
              {2 * kDay, true, true, true, kOver, true, true, 24 * 60 * kVipCoins, false, kTokyoEvening}}},
        Move{
            "AMonthForwardToTheSameDayOfTheMonth",
            "JST-9",
            kTokyo,
            {{31 * kDay + kHour, true, true, true, kOver, false, false, 6000, false, kTokyoEvening - kHour}}},
        Move{"AYearForwardAndBack",
             "JST-9",
             kTokyo,
             {{365 * kDay, true, true, true, kOver, false, false, 6000, false, kTokyoEvening},
              {0, false, false, false, kChestRestarted, false, false, 0, false, kTokyoEvening}}},
        // At 01:00 on the day the clocks go forward the wall clock reads 23 hours to midnight, which come
        // in 22.
        Move{"ThroughTheSpringChangeOfDaylightSaving",
             kBerlin,
             kBerlinSpring,
             {{30 * kMinute, false, false, false, kGoldChestWait - 30 * kMinute, true, true, 30 * kVipCoins,
               false, 21 * kHour + 59 * kMinute + 30},
              {2 * kHour, false, false, false, kGoldChestWait - 2 * kHour, true, true, 90 * kVipCoins, false,
               20 * kHour + 29 * kMinute + 30}}},
        // The new day has 25 hours; the chest is due the first time that the wall clock reaches 02:45.
        Move{"ThroughTheAutumnChangeOfDaylightSaving",
             kBerlin,
             kBerlinAutumn,
             {{2 * kHour, true, true, false, kGoldChestWait - 2 * kHour, true, true, 120 * kVipCoins, false,
               23 * kHour + 14 * kMinute + 30},
              {4 * kHour, false, false, false, kOver, true, true, 120 * kVipCoins, false,
               21 * kHour + 14 * kMinute + 30}}}),
    testing::PrintToStringParamName());

} // namespace
} // namespace fc
