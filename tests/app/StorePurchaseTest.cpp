#include "core/messages/PlatformMessages.h"
#include "support/GameTest.h"

namespace fc {
namespace {

using StorePurchaseTest = GameTest;

TEST_F(StorePurchaseTest, PaidCoinsArriveOnceWhereverTheGameIsKilled)
{
    int coins = player->GetInt("coin");
    for (const int frames : {0, 1, 20, 90}) {
        MessageHub::Publish(InternalPayMessage{{}, InternalPayType::gold1});
        player->Tap("storeBuy");
        player->Step(frames);
        coins += 5500;

        for (int start = 0; start < 2; ++start) {
            CrashAndRestart();
            player->Wait(5);
            EXPECT_EQ(player->GetInt("coin"), coins) << frames << " frames, start " << start;
        }
    }
}

} // namespace
} // namespace fc
