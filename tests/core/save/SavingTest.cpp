#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/sound/SFXManager.h"
#include "engine/base/File.h"
#include "support/LogCapture.h"
#include "support/SaveTest.h"
#include "support/TimeZone.h"

#include <climits>

namespace fc {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SavingTest : public SaveTest {
protected:
    Preferences OpenFile()
    {
        Land();
        return Peek();
    }

    /// The file as it is this moment, whatever is still on its way.
    Preferences Peek()
    {
        return {dataDir.Path(), "User",
                AesCipher(engine.settings.GetString("saveKey"), engine.settings.GetString("saveIv"))};
    }

    void RestartWith(const std::map<std::string, std::string>& entries)
    {
        Preferences store = OpenFile();
        for (const auto& [key, value] : entries)
            store.Set(key, value);
        store.Save();
        Restart();
    }

    const fs::path file = dataDir.Path() / "User/prefs.dat";
    LogCapture log;
};

TEST_F(SavingTest, TheFirstFrameWritesANewPlayerInTheStoresTextForm)
{
    const Preferences store = OpenFile();
    EXPECT_EQ(store.Get("version"), "1");
    EXPECT_EQ(store.Get("coin"), "600");
    EXPECT_EQ(store.Get("TrialLevel"), "1");
    EXPECT_EQ(store.Get("signinAdvertisingCheck"), "True");
    for (const char* absent : {"name", "password", "deliveredOrders"})
        EXPECT_EQ(store.Get(absent), std::nullopt) << absent;
    EXPECT_THAT(
        store.Get("soldiers").value(),
        testing::StartsWith(R"({"list":[{"type":10,"level":1,"slot":2},{"type":14,"level":1,"slot":3},)"));
    EXPECT_EQ(Record().GetZhanDouLi(), 18);
}

TEST_F(SavingTest, EveryKeyHasAMemberOfItsOwnAndSurvivesARestart)
{
    std::map<std::string_view, std::string> expected;
    int number = 100;
    for (const SaveField& field : SaveFields()) {
        const std::string before = Live(field.key);
        std::string text = std::to_string(++number);
        if (before == "True" || before == "False")
            text = before == "True" ? "False" : "True";
        else if (field.key == "soldiers")
            text = R"({"list":[{"type":3,"level":9,"slot":48}]})";
        else if (field.key == "soldiersCard")
            text = R"({"list":[{"type":15,"level":2,"slot":-1}]})";
        else if (field.key == "dollar")
            text = "19.99";
        SetSaveValue(*save, field.key, text);
        expected[field.key] = text;
    }
    ASSERT_EQ(expected.size(), 71u);
    save->Flush();
    expected["version"] = "102";
    expected["latestTime"] = std::to_string(engine.clock.UtcTicks());

    Restart();
    for (const auto& [key, text] : expected)
        EXPECT_EQ(Live(key), text) << key;
}

TEST_F(SavingTest, RequestsJoinOneWriteASecondLaterAndOnePushTwoSecondsLater)
{
    int pushes = 0;
    save->ports.saveNetData = [&](UserData&) { ++pushes; };
    save->Update(5);
    for (int level = 2; level <= 4; ++level) {
        Record().level = level;
        save->Save(false);
        save->Update(0.25f);
    }
    EXPECT_EQ(OnDisk("level"), "1");
    save->Update(0.25f);
    EXPECT_EQ(OnDisk("level"), "4");
    EXPECT_EQ(pushes, 0);
    save->Update(1);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(OnDisk("version"), "2");

    save->Save(true);
    save->Update(0);
    EXPECT_EQ(OnDisk("version"), "3");
    EXPECT_EQ(pushes, 2);
}

// The cloud copy is what the disk holds: one that wins at the next login brings back nothing that the disk
// refused, and no version ahead of the disk's.
TEST_F(SavingTest, TheCloudIsPushedTheLastWriteThatLandedAndOnlyOnceItHas)
{
    std::vector<std::pair<int, int>> pushed; // version, coins
    save->ports.saveNetData = [&](UserData& record) { pushed.emplace_back(record.version, record.coin); };
    for (const int failure : {ENOSPC, EROFS}) {
        SCOPED_TRACE(failure);
        pushed.clear();
        engine.files.SetSeam({.failure = failure});
        MessageHub::Publish(ModifierUserResMSG{{}, 100, 0, false});
        for (int second = 0; second < 6; ++second) {
            save->Update(1);
            Land();
        }
        EXPECT_THAT(pushed, testing::IsEmpty()) << "nothing has landed";

        engine.files.SetSeam({});
        save->Update(1);
        Land();
        ASSERT_THAT(pushed, testing::SizeIs(1));
        EXPECT_EQ(std::to_string(pushed[0].first), OnDisk("version"));
        EXPECT_EQ(std::to_string(pushed[0].second), OnDisk("coin"));
        EXPECT_EQ(pushed[0].second, Record().coin.Get());
    }

    // Memory ahead of a write on its way: the push waits for the write, and then carries it.
    pushed.clear();
    save->Update(5);
    MessageHub::Publish(ModifierUserResMSG{{}, 1, 0, false});
    save->Update(0);
    save->Update(2.5f);
    Land();
    ASSERT_THAT(pushed, testing::SizeIs(1));
    EXPECT_EQ(pushed[0].second, Record().coin.Get());
}

TEST_F(SavingTest, SuspendingWritesWhatIsPending)
{
    save->SetLevel(7);
    engine.suspending.Emit();
    EXPECT_EQ(OnDisk("level"), "7");
}

TEST_F(SavingTest, AFailedWriteIsLoggedTriedAgainAndNotReportedAsSaved)
{
    const fs::path obstacle = file.string() + ".tmp";
    fs::create_directory(obstacle);
    int saved = 0;
    save->SetLevel(7);
    save->WhenSaved([&] { ++saved; });
    save->Update(0);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(OnDisk("level"), "1");
    EXPECT_THAT(log.text, HasSubstr(file.string()));

    fs::remove(obstacle);
    save->Update(1);
    EXPECT_EQ(OnDisk("level"), "7");
    save->Save(true);
    save->Update(0);
    Land();
    EXPECT_EQ(saved, 1);
}

TEST_F(SavingTest, WhatIsPaidForLeavesAtTheEndOfTheFrameAndItsRevealWaitsForIt)
{
    save->SetBoss1Count(0);
    MessageHub::Publish(ModifierUserResMSG{{}, 10, 0, true});
    bool revealed = false;
    save->WhenSaved([&] { revealed = true; });
    EXPECT_TRUE(save->GetSaveState().waited);
    engine.stepEnding.Emit();
    engine.files.WaitForAll();
    const Preferences onDisk = Peek();
    EXPECT_EQ(onDisk.Get("boss1Count"), "0");
    EXPECT_EQ(onDisk.Get("coin"), std::to_string(Record().coin));
    EXPECT_FALSE(revealed);
    Land();
    EXPECT_TRUE(revealed);
    EXPECT_FALSE(save->GetSaveState().waited);
}

TEST_F(SavingTest, FlagsAndSettingsRideTheDelayedWrite)
{
    const std::pair<const char*, std::function<void()>> flags[] = {
        {"pvpTips", [&] { save->SetPVPTips(); }},
        {"boss1Tips", [&] { save->SetBossTips(0); }},
        {"isVoluntarily", [&] { save->SetisVoluntarily(true); }},
    };
    for (const auto& [key, set] : flags) {
        SCOPED_TRACE(key);
        save->Update(1);
        const std::optional<std::string> before = OpenFile().Get(key);
        set();
        EXPECT_FALSE(save->GetSaveState().waited);
        engine.stepEnding.Emit();
        EXPECT_EQ(OpenFile().Get(key), before);
        save->Update(1);
        EXPECT_NE(OpenFile().Get(key), before);
    }
}

TEST_F(SavingTest, APasswordInTheFileMovesToTheCredentials)
{
    RestartWith({{"password", "hunter2"}});
    save->Save(true);
    save->Update(0);
    EXPECT_EQ(OpenFile().Get("password"), std::nullopt);
    EXPECT_EQ(OnDisk("password"), "hunter2");
}

TEST_F(SavingTest, LoadingRepairsLimitsAndSoldiers)
{
    RestartWith({
        {"barracksUpperLimit", "30"},
        {"TrialLevel", "0"},
        {"level", "2147483647"},
        {"gem", "-5"},
        {"autoMergeEndTime", "-9223372036854775808"},
        {"soldiers", R"({"list":[{"type":11,"level":3,"slot":0},{"type":11,"level":5,"slot":1},
            {"type":11,"level":5,"slot":2},{"type":2,"level":1,"slot":99},{"type":3,"level":1,"slot":1},
            {"type":16,"level":1,"slot":5},{"type":1,"level":10,"slot":6},{"type":4294967297,"level":1,"slot":7},
            null]})"},
        {"soldiersCard", R"({"list":[{"type":0,"level":1,"slot":-1},{"type":5,"level":2,"slot":99}]})"},
    });
    EXPECT_EQ(save->GetBarracksUpperLimit(), 50);
    EXPECT_EQ(save->GetTrialLevel(), 1);
    EXPECT_EQ(save->GetLevel(), 1'000'000'000);
    EXPECT_EQ(Live("gem"), "0");
    EXPECT_EQ(save->GetAutoMergeEndTime(), 0);
    EXPECT_EQ(Live("soldiers"), R"({"list":[{"type":11,"level":5,"slot":1}]})");
    EXPECT_EQ(Live("soldiersCard"),
              R"({"list":[{"type":5,"level":2,"slot":-1},{"type":2,"level":1,"slot":-1},)"
              R"({"type":3,"level":1,"slot":-1},{"type":11,"level":3,"slot":-1},)"
              R"({"type":11,"level":5,"slot":-1}]})");
    EXPECT_THAT(log.text, HasSubstr("type 16"));
}

TEST_F(SavingTest, ADamagedSaveComesBackAsItsLastGoodCopyAndThePlayerIsTold)
{
    const auto writeLevel = [&](int level) {
        save->SetLevel(level);
        save->Update(0);
        Land();
    };
    const auto damageMiddle = [&](const fs::path& path) {
        std::string bytes = ReadFile(path);
        bytes[bytes.size() / 2] ^= 0x5a;
        dataDir.Write(fs::relative(path, dataDir.Path()).string(), bytes);
    };

    writeLevel(40);
    writeLevel(41);
    damageMiddle(file);
    Restart();
    EXPECT_EQ(save->GetLevel(), 40);
    EXPECT_EQ(save->GetSaveState().recovery, Preferences::Recovery::FromCopy);
    EXPECT_TRUE(fs::exists(file.string() + ".bad"));

    // A value that cannot be read is damage as well; the copy is the first write after the fallback's.
    save->Update(0);
    Land();
    writeLevel(42);
    RestartWith({{"coin", "12x"}});
    EXPECT_EQ(save->GetLevel(), 42);
    EXPECT_EQ(save->GetSaveState().recovery, Preferences::Recovery::FromCopy);

    writeLevel(43);
    damageMiddle(file);
    damageMiddle(dataDir.Path() / "User/prefs.last");
    Restart();
    EXPECT_EQ(save->GetLevel(), 1);
    EXPECT_EQ(save->GetSaveState().recovery, Preferences::Recovery::Lost);
    EXPECT_TRUE(fs::exists(file.string() + ".bad.3"));
}

TEST_F(SavingTest, TruncatedAndMutatedFilesAreKeptAndLeaveAPlayableRecord)
{
    Log::SetLevel(Log::Level::Error);
    const std::string whole = ReadFile(file);
    for (std::size_t at = 0; at < whole.size(); at += 7) {
        std::string mutated = whole;
        mutated[at] ^= static_cast<char>(engine.random.Range(1, 256));
        for (const std::string& bytes : {whole.substr(0, at), mutated}) {
            fs::remove_all(file.parent_path());
            dataDir.Write("User/prefs.dat", bytes);
            Restart();
            ASSERT_TRUE(fs::exists(file.string() + ".bad")) << at;
            for (const SoldierDataPtr& group : save->GetMySoldierData())
                ASSERT_TRUE(IsSoldierType(group->type) && group->slot < kBoardSlotCount) << at;
        }
    }
    Log::SetLevel(Log::Level::Info);
}

TEST_F(SavingTest, ANewDayRefillsTheCountersAndRestartsTheWebClock)
{
    save->ports.refreshWebClock = [] { throw std::runtime_error("no network"); };
    save->SetBoss2Count(0);
    save->Update(1);
    EXPECT_EQ(save->GetBoss2Count(), 0);

    engine.clock.SetCalendar(kStartTime + 86'400);
    save->Update(1);
    EXPECT_EQ(save->GetBoss2Count(), 3);
    EXPECT_THAT(log.text, HasSubstr("no network"));
}

TEST_F(SavingTest, ASaveThatKnowsOnlyTheDayOfTheMonthRefillsOnAnyOtherDay)
{
    // 13:00 on the 10th in Tokyo.
    const TimeZone tokyo("JST-9");
    for (const auto& [dayOfMonth, refilled] : {std::pair{10, false}, {9, true}, {11, true}}) {
        SCOPED_TRACE(dayOfMonth);
        RestartWith({{"day", std::to_string(dayOfMonth)}, {"resetDate", "0"}, {"boss2Count", "0"}});
        save->Update(1);
        EXPECT_EQ(save->GetBoss2Count(), refilled ? 3 : 0);
    }
}

TEST_F(SavingTest, CoinsAndGemsStopAtBothEndsOfTheirRange)
{
    int shown = 0;
    const Subscription binding = Record().coin.Observe([&](int coin) { shown = coin; });
    MessageHub::Publish(ModifierUserResMSG{{}, INT_MAX, 5, false});
    EXPECT_EQ(shown, INT_MAX);
    MessageHub::Publish(ModifierUserResMSG{{}, INT_MIN, 500, true});
    save->Flush();
    EXPECT_EQ(OnDisk("coin"), "2147483647");
    EXPECT_EQ(OnDisk("gem"), "0");
}

TEST_F(SavingTest, OwedGoodsAreInEveryWriteButShownAndPaidOnce)
{
    int pushedCoin = 0;
    save->ports.saveNetData = [&](UserData& record) { pushedCoin = record.coin; };
    const OwedTicket ticket = save->Owe({.coin = 100,
                                         .gem = 1,
                                         .rankScore = 30,
                                         .doubleCoinCards = 2,
                                         .goldChests = 3,
                                         .soldiers = {MakeSoldierData(SoldierType::NuChe, 4)}});
    const std::map<std::string, std::string> paid{
        {"coin", "700"},
        {"gem", "51"},
        {"rankScore", "30"},
        {"doubleCoinCount", "2"},
        {"levelBoxGoldCount", "3"},
        {"soldiersCard", R"({"list":[{"type":7,"level":4,"slot":-1}]})"}};
    save->Update(2);
    Land();
    EXPECT_EQ(pushedCoin, 700);
    for (const auto& [key, text] : paid) {
        EXPECT_EQ(OnDisk(key), text);
        EXPECT_NE(Live(key), text);
    }

    OwedTicket(ticket).Pay();
    ticket.Pay();
    save->Flush();
    for (const auto& [key, text] : paid) {
        EXPECT_EQ(OnDisk(key), text);
        EXPECT_EQ(Live(key), text);
    }
}

TEST_F(SavingTest, ADroppedTicketIsPaidAndATakenOneIsNot)
{
    OwedTicket showcase = save->Owe({.coin = 100});
    OwedTicket flight = save->Owe(showcase.Take());
    showcase = {};
    save->Update(1);
    EXPECT_EQ(Live("coin"), "600");
    EXPECT_EQ(OnDisk("coin"), "700");

    flight = {};
    save->Update(1);
    save->Update(1);
    EXPECT_EQ(Live("coin"), "700");

    const OwedTicket late = save->Owe({.coin = 100});
    Restart();
    late.Pay();
    EXPECT_EQ(Live("coin"), "700");
}

TEST_F(SavingTest, LoadingAppliesTheStoredVolume)
{
    engine.scene.Root().AddChild("Sound").Add<SFXManager>();
    RestartWith({{"sfxVolume", "0.25"}});
    EXPECT_EQ(SFXManager::GetVolume(), 0.25f);
}

TEST_F(SavingTest, TheLanguageIsAnnouncedOnlyWhenItChanges)
{
    int announced = 0;
    const Subscription listener = MessageHub::Subscribe<ChangeLanguageMessage>([&](auto&) { ++announced; });
    RestartWith({{"language", "Korean"}});
    EXPECT_EQ(engine.localization.language.Get(), Language::Korean);

    Record().language = "None";
    EXPECT_TRUE(save->InitSettings());
    Record().language = "Klingon";
    EXPECT_FALSE(save->InitSettings());
    EXPECT_EQ(announced, 2);
}

} // namespace
} // namespace fc
