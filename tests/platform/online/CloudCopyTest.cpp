/*
 * Checks how a record travels to and from a user's cloud data, how opponents are sought, and how
 * an army is read from such data. The copy tests start from a known record, let
 * CloudCopy::ReadIfItWins decide between it and the cloud's text values, and compare the fields
 * afterwards. The search tests call plain functions, with no engine behind them. Each case builds
 * its own input, so the cases don't depend on their order.
 */
#include "platform/online/CloudCopy.h"

#include "core/save/SaveFields.h"
#include "core/save/SoldierLists.h"
#include "core/save/UserData.h"
#include "engine/time/Clock.h"
#include "platform/online/OpponentSearch.h"

#include <gmock/gmock.h>

namespace fc {
namespace {

// Version 5 and 10 coins are the local side of the first test: 6 is newer, 5 is a tie, and 99
// coins show that the copy was taken.
UserData RecordOfAnn()
{
    UserData record;
    record.Init(DataVersionType::China, Clock());
    record.userName = "ann";
    record.version = 5;
    record.coin = 10;
    return record;
}

TEST(CloudCopyTest, WinsWhenItIsNewerOrAnotherUsers)
{
    struct Case {
        const char* userName;
        const char* version;
        bool wins;
        int versionAfter;
    };
    // For the same user the copy must be strictly newer, so a tie, an unreadable version and an
    // absent one lose. Names are compared with case, so "Ann" is another user and wins even with 2
    // against 5. When another user's copy wins, an absent version leaves the 5 standing, while "x"
    // gives 0.
    for (const auto& [userName, version, wins, versionAfter] : {Case{"ann", "6", true, 6},
                                                                {"ann", "5", false, 5},
                                                                {"ann", "x", false, 5},
                                                                {"ann", nullptr, false, 5},
                                                                {"Ann", "2", true, 2},
                                                                {"bob", nullptr, true, 5},
                                                                {"bob", "x", true, 0}}) {
        OnlineUser user{.userName = userName, .customData = {{"coin", "99"}}};
        if (version)
            user.customData["version"] = version;
        SCOPED_TRACE(testing::PrintToString(user.customData) + userName);

        UserData record = RecordOfAnn();
        EXPECT_EQ(CloudCopy::ReadIfItWins(user, record), wins);
        EXPECT_EQ(record.coin, wins ? 99 : 10);
        EXPECT_EQ(record.version, versionAfter);
    }
}

TEST(CloudCopyTest, TakesOnlyValuesThatParseAndAreMeantToBeRead)
{
    constexpr const char* kUnchanged = nullptr;
    const std::vector<std::array<const char*, 3>> cases{
        {"coin", " +12 ", "12"},
        {"coin", "", kUnchanged},
        {"coin", "1.5", kUnchanged},
        {"coin", "2147483648", kUnchanged},
        {"dollar", "4.99", "4.99"},
        {"dollar", "nan", kUnchanged},
        {"vip", " tRue", "True"},
        {"vip", "1", "True"},
        {"shouChong", "2", "False"},
        {"shouChong", "yes", kUnchanged},
        {"soldiers", "{]", kUnchanged},
        {"soldiers", "", kUnchanged},
        {"rankScore", "500", kUnchanged},
        {"name", "Eve", kUnchanged},
        {"userName", "eve", kUnchanged},
        {"password", "x", kUnchanged},
        {"vipExpireTime", "13/01/2025 00:00:00", kUnchanged},
    };
    for (const auto& [key, cloudValue, expected] : cases) {
        UserData record = RecordOfAnn();
        // Starts true, so that "2" is seen to turn it off and "yes" is seen to leave it alone.
        record.shouChong = true;
        const std::string before = GetSaveField(key).get(record);
        // Another user's name makes the copy win without a version, so a field that stays put was
        // refused for its own key or value.
        CloudCopy::ReadIfItWins({.userName = "bob", .customData = {{key, cloudValue}}}, record);
        EXPECT_EQ(GetSaveField(key).get(record), expected ? expected : before) << key << "=" << cloudValue;
    }
}

TEST(CloudCopyTest, CarriesDatesToTheSecondAndNoPassword)
{
    constexpr Ticks kSomeSecond = kUnixEpochTicks + 1'741'579'261 * kTicksPerSecond;
    UserData sent = RecordOfAnn();
    sent.password = "hush";
    // The last tick of the second: the written date holds whole seconds, so it must come back cut
    // down to kSomeSecond, not rounded up to the next.
    sent.vipExpireTime = kSomeSecond + kTicksPerSecond - 1;
    const CustomData copy = CloudCopy::Write(sent, "online-ann");
    EXPECT_EQ(copy.size(), 29u);
    EXPECT_EQ(copy.at("userName"), "online-ann");
    EXPECT_EQ(copy.at("ghostHelpExpireTime"), "01/01/0001 00:00:00");
    EXPECT_THAT(testing::PrintToString(copy), testing::Not(testing::HasSubstr("hush")));

    UserData received;
    // Set beforehand to show that a written zero date overwrites it, rather than being passed over
    // as empty.
    received.ghostHelpExpireTime = kSomeSecond;
    CloudCopy::ReadIfItWins({.userName = "ann", .customData = copy}, received);
    EXPECT_EQ(received.vipExpireTime, kSomeSecond);
    EXPECT_EQ(received.ghostHelpExpireTime, 0);
}

TEST(OpponentSearchTest, BeginnersMeetOnlyLevelOneAccountsNearTheirScore)
{
    const auto values = [](int score) {
        std::string all;
        // Joined in the order given, so the order of the conditions is checked too.
        for (const SearchCondition& condition : OpponentConditions(score, "ann"))
            all += condition.value + " ";
        return all;
    };
    // At 0 the window is 50 to 150, above the score itself. At 1500 it reaches 150 to each side
    // and the closing 1 is still there; one point more and that condition is gone.
    EXPECT_EQ(values(0), "50 150 ann 1 ");
    EXPECT_EQ(values(1500), "1350 1650 ann 1 ");
    EXPECT_EQ(values(1501), "1351 1651 ann ");
}

TEST(OpponentSearchTest, AnArmyIsCheckedBeforeItIsFought)
{
    const auto armyOf = [](const char* text) {
        return ReadOpponentArmy({.customData = {{"soldiers", text}}});
    };
    EXPECT_FALSE(ReadOpponentArmy({}));
    // An empty text, broken JSON, an empty list and a list whose one entry has type 99 give no
    // army at all, not an empty one.
    for (const char* text : {"", "[", R"({"list":[]})", R"({"list":[{"type":99,"level":1,"slot":0}]})"})
        EXPECT_FALSE(armyOf(text)) << text;

    // One of five entries is kept. The others repeat type 14, repeat slot 3, name slot 49 or claim
    // level 10, and dropping them does not cost the whole army.
    const auto army = armyOf(R"({"list":[{"type":14,"level":2,"slot":3},{"type":14,"level":1,"slot":4},
        {"type":1,"level":1,"slot":3},{"type":1,"level":1,"slot":49},{"type":1,"level":10,"slot":5}]})");
    EXPECT_EQ(ToJson(army.value()), R"({"list":[{"type":14,"level":2,"slot":3}]})");
}

} // namespace
} // namespace fc
