/*
 * Follows a save between the record in memory, the encrypted prefs.dat, its copy prefs.last and
 * the cloud push. Changes ask for a write, Update() lets the delays run out, and Land() waits for
 * the bytes and delivers what hangs on them, such as WhenSaved() callbacks and pushes. Live()
 * reads memory and OnDisk() what is stored, so tests can compare the two, and Restart() loads the
 * save anew from disk. DamagedSaveTest lays down both files afresh for its cases, damages them and
 * checks what the load recovers.
 */
#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/sound/SFXManager.h"
#include "engine/base/File.h"
#include "support/LogCapture.h"
#include "support/SaveTest.h"
#include "support/TimeZone.h"

#include <climits>
#include <iostream>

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
        // Goes through Preferences so that the file stays readable and only the given values
        // change. OpenFile() lands pending writes first, which could otherwise overwrite them.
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
    // Each numeric key gets a number of its own, so two keys that share a member would come back
    // with the same value and one would fail. Booleans are flipped from what they were, and the
    // soldier lists use rows that loading accepts unchanged.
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
    // The map holds each key once, so a repeated key lowers the count as surely as a missing one.
    ASSERT_EQ(expected.size(), 71u);
    save->Flush();
    // The write itself counts version up and stamps latestTime, so these two are not expected as
    // set above.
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
    // Three requests come 0.25 seconds apart. The delay runs from the first of them: nothing is
    // written at 0.75, level 4 is at 1.0, and the push follows at 2.0.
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

    // A request with true skips both delays: an update of zero seconds writes and pushes.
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
        // Six seconds are well past the push delay, so only the missing write holds the push back.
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
    // This one step passes the write's delay and the push's together, so the push is due before
    // its write has landed.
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
    // A folder where the temporary file belongs makes the write fail until it is removed.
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
    // The last true makes this a spend of 10 coins, which has to be on disk by the end of the
    // frame.
    MessageHub::Publish(ModifierUserResMSG{{}, 10, 0, true});
    bool revealed = false;
    save->WhenSaved([&] { revealed = true; });
    EXPECT_TRUE(save->GetSaveState().waited);
    engine.stepEnding.Emit();
    // Waits for the bytes alone. Land() or OpenFile() would also deliver the callback, and the
    // check that revealed is still false would fail.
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
        // Writes out anything still pending, so that before holds this flag's stored text, or
        // nothing if the key is absent.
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
    // Type 11 may stand on the board once: the level 5 group in slot 1 stays and the other two
    // become cards. Slot 99 and the taken slot 1 also send groups to the cards. Type 16, level 10
    // and null are dropped, and so is type 4294967297, which cut to 32 bits would pass for type 1.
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
    // The card already in the list comes first with its slot set to -1, then the groups with an
    // unusable slot, then the surplus of type 11.
    EXPECT_EQ(Live("soldiersCard"),
              R"({"list":[{"type":5,"level":2,"slot":-1},{"type":2,"level":1,"slot":-1},)"
              R"({"type":3,"level":1,"slot":-1},{"type":11,"level":3,"slot":-1},)"
              R"({"type":11,"level":5,"slot":-1}]})");
    EXPECT_THAT(log.text, HasSubstr("type 16"));
}

/// A save at level 41 with its copy at level 40, each with a campaign wheel kept between its draw and its
/// fight.
class DamagedSaveTest : public SavingTest {
protected:
    using Record = std::map<std::string_view, std::string>;
    using Recovery = Preferences::Recovery;

    DamagedSaveTest()
    {
        // Set before Restart(), so that the load can ask it whether a stored wheel is readable.
        ports.readsAsWheel = [](std::string_view text) { return text.starts_with(R"({"slots":)"); };
        Restart();
        // The new day's refill, so that what is written is what the record holds.
        save->Update(0);
        // Each write turns the previous file into the copy, so two plays in this order leave level
        // 40 in prefs.last and level 41 in prefs.dat.
        copyRecord = Play(40, 20);
        saveRecord = Play(41, 30);
        copyBytes = ReadFile(copy);
        saveBytes = ReadFile(file);
    }

    // Writes one state to disk and returns what the record then holds. The snapshot comes after
    // the write so that its version and time stamp match the file.
    Record Play(int level, int wheelPrice)
    {
        save->SetLevel(level);
        SetSaveValue(*save, "chouBingCount", std::to_string(level));
        save->KeepWheel(BattleType::PVE, Wheel(wheelPrice));
        save->Update(0);
        Land();
        return Snapshot();
    }

    static std::string Wheel(int price)
    {
        // Doubled braces are fmt's escape for single ones. The price alone differs, which is
        // enough to tell the wheel of the save from that of the copy.
        return fmt::format(
            R"({{"slots":[[1,2],[0,1],[2,10],[3,1],[4,5],[5,1],[6,3],[7,1]],"price":{},)"
            R"("bonuses":[1,1,0,0,0,0,0,0,0,0,0],"guests":{{"list":[{{"type":12,"level":3,"slot":-1}}]}}}})",
            price);
    }

    Record Snapshot()
    {
        Record record;
        for (const SaveField& field : SaveFields())
            record[field.key] = Live(field.key);
        return record;
    }

    /// Both files as they were written, and no file set aside.
    void PutBack()
    {
        fs::remove_all(file.parent_path());
        dataDir.Write("User/prefs.dat", saveBytes);
        dataDir.Write("User/prefs.last", copyBytes);
    }

    void Damage(const fs::path& path, const std::function<void(std::string&)>& damage)
    {
        std::string bytes = ReadFile(path);
        damage(bytes);
        dataDir.Write(fs::relative(path, dataDir.Path()), bytes);
    }

    /// The save with other values, and its copy as it was.
    void Rewrite(const std::map<std::string, std::string>& entries)
    {
        // The file is written in its proper form with only the values bad, so the damage has to be
        // noticed on reading them. Save() replaces the copy too, hence the write after it.
        Preferences store = Peek();
        for (const auto& [key, value] : entries)
            store.Set(key, value);
        store.Save();
        dataDir.Write("User/prefs.last", copyBytes);
    }

    // Sixteen bytes are one AES block, so the rest is still a whole number of blocks and the
    // length alone gives nothing away.
    static void CutBy16(std::string& bytes) { bytes.resize(bytes.size() - 16); }
    static void Zero(std::string& bytes) { std::ranges::fill(bytes, '\0'); }

    const fs::path copy = dataDir.Path() / "User/prefs.last";
    Record copyRecord;
    Record saveRecord;
    std::string copyBytes;
    std::string saveBytes;
};

TEST_F(DamagedSaveTest, EachKindOfDamageIsNoticedAndKeepsAllItCan)
{
    // The level tells which file was used: 41 is the save, 40 the copy, and 1 a new player.
    const struct {
        std::string name;
        std::function<void()> damage;
        Recovery recovery;
        int level; ///< of what was kept; the copy's is the copy, all of it
    } damages[] = {
        {"a block of zeroes",
         [&] { Damage(file, [](std::string& bytes) { std::fill_n(bytes.begin() + 160, 16, '\0'); }); },
         Recovery::FromCopy, 40},
        {"all zeroes", [&] { Damage(file, Zero); }, Recovery::FromCopy, 40},
        {"random bytes",
         [&] {
             Damage(file, [&](std::string& bytes) {
                 std::ranges::generate(bytes, [&] { return static_cast<char>(engine.random.Range(0, 256)); });
             });
         },
         Recovery::FromCopy, 40},
        {"cut by 16 bytes", [&] { Damage(file, CutBy16); }, Recovery::FromCopy, 40},
        {"a number that does not read",
         [&] {
             Rewrite({{"coin", "12x"}});
         },
         Recovery::FromCopy, 40},
        {"a wheel that does not read",
         [&] {
             Rewrite({{"campaignWheel", "[1,2]"}});
         },
         Recovery::FromCopy, 40},
        {"text that is not UTF-8",
         [&] {
             // The literal is split because c and a are hex digits and would be read as part of
             // the escape. The byte C0 occurs nowhere in valid UTF-8.
             Rewrite({{"userName", "lo\xC0"
                                   "cal"}});
         },
         Recovery::FromCopy, 40},
        {"no copy, and cut by 16 bytes",
         [&] {
             fs::remove(copy);
             Damage(file, CutBy16);
         },
         Recovery::Partial, 41},
        {"no copy, and a number that does not read",
         [&] {
             Rewrite({{"coin", "12x"}});
             // Removed after Rewrite(), which puts the copy back.
             fs::remove(copy);
         },
         Recovery::Partial, 41},
        {"no copy, and all zeroes",
         [&] {
             fs::remove(copy);
             Damage(file, Zero);
         },
         Recovery::Lost, 1},
        {"both, the save reading further",
         [&] {
             // A cut of 16 bytes leaves more than a cut by half, so the save supplies more than
             // the copy; the next case swaps them.
             Damage(file, CutBy16);
             Damage(copy, [](std::string& bytes) { bytes.resize(bytes.size() / 2); });
         },
         Recovery::Partial, 41},
        {"both, the copy reading further",
         [&] {
             Damage(file, [](std::string& bytes) { bytes.resize(bytes.size() / 2); });
             Damage(copy, CutBy16);
         },
         Recovery::Partial, 40},
        {"both, neither readable",
         [&] {
             Damage(file, Zero);
             Damage(copy, Zero);
         },
         Recovery::Lost, 1},
    };
    Log::SetLevel(Log::Level::Error);
    for (const auto& [name, damage, recovery, level] : damages) {
        SCOPED_TRACE(name);
        PutBack();
        damage();
        Restart();
        EXPECT_EQ(save->GetSaveState().recovery, recovery);
        EXPECT_EQ(save->GetLevel(), level);
        EXPECT_TRUE(fs::exists(file.string() + ".bad"));
        if (recovery == Recovery::FromCopy) {
            // All saved fields are compared, so the copy must be taken whole and not mixed with
            // values from the damaged save.
            EXPECT_EQ(Snapshot(), copyRecord);
        } else if (recovery == Recovery::Partial) {
            EXPECT_EQ(Live("campaignWheel"), (level == 41 ? saveRecord : copyRecord)["campaignWheel"]);
        } else if (recovery == Recovery::Lost) {
            EXPECT_EQ(Live("coin"), "600");
        }

        // What was kept is written at once, and the next start finds nothing wrong.
        save->Update(0);
        Land();
        Restart();
        EXPECT_EQ(save->GetSaveState().recovery, Recovery::None);
        EXPECT_EQ(save->GetLevel(), level);
    }
    Log::SetLevel(Log::Level::Info);
}

// A bit of a spread of bytes; with ENDURANCE_ROUNDS=N, N bits of every byte, up to all eight.
TEST_F(DamagedSaveTest, NoFlippedBitLoadsAsAnythingButTheSaveOrItsCopy)
{
    Log::SetLevel(Log::Level::Error);
    const char* rounds = std::getenv("ENDURANCE_ROUNDS");
    const int bits = rounds ? std::clamp(std::stoi(rounds), 1, 8) : 1;
    // The short run visits at most 24 offsets: 2400 bytes would give a step of 101. Setting
    // ENDURANCE_ROUNDS visits every byte.
    const std::size_t step = rounds ? 1 : saveBytes.size() / 24 + 1;
    std::map<std::string, int> cameBack;
    for (std::size_t at = 0; at < saveBytes.size(); at += step) {
        for (int bit = 0; bit < bits; ++bit) {
            PutBack();
            // The bit moves with the offset, so even one flip per byte reaches different bits:
            // byte 0 has bit 0 flipped, byte 101 bit 5.
            Damage(file, [&](std::string& bytes) { bytes[at] ^= static_cast<char>(1 << ((at + bit) % 8)); });
            Restart();
            const Record loaded = Snapshot();
            // Coming back as the save counts as a failure too, for then the flip went unnoticed.
            const std::string as = loaded == copyRecord ? "copy" : loaded == saveRecord ? "save" : "other";
            ++cameBack[as];
            EXPECT_EQ(as, "copy") << "bit " << (at + bit) % 8 << " of byte " << at << " of "
                                  << saveBytes.size();
            EXPECT_EQ(save->GetSaveState().recovery, Recovery::FromCopy);
        }
    }
    std::cout << "bytes=" << saveBytes.size();
    for (const auto& [as, count] : cameBack)
        std::cout << " " << as << "=" << count;
    std::cout << "\n";
    Log::SetLevel(Log::Level::Info);
}

TEST_F(DamagedSaveTest, ASaveWithoutACheckStillLoadsAndItsValuesAreStillChecked)
{
    // As an older version wrote it: the entries by themselves.
    const Settings& settings = engine.settings;
    const AesCipher cipher(settings.GetString("saveKey"), settings.GetString("saveIv"));
    const auto writeOlder = [&](const Record& record) {
        std::string image;
        // The entry count as four bytes, lowest first: 71 entries give 71, 0, 0, 0.
        for (int shift = 0; shift < 32; shift += 8)
            image += static_cast<char>(record.size() >> shift);
        for (const auto& [key, value] : record)
            for (const std::string_view text : {key, std::string_view(value)}) {
                // Seven bits of the length per byte, lowest first, with the top bit set while more
                // follow: 300 becomes AC 02. A length of 0 still takes one byte, hence the test
                // inside the loop.
                for (std::size_t length = text.size();; length >>= 7) {
                    image += static_cast<char>(length > 0x7F ? (length & 0x7F) | 0x80 : length);
                    if (length <= 0x7F)
                        break;
                }
                image += text;
            }
        dataDir.Write("User/prefs.dat", cipher.Encrypt(image));
    };

    writeOlder(saveRecord);
    Restart();
    EXPECT_EQ(save->GetSaveState().recovery, Recovery::None);
    EXPECT_EQ(Snapshot(), saveRecord);

    Record garbled = saveRecord;
    // Without a check over the file, the refusal by readsAsWheel is what sends the load to the
    // copy.
    garbled["campaignWheel"] = "\x8f\x01";
    writeOlder(garbled);
    dataDir.Write("User/prefs.last", copyBytes);
    Restart();
    EXPECT_EQ(save->GetSaveState().recovery, Recovery::FromCopy);
    EXPECT_EQ(Snapshot(), copyRecord);
}

TEST_F(SavingTest, TruncatedAndMutatedFilesAreKeptAndLeaveAPlayableRecord)
{
    Log::SetLevel(Log::Level::Error);
    const std::string whole = ReadFile(file);
    for (std::size_t at = 0; at < whole.size(); at += 7) {
        std::string mutated = whole;
        // The range begins at 1 because XOR with 0 would change nothing.
        mutated[at] ^= static_cast<char>(engine.random.Range(1, 256));
        for (const std::string& bytes : {whole.substr(0, at), mutated}) {
            // Takes away the copy and the last round's .bad file, so the load has only these bytes
            // and must set them aside itself. At offset 0 the truncated file is empty and counts
            // as damaged too.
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
        // A resetDate of 0 leaves only the day of the month to go by. Today is the 10th, so 9 and
        // 11 both refill, although 11 lies ahead.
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
    // Subtracting INT_MIN would add 2147483648 and overflow, so coins stay at the top, while gems
    // go from 55 down by 500 and stop at 0.
    MessageHub::Publish(ModifierUserResMSG{{}, INT_MIN, 500, true});
    save->Flush();
    EXPECT_EQ(OnDisk("coin"), "2147483647");
    EXPECT_EQ(OnDisk("gem"), "0");
}

TEST_F(SavingTest, OwedGoodsAreInEveryWriteButShownAndPaidOnce)
{
    int pushedCoin = 0;
    save->ports.saveNetData = [&](UserData& record) { pushedCoin = record.coin; };
    // Until it is paid, the debt is added to what is written and not to the live record: 600 coins
    // are 700 on disk and 600 in memory.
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

    // Copies of a ticket share one debt, so paying a copy leaves nothing for the second Pay().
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
    // Take() moves the goods to the new ticket, so dropping showcase pays nothing and the disk
    // shows 700 and not 800.
    OwedTicket flight = save->Owe(showcase.Take());
    showcase = {};
    save->Update(1);
    EXPECT_EQ(Live("coin"), "600");
    EXPECT_EQ(OnDisk("coin"), "700");

    // Dropping the ticket that holds the goods pays them by the next update, and a further update
    // must not pay again.
    flight = {};
    save->Update(1);
    save->Update(1);
    EXPECT_EQ(Live("coin"), "700");

    const OwedTicket late = save->Owe({.coin = 100});
    Restart();
    // The save that issued this ticket has been replaced, and paying it must not reach the new
    // one.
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
    // Korean and None each announce once; for Klingon InitSettings() returns false and nothing is
    // announced.
    EXPECT_EQ(announced, 2);
}

} // namespace
} // namespace fc
