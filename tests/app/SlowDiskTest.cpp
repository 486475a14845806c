/*
 * Runs the game on frames while a hook in the engine's file layer keeps its writes from finishing,
 * and checks what the player sees before and after they land. A test prepares its board with the
 * disk free, holds the disk, acts, looks at the screen and the save, and then lets the disk go.
 * The held write waits on another thread than the one that steps the frames, and the two share one
 * atomic flag. Tear-down releases the disk again, so no test leaves a writer waiting.
 */
#include "core/messages/RewardMessages.h"
#include "support/GameTest.h"

#include <atomic>
#include <thread>

namespace fc {
namespace {

/// A disk that takes the game's writes only when the test lets it.
class SlowDiskTest : public GameTest {
protected:
    // Needs m_released to be false: with the flag still true from an earlier release, the hook
    // returns at once and nothing is held.
    void HoldTheDisk()
    {
        // What is already pending goes out first, so that the write held afterwards is one the
        // test itself causes.
        Save().Flush();
        player->diskKeepsUp = false;
        // The hook captures the fixture, so it must be taken out again before the fixture goes.
        player->GetEngine().files.SetSeam({.beforeSync = [this] {
            while (!m_released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }});
    }

    // The order matters. The flag is raised first, since WaitForAll would otherwise wait for a
    // write that is itself waiting for the flag, and the hook is replaced only when no write is
    // left inside it. A second call, as tear-down makes after a test's own, finds nothing to wait
    // for.
    void ReleaseTheDisk()
    {
        m_released = true;
        player->GetEngine().files.WaitForAll();
        player->GetEngine().files.SetSeam({});
    }

    // Runs also when a failed ASSERT has left the test before its own release.
    void TearDown() override { ReleaseTheDisk(); }

    // Set by the test and polled by the thread that writes. It stays true after a release until a
    // test sets it back.
    std::atomic<bool> m_released = false;
};

TEST_F(SlowDiskTest, TheFramesGoOnAndTheRevealWaitsForTheWriteWithTheSavingSign)
{
    player->Tap("startBattle");
    player->Tap("chouBing");
    player->Until("UI/BattleRecruit");
    const int coins = Record().coin;

    HoldTheDisk();
    player->Tap("buttonGold");
    player->Wait(0.5);
    // After half a second neither the recruit nor the saving sign is up, and a second later the
    // sign is: a short wait passes without a word.
    EXPECT_FALSE(player->IsVisible("Hero"));
    EXPECT_FALSE(player->IsOpen("UI/Saving"));
    player->Wait(1);
    EXPECT_FALSE(player->IsVisible("Hero"));
    EXPECT_TRUE(player->IsOpen("UI/Saving"));
    // Only a write that fails holds the spending; one that is slow does not.
    EXPECT_FALSE(Save().HoldsSpending());
    // The record in memory is already charged, although the charge is not on the disk yet.
    EXPECT_LT(Record().coin, coins);

    ReleaseTheDisk();
    player->Wait(0.1);
    EXPECT_TRUE(player->IsVisible("Hero"));
    EXPECT_FALSE(player->IsOpen("UI/Saving"));
}

// Two recruits behind one slow write: the counter shows the coins on the disk, as under way, and each group
// is shown once, in turn.
TEST_F(SlowDiskTest, EveryRecruitWaitingForOneWriteIsRevealedOnceInTurn)
{
    player->Tap("startBattle");
    player->Tap("chouBing");
    player->Until("UI/BattleRecruit");
    // Taken before either purchase, because the counter must still show this number after both.
    const std::string coins = std::to_string(Record().coin);
    const Text& counter = player->Find<Text>("coinText");

    HoldTheDisk();
    player->Tap("buttonGold");
    player->Wait(0.3);
    player->Tap("buttonGold");
    player->Wait(0.3);
    EXPECT_EQ(counter.GetText(), coins);
    // A counter drawn fainter than 1 marks its number as under way.
    EXPECT_LT(counter.alpha, 1);

    ReleaseTheDisk();
    player->Until([&] { return !Save().GetSaveState().waited; }, "the writes", 10);
    player->Wait(0.2);
    EXPECT_EQ(counter.GetText(), std::to_string(Record().coin));
    EXPECT_EQ(counter.alpha, 1);
    // A tap on the first recruit puts it away and brings the second. After two rounds nothing may
    // be left, so a group revealed twice fails the check below the loop.
    for (int reveal = 0; reveal < 2; ++reveal) {
        SCOPED_TRACE(reveal);
        EXPECT_TRUE(player->IsVisible("Hero"));
        player->Wait(2);
        player->Tap("Hero");
        player->Wait(0.2);
    }
    EXPECT_FALSE(player->IsVisible("Hero"));
}

// What gems buy, and what a promotion gives, shows nothing until it is on the disk.
TEST_F(SlowDiskTest, AGrantShowsOnlyOnceItHasLanded)
{
    // One grant: reach brings the game to the step before it while the disk is free, pay makes it
    // while the disk is held, and shows tells whether the player can see it. The functions look
    // player up when they run, so they act on the game as it is after the restart.
    struct Case {
        const char* name;
        std::function<void()> reach;
        std::function<void()> pay;
        std::function<bool()> shows;
    };
    const Case cases[] = {
        {"promotion", [&] { player->Set("rankScore", "190"); },
         [&] { MessageHub::Publish(ResAddMessage{.rankScore = 30}); },
         [&] { return player->IsOpen("UI/JinJi"); }},
        {"timed merge",
         [&] {
             // Two groups of the same type and level, which the merge turns into one. That is why
             // shows looks for a list of size 1.
             player->Set("soldiers",
                         R"({"list":[{"type":1,"level":1,"slot":0},{"type":1,"level":1,"slot":1}]})");
             player->Set("gem", "1000");
             player->Tap("startBattle");
             player->Tap("autoMegedUnitGroup");
         },
         [&] { player->Tap("jewelButton"); },
         [&] { return Record().soldiers.list.size() == 1 && player->IsVisible("autoMegeEndTimeText"); }},
        {"barracks room",
         [&] {
             player->Set("gem", "1000");
             player->Tap("startBattle");
             player->Tap("pocket");
             player->Tap("unlock");
         },
         [&] { player->Tap("jewelButton"); }, [&] { return player->TextOf("value").ends_with("/100"); }},
    };
    for (const Case& grant : cases) {
        SCOPED_TRACE(grant.name);
        QuitAndRestart();
        // The release at the end of the round before left the flag true. Without this line only
        // the first case would meet a held disk.
        m_released = false;
        grant.reach();
        HoldTheDisk();
        grant.pay();
        player->Wait(4);
        EXPECT_FALSE(grant.shows());
        ReleaseTheDisk();
        player->Until([&] { return !Save().GetSaveState().waited; }, "the writes", 10);
        player->Wait(3);
        EXPECT_TRUE(grant.shows());
    }
}

TEST_F(SlowDiskTest, ADiskThatDoesNotAnswerIsToldAsAFailureUntilItDoes)
{
    player->Tap("startBattle");
    player->Tap("chouBing");
    player->Until("UI/BattleRecruit");

    HoldTheDisk();
    player->Tap("buttonGold");
    player->Wait(0.5);
    EXPECT_FALSE(player->IsOpen("UI/SaveFailed"));
    // The writer's patience is real time, which the frames here do not take.
    std::this_thread::sleep_for(std::chrono::duration<double>(SaveState::kHangSeconds + 0.1));
    // The frames after the sleep let the game notice that the time has run out.
    player->Wait(0.5);
    EXPECT_TRUE(player->IsOpen("UI/SaveFailed"));
    // No write has returned an error here; the wait itself is reported, with the error code of a
    // timeout.
    EXPECT_EQ(Save().GetSaveState().failure, ETIMEDOUT);
    EXPECT_TRUE(Save().HoldsSpending());
    EXPECT_FALSE(player->IsVisible("Hero"));

    ReleaseTheDisk();
    // The late write clears the failure and brings the reveal, with no second tap on the button.
    player->Wait(0.5);
    EXPECT_FALSE(player->IsOpen("UI/SaveFailed"));
    EXPECT_TRUE(player->IsVisible("Hero"));
}

} // namespace
} // namespace fc
