/*
 * Puts numbers at the edge of their range, broken text and altered JSON into the save, the cloud
 * copy, other players' records, override tables, settings and SDK messages. Data planted on disk
 * is followed by a restart, so that the game reads it afresh; then the tests tap through menus,
 * fight or let a Monkey play. The game has to go on working: fights must still start, and TearDown
 * checks the game at rest. The choices come from one Random seeded with the round, so an added or
 * moved draw changes all the values after it.
 */
#include "backend/Backend.h"
#include "core/save/SaveFields.h"
#include "core/save/SoldierLists.h"
#include "core/services/IUserDataService.h"
#include "drive/Invariants.h"
#include "drive/Monkey.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Error.h"
#include "engine/text/Format.h"
#include "home/wheel/WheelRecord.h"
#include "platform/bridge/CorvaneMobileManger.h"
#include "platform/device/Device.h"
#include "platform/online/OnlineWire.h"
#include "support/Mutation.h"
#include "support/OnlineGameTest.h"

#include <nlohmann/json.hpp>

#include <ranges>

namespace fc {
namespace {

using namespace std::string_literals;
using Json = nlohmann::json;

/// Feeds the game what it must not trust, and plays on. In round 0 every number is as high as it can be, in
/// round 1 as low, and after that they are mixed.
class MutatedDataTest : public OnlineGameTest, public testing::WithParamInterface<int> {
protected:
    std::vector<std::string> NumbersToTry()
    {
        // Callers try the numbers from the front, so the order decides which one is used. Round 1
        // keeps the list as it stands, and later rounds start at a drawn place and wrap around.
        std::vector<std::string> numbers(kExtremeNumbers.begin(), kExtremeNumbers.end());
        if (GetParam() == 0)
            std::ranges::reverse(numbers);
        else if (GetParam() > 1)
            std::ranges::rotate(numbers, numbers.begin() + random.Range(0, std::ssize(kExtremeNumbers)));
        return numbers;
    }

    /// One that the key takes: a value that does not parse never gets as far as the game. Nor does every
    /// mutated army, so the army key may need a few.
    std::string ExtremeValueOf(const SaveField& field)
    {
        constexpr int kTries = 100;
        UserData scratch;
        // Setting the value shows that it parses, but a wheel key needs more: its text must be
        // empty or decode as a record.
        const auto takes = [&](const std::string& value) {
            return field.set(scratch, value) && (!field.keptWheel || value.empty() || DecodeWheel(value));
        };
        for (int attempt = 0; attempt < kTries; ++attempt) {
            std::vector<std::string> values = NumbersToTry();
            // Text and army go before the numbers, so a key that takes any text gets the awkward
            // text. The two bytes added to it begin a four-byte UTF-8 character that is cut off.
            values.insert(values.begin(), {AwkwardText(random) + "\xf0\x9f", MutatedArmy()});
            values.emplace_back(random.Range(0, 2) == 0 ? "True" : "False");
            values.emplace_back();
            if (const auto taken = std::ranges::find_if(values, takes); taken != values.end())
                return *taken;
        }
        ADD_FAILURE() << field.key << " takes none of the values";
        return {};
    }

    std::string MutatedArmy()
    {
        SoldierDataList army;
        // Slots start below zero and are multiplied, so some may collide: slot 2 doubled and slot
        // 4 as it is both give 4.
        for (int slot = -1; slot < 20; ++slot) {
            army.list.push_back(MakeSoldierData(static_cast<SoldierType>(random.Range(0, 18)),
                                                random.Range(0, 11), slot * random.Range(1, 4)));
        }
        return WithOneValueMutated(ToJson(army), random);
    }

    void TapIfOffered(const std::string& place)
    {
        // A place that cannot be touched is passed over without a failure. The wait is the same
        // either way, and the count in Fight relies on it.
        if (const std::optional<Vec2> point = player->TouchablePoint(place))
            player->Tap(*point);
        player->Wait(0.8);
    }

    void VisitTheMenus()
    {
        for (const char* menu : {"signIn", "passCheck", "offlineBox", "settings", "daily", "vip",
                                 "xianGouBox", "doubleCoinButton", "levelBoxGold", "shangDian", "boss"}) {
            player->Home(1);
            TapIfOffered(menu);
            NewMonkey().Play(8);
        }
    }

    /// `mode` is the button on the start screen. False if it led to no fight, as a trial that is locked does.
    bool Fight(const std::string& mode, double longest = 40)
    {
        player->Home(1);
        for (const std::string& button : {mode, "chouBing"s, "buttonGold"s})
            TapIfOffered(button);
        // Stays true once UI/BattleHP has been seen open, as it may be closed again when the loop
        // ends.
        bool fought = false;
        // Each pass counts as 1.6 seconds, the two waits of 0.8 in TapIfOffered, so a limit of 15
        // allows ten passes. If that wait changes, this step must follow.
        for (double spent = 0; spent < longest && player->Get("state") != "BattleOver"; spent += 1.6) {
            if (player->IsOpen("UI/BattleRecruit"))
                player->Key("Escape");
            TapIfOffered("StartWar");
            TapIfOffered(player->Get("state") == "Startup" ? mode : "startBattle");
            fought |= player->IsOpen("UI/BattleHP");
        }
        return fought;
    }

    void Shot() { player->Shot(dataDir.Path() / "frame.png"); }

    void TearDown() override
    {
        // After a failure the game may have stopped anywhere, and checks of a game at rest would
        // only bury the first message.
        if (HasFailure())
            return;
        player->Home();
        CheckAtRest(*player);
    }

    Monkey NewMonkey() { return {*player, static_cast<std::uint64_t>(random.Range(0, 1'000'000))}; }

    Random random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(MutatedDataTest, ASaveWithExtremeValuesInEveryKey)
{
    const Settings& settings = player->GetEngine().settings;
    // Uses the key and vector from the game's own settings, so that the restarted game can decrypt
    // the file.
    Preferences file(dataDir.Path(), "User",
                     AesCipher(settings.GetString("saveKey"), settings.GetString("saveIv")));
    const std::string today = player->Get("day");
    for (const SaveField& field : SaveFields())
        file.Set(field.key, ExtremeValueOf(field));
    // A new day would refill the counters.
    file.Set("day", today);
    file.Save();

    CrashAndRestart();
    // A file put aside as bad would mean that the game did not take it, and the rest would test
    // none of the values.
    ASSERT_FALSE(exists(dataDir.Path() / "User/prefs.dat.bad"));
    VisitTheMenus();
    Fight("trialStartBattle", 15);
    EXPECT_TRUE(Fight("startBattle"));
    Shot();
}

TEST_P(MutatedDataTest, ACloudCopyWithExtremeValuesInEveryKey)
{
    LogIn();
    player->Wait(3);
    CustomData& copy = OnlineClient::instance->LocalUser()->customData;
    for (const SaveField& field : SaveFields()) {
        const auto value = copy.find(field.key);
        if (value == copy.end())
            continue;
        const std::array dates{"12/31/9999 23:59:59", "01/01/-9999 00:00:00", "01/01/0000 00:00:00"};
        // A slash at index 2 marks a date such as 12/31/9999. Round 0 gets the far future, round 1
        // a negative year and round 2 the year zero. Other values are replaced by one that their
        // key takes.
        value->second = value->second.find('/') == 2 ? dates[GetParam() % 3] : ExtremeValueOf(field);
    }
    // Set after the loop, so that no drawn value replaces it. Finding this highest 32-bit number
    // after the restart shows that the cloud copy was taken.
    copy["version"] = "2147483647";
    OnlineClient::instance->UpdateUser(*WarNet::instance, {},
                                       [](const auto& error) { EXPECT_EQ(error, ""); });
    player->Step();

    CrashAndRestart();
    ASSERT_EQ(player->Get("version"), "2147483647");
    VisitTheMenus();
    EXPECT_TRUE(Fight("startBattle"));
}

TEST_P(MutatedDataTest, OpponentsWithImpossibleNamesAndArmies)
{
    // Far above the seeded opponents, so that these are the only ones in reach.
    constexpr int kScore = 100'000;
    UnlockArena();
    LogIn();
    Backend backend({.file = dataDir.Path() / "online.db"});
    for (int i = 0; i < 8; ++i) {
        const OnlineRequest login = OnlineWire::LoginOutside("Google", std::to_string(i));
        const std::string token = Json::parse(backend.Handle(login.operation, "", login.body).body)["token"];
        // The server takes no name that hides what it says; what it takes is still awkward enough.
        const CustomData record{{"name", ShownAsWritten(AwkwardText(random))},
                                // A code the game has no flag for, or none at all.
                                {"country", i % 2 == 0 ? "ZZ" : ""},
                                {"userName", ShownAsWritten(AwkwardText(random))},
                                {"level", random.Pick(kExtremeNumbers)},
                                {"soldiers", MutatedArmy()},
                                {"rankScore", std::to_string(kScore)}};
        // The scores run from 2147483647 down to 2147483640, which puts the eight at the top of
        // the board without ties. A refusal ends the test, as that opponent would then be
        // incomplete.
        for (const OnlineRequest& request :
             {OnlineWire::UpdateUser(record, {}), OnlineWire::ReportScore("1", 2'147'483'647 - i)})
            ASSERT_EQ(backend.Handle(request.operation, token, request.body).status, HttpStatus::Ok);
    }

    OpenLeaderboard();
    player->Wait(1);
    Shot();
    player->Set("rankScore", std::to_string(kScore));
    EXPECT_TRUE(Fight("match"));
    EXPECT_EQ(player->Get("state"), "BattleOver");
}

TEST_P(MutatedDataTest, OverrideTablesWithExtremeNumbers)
{
    SoldierDataList army;
    std::vector<std::string> tables{"Level"};
    for (const SoldierType type : kSoldierTypes) {
        army.list.push_back(MakeSoldierData(type, 1, static_cast<int>(type)));
        tables.emplace_back(NameOf(type));
    }
    for (const std::string& name : tables) {
        const std::string file = "Json/" + name + ".json";
        Json table = Json::parse(player->GetEngine().assets.Read(file));
        for (int cells = 0; cells < 3; ++cells) {
            const auto column = std::next(table[0].begin(), random.Range(0, std::ssize(table[0])));
            // A cell of the wrong kind would only bring the shipped table back.
            for (const std::string& number : NumbersToTry()) {
                const Json value = Json::parse(number);
                // The cell must keep its kind. A fractional column takes the first number, while
                // an integer column takes the first whole one below 2^31 in size: 2147483647
                // passes, -2147483648 does not. Text columns stay as they are.
                if (column->is_number_float() || (column->is_number() && value.is_number_integer() &&
                                                  std::abs(value.get<double>()) < 0x1p31)) {
                    *column = value;
                    break;
                }
            }
        }
        // Cuts rows off the end but keeps at least the first, which holds the changed cells. Of
        // ten rows, a draw of 1 leaves one and a draw of 10 leaves all.
        table.erase(table.begin() + random.Range(1, std::ssize(table) + 1), table.end());
        dataDir.Write(file, table.dump());
    }
    for (const auto& [key, value] :
         {std::pair{"soldiers", ToJson(army)}, {"level", "60"}, {"isVoluntarily", "True"}})
        player->Set(key, value);

    QuitAndRestart();
    EXPECT_TRUE(Fight("startBattle", 25));
    Shot();
    Fight("trialStartBattle", 15);
    NewMonkey().Play(100);
}

TEST_P(MutatedDataTest, SettingsWithAwkwardValues)
{
    Json settings = Json::parse(player->GetEngine().assets.Read("settings.json"));
    for (Json& value : settings)
        value = value.is_string() ? Json(AwkwardText(random)) : Json::parse(NumbersToTry().front());
    player.reset();

    // The game cannot do without these three, and says so before there is a window to sit in front of.
    for (const char* vital : {"dataVersion", "saveKey", "saveIv"}) {
        // The file holds nothing but this one setting, and the error must name it. Erasing it
        // afterwards keeps its awkward value out of the file with which the game does start.
        dataDir.Write("settings.json", Json{{vital, "7"}}.dump());
        EXPECT_THAT([this] { Game game(options); }, testing::ThrowsMessage<Error>(testing::HasSubstr(vital)));
        settings.erase(vital);
    }

    dataDir.Write("settings.json", settings.dump());
    Start();
    NewMonkey().Play(100);
    EXPECT_TRUE(Fight("startBattle"));
    EXPECT_EQ(player->Get("state"), "BattleOver");
}

TEST_P(MutatedDataTest, SdkMessagesAtAnyMoment)
{
    const std::string account = R"({"Code":"200","UserID":"a","UserId":"a","UserName":"Ann"})";
    const Json order{{"orderId", "1"},
                     {"productId", "com.tavroque.fennowcrag.gold.2"},
                     {"purchaseToken", "t"},
                     {"purchaseState", 0},
                     {"acknowledged", false}};
    const std::vector<std::pair<std::string, std::string>> messages{
        {"onRewardedVideoCompleted", ""},
        {"onRewardedVideoClosed", ""},
        {"internalPayResult", "1"},
        {"Purchase", order.dump()},
        {"restoreResult", Json::array({order}).dump()},
        {"loginUseGoogleDidComplete", account},
        {"loginUseFacebookDidComplete", account},
        {"loginGame", account},
        {"ConversionData", R"({"af_status":"Organic"})"},
    };

    Monkey monkey = NewMonkey();
    for (int i = 0; i < 200; ++i) {
        auto [method, payload] = random.Pick(messages);
        if (random.Range(0, 3) > 0)
            payload = WithOneValueMutated(payload, random);
        // The list is wrapped around the order after the mutation, so it stays valid JSON with a
        // possibly broken order inside. Bytes that are not UTF-8 are replaced, since dump would
        // otherwise throw on them.
        if (method == "Purchase")
            payload = Json::array({payload}).dump(-1, ' ', false, Json::error_handler_t::replace);
        Device::Java().SendMessage({CorvaneMobileManger::kObjectName, method, payload});
        monkey.Play(2);
    }

    // Orders that came unasked are looked at on the next start.
    QuitAndRestart();
}

using LateCloudCopyTest = OnlineGameTest;

TEST_F(LateCloudCopyTest, EndsTheDeploymentOfTheArmyThatItReplaces)
{
    LogIn();
    player->Tap("startBattle");
    player->Until("Battle");
    // The finger stays down until Lift, so the cloud copy arrives in the middle of a drag.
    player->Press(player->Reach("cell:2"));

    const std::string army = R"({"list":[{"type":1,"level":5,"slot":4}]})";
    OnlineClient::instance->LocalUser()->customData = {{"version", "1000"}, {"soldiers", army}};
    WarNet::instance->LoadNetData();
    player->MoveTo(*player->Locate("cell:4"));
    player->Lift();

    // A drag that outlived the old army would end over cell 4 and could change the new one. The
    // saved text must therefore match the cloud's to the letter.
    EXPECT_EQ(player->Get("state"), "Startup");
    EXPECT_EQ(player->Get("soldiers"), army);
}

INSTANTIATE_TEST_SUITE_P(Round, MutatedDataTest, Rounds(2));

} // namespace
} // namespace fc
