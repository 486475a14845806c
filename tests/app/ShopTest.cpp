/*
 * Buys from the shop and its popups with a simulated player and compares what changes in the save
 * with what the labels promise. Wealth is reduced to three numbers, taken before and after a
 * purchase, so one comparison covers payment and delivery together. Store purchases go through the
 * store's own prompt, while gem offers are settled in the shop. Other tests move the clock, resize
 * the screen or crash the game to check limits, layout and saving.
 */
#include "app/main/MainWindow.h"
#include "core/messages/PlatformMessages.h"
#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/WindowManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shop/popups/ShiBingShangDianWindow.h"
#include "support/GameTest.h"
#include "support/MessageLog.h"

namespace fc {
namespace {

using testing::HasSubstr;

/// Coins, gems, and the sum of the levels of all soldiers.
using Wealth = std::array<int, 3>;

class ShopTest : public GameTest {
protected:
    // Subtracts a former state from the present one. An empty argument subtracts nothing, so
    // Beyond({}) takes the snapshot that a later call compares with. Soldiers count wherever they
    // are, on the board or in the barracks.
    Wealth Beyond(const Wealth& before)
    {
        const UserData& save = Record();
        int levels = 0;
        for (const SoldierDataList* soldiers : {&save.soldiers, &save.soldiersCard}) {
            for (const SoldierDataPtr& soldier : soldiers->list)
                levels += soldier->level;
        }
        return {save.coin.Get() - before[0], save.gem.Get() - before[1], levels - before[2]};
    }

    void OpenShop(float position = ShowShopWindowMessage::kTop)
    {
        MessageHub::Publish(ShowShopWindowMessage{{}, position});
        player->Until("UI/JinBiShangDian");
    }

    bool IsEnabled(const std::string& button) { return player->Find<Control>(button).IsEnabled(); }

    /// The texts on a widget, each between bars.
    std::string Labels(const std::string& place)
    {
        const Widget& card = player->Find(place);
        // The bars on both sides let a test look for one whole text: "|400|" does not match a
        // label of 1400.
        std::string labels = "|";
        for (const Widget* widget : player->GetEngine().canvas.ActiveWidgets()) {
            if (const auto* text = dynamic_cast<const Text*>(widget); text && text->IsInside(card))
                labels += text->GetText() + "|";
        }
        return labels;
    }
};

TEST_F(ShopTest, EveryWareCostsAndDeliversWhatItsLabelSays)
{
    // A door is the button that opens the popup holding the ware, and it is empty for wares in the
    // shop itself. The goods are coins, gems and soldier levels, so four commons and four elites
    // of level 4 count as 8 x 4 = 32.
    const struct {
        std::string door, button, labels;
        Wealth goods;
    } wares[]{
        {"", "gold1", "|5500|$0.99|", {5500, 0, 0}},
        {"", "gold2", "|30000|+8%|$4.99|", {30000, 0, 0}},
        {"", "gold3", "|65000|+17%|$9.99|", {65000, 0, 0}},
        {"", "gold4", "|140000|+26%|$19.99|", {140000, 0, 0}},
        {"", "gold5", "|375000|+35%|$49.99|", {375000, 0, 0}},
        {"", "gold6", "|800000|+44%|$99.99|", {800000, 0, 0}},
        {"", "gem1", "|220|$0.99|", {0, 220, 0}},
        {"", "gem2", "|1200|+8%|$4.99|", {0, 1200, 0}},
        {"", "gem3", "|2600|+17%|$9.99|", {0, 2600, 0}},
        {"", "gem4", "|5600|+26%|$19.99|", {0, 5600, 0}},
        {"", "gem5", "|15000|+35%|$49.99|", {0, 15000, 0}},
        {"", "gem6", "|32000|+44%|$99.99|", {0, 32000, 0}},
        {"", "OnBuyTroops1", "|Common ×4\nElite ×4|Lv. 4|$19.99|", {0, 0, 8 * 4}},
        {"", "OnBuyTroops2", "|Hero ×5|Lv. 4|$49.99|", {0, 0, 5 * 4}},
        {"", "OnBuyTroops3", "|Hero ×12|Lv. 4|$99.99|", {0, 0, 12 * 4}},
        {"", "xianGouButton", "|$4.99|", {10000, 200, 4}},
        {"", "OnBuyShouChong", "|$0.99|", {10000, 200, 3}},
        {"soldierShop", "OnBuy1", "|Common ×4\nElite ×4|Lv. 4|$19.99|", {0, 0, 8 * 4}},
        {"soldierShop", "OnBuy2", "|Hero ×5|Lv. 4|$49.99|", {0, 0, 5 * 4}},
        {"soldierShop", "OnBuy3", "|Hero ×12|Lv. 4|$99.99|", {0, 0, 12 * 4}},
        {"xianGouBox", "OnBuy", "|$4.99|", {10000, 200, 4}},
    };

    OpenShop();
    for (const auto& ware : wares) {
        SCOPED_TRACE(ware.button);
        const Wealth before = Beyond({});
        if (!ware.door.empty())
            player->Tap(ware.door);
        EXPECT_EQ(Labels(ware.button), ware.labels);

        player->Tap(ware.button);
        player->Reach("storeBuy");
        // The price in the store's prompt must be one of the whole texts on the ware, so a wrong
        // product behind a button is noticed before it is paid for.
        EXPECT_THAT(ware.labels, HasSubstr("|" + player->TextOf("price") + "|"));
        player->Tap("storeBuy");
        player->Wait(2.5);
        EXPECT_EQ(Beyond(before), ware.goods);
    }

    // By now the one-time offers have been bought, so a freshly opened shop must have switched off
    // the first and hidden the second.
    OpenShop();
    EXPECT_FALSE(IsEnabled("xianGouButton"));
    EXPECT_FALSE(player->IsVisible("shouChongRoot"));
}

TEST_F(ShopTest, GemOffersNeedTheWholePriceAndOutliveACrash)
{
    // The change is what one purchase does to coins, gems and soldier levels. The gem entry is
    // negative and also serves as the price, so -400 means a label of 400.
    const struct {
        std::string button;
        Wealth change;
    } offers[]{
        {"gemBuyTroopsLevel4", {0, -400, 3}},
        {"gemBuyTroopsEliteLevel4", {0, -800, 3}},
        {"gemBuyTroopsHeroLevel4", {0, -1080, 2 * 3}},
        {"gemBuyGold1", {27500, -1000, 0}},
        {"gemBuyGold2", {60000, -2000, 0}},
        {"gemBuyGold3", {130000, -4000, 0}},
    };
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.button);
        const int price = -offer.change[1];
        OpenShop();
        EXPECT_THAT(Labels(offer.button), HasSubstr(Format("|{0}|", price)));

        // One gem short, so the purchase must end in the warning with the gems untouched.
        player->Set("gem", std::to_string(price - 1));
        player->Tap(offer.button);
        player->Until("UI/ResourceWarning");
        player->Tap("OnGoShop");
        EXPECT_EQ(player->GetInt("gem"), price - 1);
        // The warning's way to the shop must lead back to the one that is open. A second shop on
        // top would show two close buttons.
        EXPECT_EQ(player->Widgets("jinBiShangDianClose").size(), 1u);

        // Exactly the price, which must be enough. The snapshot is taken after this line so that
        // the gems given here do not count as a change.
        player->Set("gem", std::to_string(price));
        const Wealth before = Beyond({});
        player->Tap(offer.button);
        player->Wait(1.1);
        CrashAndRestart();
        EXPECT_EQ(Beyond(before), offer.change);
    }
    // Each troop offer was bought once, and its count was kept through all the crashes of the
    // loop.
    for (const char* grade : {"", "Elite", "Hero"})
        EXPECT_EQ(player->GetInt(Format("gembuytroops{0}Level4Count", grade)), 1) << grade;
}

TEST_F(ShopTest, NothingIsSoldThatTheBarracksCannotHold)
{
    // More gems than the dearest troop offer costs, so only the lack of space can stop the
    // purchase.
    player->Set("gem", "5000");
    Save().SetBarracksUpperLimit(1);
    const MessageLog<InternalPayMessage> requests;
    OpenShop();
    for (const char* button : {"gemBuyTroopsHeroLevel4", "OnBuyTroops1"}) {
        player->Tap(button);
        player->Until("UI/BattlePocketMenuLackOfSpaceWindowView");
        player->Key("Escape");
    }
    EXPECT_EQ(player->GetInt("gem"), 5000);
    // No request may reach the store for troops that do not fit, since the player would then be
    // paying for them.
    EXPECT_TRUE(requests.messages.empty());

    player->Tap("OnBuyTroops3");
    EXPECT_EQ(requests.messages.size(), 1u);
}

TEST_F(ShopTest, LimitedOffersRunOutUntilMidnight)
{
    // Pays for exactly two purchases at 400.
    player->Set("gem", "800");
    OpenShop();
    for (int i = 0; i < 2; ++i) {
        player->Tap("gemBuyTroopsLevel4");
        player->Tap("dailyButton2");
        player->Wait(7);
    }
    // A third reward after the two that are allowed, which must give nothing. The two before it
    // brought 20 gems each, so 800 - 800 + 2 x 20 = 40 are left.
    MessageHub::Publish(DailyShopRewardMessage{{}, DailyShopType::Daily2});
    player->Wait(3);
    EXPECT_EQ(player->GetInt("gem"), 40);
    EXPECT_EQ(player->GetInt("daily2Count"), 0);

    Clock& clock = player->GetEngine().clock;
    // The remainder is the time since local midnight, and the rest of the day is turned into
    // seconds. At 23:00 that gives 3600, and the clock is then set 3598 seconds ahead, two seconds
    // before the day ends.
    const auto secondsLeft = (kTicksPerDay - clock.LocalTicks() % kTicksPerDay) / kTicksPerSecond;
    clock.SetCalendar(clock.UnixSeconds() + secondsLeft - 2);
    player->Step();
    EXPECT_THAT(Labels("dailyButton2"), HasSubstr("|00:00:0"));
    EXPECT_THAT(Labels("gemBuyTroopsLevel4"), HasSubstr(":0/2|"));
    EXPECT_FALSE(IsEnabled("dailyButton2") || IsEnabled("gemBuyTroopsLevel4"));

    // Runs past midnight with the shop open, so the offers have to refill without the window being
    // opened again.
    player->Wait(5);
    EXPECT_THAT(Labels("dailyButton2"), HasSubstr(":2/2|"));
    EXPECT_TRUE(IsEnabled("dailyButton2") && IsEnabled("gemBuyTroopsLevel4"));
}

TEST_F(ShopTest, EachPositionShowsItsWaresOnEveryScreenWhicheverOffersAreLeft)
{
    using Shop = ShowShopWindowMessage;
    // Each position is given with the first and the last ware that must be within reach there
    // without scrolling.
    const std::tuple<float, const char*, const char*> positions[]{
        {Shop::kTop, "xianGouButton", "dailyButton3"},
        {Shop::kSoldiers, "gemBuyTroopsLevel4", "OnBuyTroops3"},
        {Shop::kGems, "gem1", "gem6"},
        {Shop::kCoins, "gemBuyGold1", "gold6"}};

    // Three shapes of screen, from a tall narrow one to a wide one, because the room for wares
    // depends on the proportions.
    for (const IVec2 screen : {IVec2(540, 960), IVec2(450, 1050), IVec2(900, 1200)}) {
        player->GetEngine().screen.Resize(screen);
        player->Step();
        for (const auto& [position, first, last] : positions) {
            OpenShop(position);
            for (const char* ware : {first, last})
                EXPECT_TRUE(player->GetEngine().canvas.TakesTouches(player->Find(ware))) << ware;
            player->Tap("jinBiShangDianClose");
        }
        // From the second screen on, the first purchase and the VIP offer are gone. The list is
        // then shorter, and each position must still lead to its wares.
        Save().SetShouChong();
        Save().SetVIP(true);
    }
}

TEST_F(ShopTest, VipIsBoughtOverAnOpenWindowAndNeedsNoVideosForAMonth)
{
    // The settings stay open beneath the shop, so the checks after Escape show whether an already
    // open window notices the purchase.
    MessageHub::Publish(ShowViewMessage{{}, ShowViewType::SettingsView});
    OpenShop();
    player->Tap("vipRoot");
    player->Tap("OnBuyMonth");
    player->Tap("storeBuy");
    player->Wait(2);
    player->Key("Escape");
    EXPECT_TRUE(player->IsVisible("isVip"));
    EXPECT_FALSE(player->Find("vip").interactable);

    // Both logs start after the purchase, so they hold only what the daily offer causes: a chest
    // at once and no video.
    const MessageLog<ShowRewardAD> videos;
    const MessageLog<ShowViewMessage> views;
    OpenShop();
    EXPECT_FALSE(player->IsVisible("vipRoot"));
    player->Tap("dailyButton3");
    EXPECT_TRUE(videos.messages.empty());
    EXPECT_EQ(views.messages.at(0).type, ShowViewType::OpenHeroBoxGoldView);
    EXPECT_EQ(player->GetInt("daily3Count"), 0);

    // 32 days in seconds, longer than any calendar month, so the month that was bought has surely
    // run out.
    QuitAndRestart(32 * 86'400);
    EXPECT_TRUE(player->IsVisible("notVip"));
}

TEST_F(ShopTest, GhostHelpIsNotSoldToWhoeverHasAsMuch)
{
    // Taps zhugong again after paying, so that the checks see the buttons as they stand after the
    // purchase.
    const auto buy = [this](const char* term) {
        player->Tap(term);
        player->Tap("storeBuy");
        player->Tap("zhugong");
    };
    player->Tap("zhugong");
    buy("ghostHelpMonthButton");
    // The month blocks another month but not the larger offer. Once that is bought too, neither
    // can be.
    EXPECT_FALSE(IsEnabled("ghostHelpMonthButton"));
    buy("ghostHelpButton");
    EXPECT_FALSE(IsEnabled("ghostHelpMonthButton") || IsEnabled("ghostHelpButton"));
}

TEST_F(ShopTest, TheEmptySoldierShopOpensAndCloses)
{
    WindowManager& windows = *MainWindow::instance->Root().GetInParents<WindowManager>();
    // Loaded by its path and shown straight through the window manager, without a button of the
    // main screen.
    windows.Load<ShiBingShangDianWindow>("UI/ShiBingShangDian").Show();
    player->Tap("shiBingShangDianClose");
    player->Wait(1);
    EXPECT_FALSE(player->IsOpen("UI/ShiBingShangDian"));
    // Starting a battle shows that the closed window no longer covers the main screen or takes its
    // touches.
    player->Tap("startBattle");
    player->Until("Battle");
}

TEST_F(ShopTest, TheHeroOnShowIsTheOneThatIsSold)
{
    player->Tap("xianGouBox");
    EXPECT_EQ(player->TextOf("soldierText"), "Level 4 Fire Mage");
    // One day and 100 seconds on, with the popup still open, so the hero has to change under the
    // player's eyes.
    player->GetEngine().clock.SetCalendar(kStartTime + 86'500);
    player->Step();
    EXPECT_EQ(player->TextOf("soldierText"), "Level 4 Frost Ranger");

    const MessageLog<ResAddMessage> grants;
    player->Tap("OnBuy");
    player->Tap("storeBuy");
    player->Wait(1);
    // The grant must hold the hero shown at the moment of buying, not the one shown when the popup
    // was opened.
    EXPECT_EQ(grants.messages.at(0).soliderData.value().at(0)->type, SoldierType::JingYingSheShou);
}

} // namespace
} // namespace fc
