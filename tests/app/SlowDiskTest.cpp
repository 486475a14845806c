#include "support/GameTest.h"

#include <atomic>
#include <thread>

namespace fc {
namespace {

/// A disk that takes the game's writes only when the test lets it.
class SlowDiskTest : public GameTest {
protected:
    void HoldTheDisk()
    {
        Save().Flush();
        player->diskKeepsUp = false;
        player->GetEngine().files.SetSeam({.beforeSync = [this] {
            while (!m_released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }});
    }

    void ReleaseTheDisk()
    {
        m_released = true;
        player->GetEngine().files.WaitForAll();
        player->GetEngine().files.SetSeam({});
    }

    void TearDown() override { ReleaseTheDisk(); }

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
    EXPECT_FALSE(player->IsVisible("Hero"));
    EXPECT_FALSE(player->IsOpen("UI/Saving"));
    player->Wait(1);
    EXPECT_FALSE(player->IsVisible("Hero"));
    EXPECT_TRUE(player->IsOpen("UI/Saving"));
    // Only a write that fails holds the spending; one that is slow does not.
    EXPECT_FALSE(Save().HoldsSpending());
    EXPECT_LT(Record().coin, coins);

    ReleaseTheDisk();
    player->Wait(0.1);
    EXPECT_TRUE(player->IsVisible("Hero"));
    EXPECT_FALSE(player->IsOpen("UI/Saving"));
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
    player->Wait(0.5);
    EXPECT_TRUE(player->IsOpen("UI/SaveFailed"));
    EXPECT_EQ(Save().GetSaveState().failure, ETIMEDOUT);
    EXPECT_TRUE(Save().HoldsSpending());
    EXPECT_FALSE(player->IsVisible("Hero"));

    ReleaseTheDisk();
    player->Wait(0.5);
    EXPECT_FALSE(player->IsOpen("UI/SaveFailed"));
    EXPECT_TRUE(player->IsVisible("Hero"));
}

} // namespace
} // namespace fc
