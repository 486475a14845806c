/*
 * Follows purchases from the request to the goods in the save, across cancels, kills, lost results
 * and repeated order lists. Desktop tests tap through the store sheet and read the store's
 * unfinished orders from disk; the others play the phone's store by sending order lists and
 * results as messages. Most checks come down to a coin count after one or more restarts: too few
 * coins mean a paid order was lost, too many that it was delivered twice. The order of Report,
 * Recover and the result message is what sets the cases apart, so it must not be changed casually.
 */
#include "PlatformTest.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Text.h"
#include "platform/device/JsonCodec.h"

namespace fc {
namespace {

using Type = InternalPayType;

// What a new save holds, and the base for counting packs.
constexpr int kNewPlayersCoins = 600;
// Coins in one gold1 pack. The store knows this pack by the product id ending in gold.2.
constexpr int kGold1 = 5500;

class PurchaseTest : public PlatformTest {
protected:
    static void Buy(Type type) { MessageHub::Publish(InternalPayMessage{{}, type}); }

    // Writes one store record as JSON, by default a paid and unacknowledged gold1 pack. The
    // purchase token is a fixed marker, which two tests look for in the log to show that it is not
    // printed there.
    static std::string Order(std::string_view id, std::string_view product = "gold.2", int state = 0,
                             bool acknowledged = false)
    {
        return fmt::format(R"({{"orderId":"{}","productId":"com.tavroque.fennowcrag.{}",)"
                           R"("purchaseToken":"s3cret","purchaseState":{},"acknowledged":{}}})",
                           id, product, state, acknowledged);
    }

    /// The store's answer to both queries: the one-time products, and no subscription.
    void Report(const std::vector<std::string>& orders, bool subscriptionsFirst = false)
    {
        if (subscriptionsFirst)
            Receive("Purchase", "[]");
        Receive("Purchase", Sdk::JsonCodec::EncodeList(orders));
        if (!subscriptionsFirst)
            Receive("Purchase", "[]");
    }
    // With two packs the save holds 11,600 coins, and (11,600 - 600) / 5,500 gives 2. The division
    // drops a remainder, so this suits tests in which nothing else changes the coins.
    int PacksDelivered() { return (Coins() - kNewPlayersCoins) / kGold1; }
    // Makes a new DesktopStore over the folder for each look, so the answer comes from disk and
    // not from the running engine.
    std::string Listed() { return DesktopStore(dataDir.Path()).UnfinishedRecords(); }
};

TEST_F(PurchaseTest, EveryProductIsInTheNextWriteAndCancellingChangesNothing)
{
    // Troop cards expected from each product. A product that is not in the map must add none.
    const std::map<Type, std::size_t> soldiers{{Type::troops1, 8},
                                               {Type::troops2, 5},
                                               {Type::troops3, 12},
                                               {Type::buyHuoYanFaShiLiBao, 2},
                                               {Type::buyJingYingQiBingLiBao, 2},
                                               {Type::buyZhanCheLiBao, 4},
                                               {Type::buyQiBingLiBao, 4},
                                               {Type::buyDunBingLiBao, 4},
                                               {Type::buyGongBingLiBao, 4},
                                               {Type::shouChong, 1},
                                               {Type::xianGou, 1}};

    // Steps through the enum by number, so the values from gold1 to passCheck must follow each
    // other without a gap.
    for (auto type = Type::gold1; type <= Type::passCheck;
         type = static_cast<Type>(static_cast<int>(type) + 1)) {
        SCOPED_TRACE(NameOf(type));
        // The engine goes first, so that nothing is using the folder when it is deleted. With a
        // new save for each product, the totals below belong to one purchase.
        engine.reset();
        remove_all(dataDir.Path());
        Start(Host::Desktop);
        // A copy and not a reference, since the engine that holds the record is replaced before
        // the comparison.
        const UserData before = Record();
        const InternalPayValue row = service->GetInternalPayValue(type);

        Buy(type);
        EXPECT_NE(engine->canvas.Find<Text>("productName").GetText(), "");
        EXPECT_EQ(engine->canvas.Find<Text>("price").GetText(), row.moneyString);
        // Cancel first and then buy the same product: the sums below allow for one grant, so goods
        // from the cancelled attempt would show.
        Tap("storeCancel");
        Buy(type);
        Tap("storeBuy");
        // Two frames are far less than the second a grant takes to pay. The order is already off
        // the store's list, so after the restart the goods can come only from the save, and
        // Recover is deliberately not called.
        RunFrames(2);
        EXPECT_EQ(Listed(), "[]");

        Start(Host::Desktop);
        // Two months lie beyond a monthly pass and before the end of the lasting one. That tells
        // vipMonth from vip, and ghostHelpMonth from ghostHelp, although the getters are true for
        // both.
        const Ticks inTwoMonths = AddMonths(engine->clock.LocalTicks(), 2);
        EXPECT_EQ(Coins(), before.coin.Get() + row.gold);
        EXPECT_EQ(Record().gem.Get(), before.gem.Get() + row.gem);
        EXPECT_EQ(Record().soldiersCard.list.size() - before.soldiersCard.list.size(),
                  soldiers.contains(type) ? soldiers.at(type) : 0);
        EXPECT_EQ(save->GetDollar(), row.money);
        EXPECT_EQ(save->GetShouChong(), type == Type::shouChong);
        EXPECT_EQ(save->GetVIP(), type == Type::vip || type == Type::vipMonth);
        EXPECT_EQ(save->GetVIP() && save->GetVipExpireTime() > inTwoMonths, type == Type::vip);
        EXPECT_EQ(save->GetGhostHelp(), type == Type::ghostHelp || type == Type::ghostHelpMonth);
        EXPECT_EQ(Record().ghostHelpExpireTime > inTwoMonths, type == Type::ghostHelp);
        EXPECT_EQ(save->GetPassCheckVIP(), type == Type::passCheck);
        EXPECT_EQ(save->GetBuyXianGouDay() == engine->clock.LocalDate(), type == Type::xianGou);
    }
}

// The frame counts place the kill around the steps of a delivery. At 30 frames a second, 15 falls
// in the middle of the one-second payout, 31 and 32 close to its end and 70 well after it.
TEST_F(PurchaseTest, ACrashAtAnyMomentAfterPayingDeliversExactlyOnce)
{
    // Grows over the rounds because the folder is kept: after the third round the save must hold
    // 600 + 3 * 5,500 = 17,100 coins.
    int packs = 0;
    Start(Host::Desktop);
    // -1: paid, and killed before the game has heard of it.
    for (const int frames : {-1, 0, 1, 2, 3, 15, 31, 32, 70}) {
        SCOPED_TRACE(frames);
        Buy(Type::gold1);
        // Pays directly in the store's files, so the running game gets no result. RunFrames(-1)
        // then runs no frame before the kill.
        if (frames < 0)
            DesktopStore(dataDir.Path()).Pay("com.tavroque.fennowcrag.gold.2");
        else
            Tap("storeBuy");
        RunFrames(frames);
        ++packs;

        // The first start has to bring the pack, and the second must not bring it again.
        for (int start = 0; start < 2; ++start) {
            Start(Host::Desktop);
            Recover();
            EXPECT_EQ(Coins(), kNewPlayersCoins + packs * kGold1);
            EXPECT_EQ(Listed(), "[]");
        }
    }
}

TEST_F(PurchaseTest, AnOrderStaysListedWhileTheSaveCannotBeWritten)
{
    Start(Host::Desktop);
    // A plain file in the place of the save folder makes writing the save fail.
    dataDir.Write("User", "a file where the folder should be");
    Buy(Type::gold1);
    Tap("storeBuy");
    RunFor(2);
    // Asks for the unfinished orders again. The order is still listed, but its goods were already
    // granted in this run, so the count stays at one.
    MessageHub::Publish(ResumePurchaseMessage{});
    RunFor(2);
    EXPECT_EQ(PacksDelivered(), 1);
    EXPECT_NE(Listed(), "[]");

    remove(dataDir.Path() / "User");
    // The pack counted above existed only in memory and went with the old engine. The one counted
    // below comes from the order that stayed listed.
    Start(Host::Desktop);
    Recover();
    EXPECT_EQ(PacksDelivered(), 1);
}

TEST_F(PurchaseTest, OnlyPaidUnacknowledgedOrdersAreDeliveredAndNeverAgain)
{
    for (int start = 0; start < 2; ++start) {
        Start(Host::Recording);
        // Two of these six count: "a", whose second copy is ignored, and "b". The others have an
        // unknown product, a pending state of 4 or an acknowledgement. The second start gets the
        // same list and must add nothing.
        Report({Order("unknown", "nothing"), Order("a"), Order("a"), Order("pending", "gold.2", 4),
                Order("old", "gold.2", 0, true), Order("b")});
        Recover();
        EXPECT_EQ(PacksDelivered(), 2);
        EXPECT_EQ(engine->preferences.Get("SaveMissingOrder"), "");
    }
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("s3cret")));
}

TEST_F(PurchaseTest, AnOrderThatArrivesAfterTheRecoveryWaitsForTheNextStart)
{
    Start(Host::Recording);
    Recover();
    Report({Order("late")});
    // No list is sent after this start, so the pack can come only from what the first run kept on
    // disk.
    Start(Host::Recording);
    Recover();
    EXPECT_EQ(PacksDelivered(), 1);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("s3cret")));
}

TEST_F(PurchaseTest, AResultThatNeverComesIsGivenUpOnReturnOrAfterAMinuteAndAPaymentStillArrives)
{
    Start(Host::Recording);
    // Counts the purchase requests since the last look, as TakeCalls empties the list.
    const auto asked = [this] {
        const std::vector<std::string> calls = phone->TakeCalls();
        return std::ranges::count_if(
            calls, [](const std::string& call) { return call.find("InternalPay(") != std::string::npos; });
    };
    Buy(Type::gem1);
    // Held back, because the first purchase is still waiting for its result.
    Buy(Type::gem1);
    EXPECT_EQ(asked(), 1);

    engine->suspending.Emit();
    engine->resuming.Emit();
    // After a return to the game the result gets a few seconds more. At 2.5 seconds a new purchase
    // is still refused, and at 3.5 it goes through.
    RunFor(2.5);
    Buy(Type::gem1);
    EXPECT_EQ(asked(), 0);
    RunFor(1);
    Buy(Type::gem1);
    EXPECT_EQ(asked(), 1);

    // Without a suspend the wait is a minute: refused at 59 seconds, given up by 60.5.
    RunFor(59);
    Buy(Type::gem1);
    EXPECT_EQ(asked(), 0);
    RunFor(1.5);
    // This order is for gold1 while the purchases given up were for gem1, so what is delivered
    // follows the listed order and not the last request.
    Report({Order("late")});
    Receive("internalPayResult", "1");
    RunFor(2);
    EXPECT_EQ(PacksDelivered(), 1);
    Start(Host::Recording);
    Report({Order("late")});
    Recover();
    EXPECT_EQ(PacksDelivered(), 1);
}

TEST_F(PurchaseTest, ALateSuccessPaysOnlyTheListedOrderAndNotThePurchaseUnderWay)
{
    struct Case {
        // Whether the list with order "a" reaches the game before the late result or after it.
        bool listedBeforeResult;
        // Whether the gem purchase is paid as well, or cancelled.
        bool secondPaid;
    };
    for (const auto& [listedBeforeResult, secondPaid] : {Case{true, false}, {false, false}, {true, true}}) {
        SCOPED_TRACE(fmt::format("listed before: {}, second paid: {}", listedBeforeResult, secondPaid));
        engine.reset();
        remove_all(dataDir.Path());
        Start(Host::Recording);
        const int gems = Record().gem.Get();
        std::vector<std::string> listed{Order("a")};

        // Back from the store, and no result: given up.
        Buy(Type::gold1);
        engine->suspending.Emit();
        engine->resuming.Emit();
        // Long enough for the gold purchase to be given up, so the gem purchase can start.
        RunFor(3.5);
        Buy(Type::gem1);
        if (listedBeforeResult)
            Report(listed);
        // The result names no product. It belongs to the gold order but arrives while the gem
        // purchase waits, and only the list can tell the two apart.
        Receive("internalPayResult", "1");
        if (!listedBeforeResult)
            Report(listed);
        if (secondPaid) {
            listed.push_back(Order("b", "gem.1"));
            Report(listed);
            Receive("internalPayResult", "1");
        } else {
            Receive("internalPayResult", "cancelled");
        }
        RunFor(2);

        // The first pass checks the running game, and the second checks it after a restart with
        // the same list. A paid gem.1 order is worth 220 gems, once.
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(PacksDelivered(), 1);
            EXPECT_EQ(Record().gem.Get(), gems + (secondPaid ? 220 : 0));
            Start(Host::Recording);
            Report(listed);
            Recover();
        }
    }
}

// Asked for both lists, the store may answer either first; the order is delivered once both have come.
TEST_F(PurchaseTest, ASuccessIsDeliveredWhicheverListHoldsItsOrder)
{
    for (const bool subscriptionsFirst : {false, true}) {
        SCOPED_TRACE(subscriptionsFirst ? "subscriptions first" : "one-time products first");
        engine.reset();
        remove_all(dataDir.Path());
        Start(Host::Recording);
        Buy(Type::gold1);
        Receive("internalPayResult", "1");
        RunFrames(2);
        // A success alone grants nothing while the lists are missing.
        EXPECT_EQ(PacksDelivered(), 0);
        Report({Order("a")}, subscriptionsFirst);
        RunFor(2);
        EXPECT_EQ(PacksDelivered(), 1);
    }
}

TEST_F(PurchaseTest, ResultAndRecordInEitherOrderAreOneDelivery)
{
    Start(Host::Recording);
    Buy(Type::gold1);
    Report({Order("first")});
    // The order is listed, asked for again and then reported as a success twice, and still counts
    // as one pack.
    MessageHub::Publish(ResumePurchaseMessage{});
    Receive("internalPayResult", "1");
    Receive("internalPayResult", "1");

    Buy(Type::gold1);
    Receive("internalPayResult", "1");
    RunFrames();
    // About six frames have run since the first order was listed, so its payout is not over when
    // the engine is killed. The second order has had a result but no list yet. Both must be there
    // after the recovery.
    Start(Host::Recording);
    Report({Order("first"), Order("second")});
    Recover();
    EXPECT_EQ(PacksDelivered(), 2);

    // A success whose order the store never lists pays nothing, and costs the player no later order.
    Buy(Type::gold1);
    Receive("internalPayResult", "1");
    RunFrames();
    Start(Host::Recording);
    // Both lists are empty, so the success before the restart has no order behind it. The order
    // "missed" then brings the total to 3; a total of 4 would mean that the bare success had paid,
    // and 2 that it had used up the later order.
    Report({});
    Recover();
    Report({Order("missed")});
    Recover();
    EXPECT_EQ(PacksDelivered(), 3);
}

} // namespace
} // namespace fc
