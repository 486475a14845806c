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

TEST_F(StorePurchaseTest, APurchaseUnderWayHoldsUpAnotherWithATipAndIsDeliveredWhenPaidLate)
{
    const int coins = player->GetInt("coin");
    MessageHub::Publish(InternalPayMessage{{}, InternalPayType::gold1});
    player->Wait(1);
    MessageHub::Publish(InternalPayMessage{{}, InternalPayType::gem1});
    EXPECT_TRUE(ShowsTip("shop.purchasePending"));

    // The store's sheet is still open when the game has stopped waiting for it.
    player->Wait(70);
    player->Tap("storeBuy");
    player->Wait(5);
    EXPECT_EQ(player->GetInt("coin"), coins + 5500);
    CrashAndRestart();
    player->Wait(5);
    EXPECT_EQ(player->GetInt("coin"), coins + 5500);
}

} // namespace
} // namespace fc
