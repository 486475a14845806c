/*
 * Buys through a store sheet that the test itself confirms or cancels, and checks that paid coins
 * arrive exactly once and that a second purchase is held up while one is open. The coins in the
 * save are the measure: each purchase must add 5500, however the game ends and however often it
 * starts again.
 */
#include "core/messages/PlatformMessages.h"
#include "support/GameTest.h"

namespace fc {
namespace {

class StorePurchaseTest : public GameTest {
protected:
    /// Whether a tip of the key's text is drawn after all that the store's sheet shows, and so over it.
    bool TipIsOverTheStore(std::string_view key)
    {
        const Canvas& canvas = player->GetEngine().canvas;
        // A copy of the text in the current language, to compare with what the widgets show.
        const std::string tip{player->GetEngine().localization.GetText(key)};
        // The order of this list is taken as the order of drawing, so a later widget lies over an
        // earlier one.
        const std::vector<Widget*> drawn = canvas.ActiveWidgets();
        const auto tipAt = std::ranges::find_if(drawn, [&](const Widget* widget) {
            const auto* text = dynamic_cast<const Text*>(widget);
            return text && text->GetText() == tip;
        });
        // Searched from the end, so this is the last widget of the sheet to be drawn.
        const auto sheetEnd = std::ranges::find_if(drawn | std::views::reverse, [&](const Widget* widget) {
            return widget->IsInside(canvas.Overlay());
        });
        // The base of a reverse iterator points one past its element, hence the step back. It is
        // reached only after the check that a sheet widget was found, since with none there would
        // be nothing to step back to.
        return player->IsVisible("storeBuy") && tipAt != drawn.end() && sheetEnd != drawn.rend() &&
               tipAt > sheetEnd.base() - 1;
    }
};

TEST_F(StorePurchaseTest, PaidCoinsArriveOnceWhereverTheGameIsKilled)
{
    int coins = player->GetInt("coin");
    // The game is killed right after the tap, one frame later, and after 20 and 90 frames, to meet
    // the delivery at different stages.
    for (const int frames : {0, 1, 20, 90}) {
        MessageHub::Publish(InternalPayMessage{{}, InternalPayType::gold1});
        player->Tap("storeBuy");
        player->Step(frames);
        coins += 5500;

        // The first start must bring the coins if the kill came before them, and the second must
        // not bring them again.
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
    // A restart after the late delivery must not deliver the purchase again.
    CrashAndRestart();
    player->Wait(5);
    EXPECT_EQ(player->GetInt("coin"), coins + 5500);
}

TEST_F(StorePurchaseTest, TheTipOfAPurchaseUnderWayIsOverTheStoreAndGoesWithACancel)
{
    MessageHub::Publish(InternalPayMessage{{}, InternalPayType::gold1});
    player->Wait(1);
    MessageHub::Publish(InternalPayMessage{{}, InternalPayType::gem1});
    player->Wait(0.3);
    EXPECT_TRUE(TipIsOverTheStore("shop.purchasePending"));

    // With the purchase cancelled nothing is pending any more, so the tip has to go before its
    // time.
    player->Tap("storeCancel");
    player->Wait(0.3);
    EXPECT_FALSE(ShowsTip("shop.purchasePending"));
}

} // namespace
} // namespace fc
