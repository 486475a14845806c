/*
 * Connects the gold shop's buttons to its sales and keeps them up to date. The constructor binds
 * everything once and fills m_soldierOffers; InitPos then prepares a showing, and CheckState runs
 * again on each FixedUpdate to refresh counters and buttons. Coin packs, gem packs and gem-priced
 * offers go through the view model, video offers through DailyOffers, and the remaining products
 * are published straight from here as an InternalPayMessage.
 */
#include "shop/gold/JinBiShangDianWindow.h"

#include "core/messages/PlatformMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/save/DailyAllowance.h"
#include "core/services/IUserDataService.h"
#include "core/widgets/AmountText.h"
#include "engine/time/Clock.h"
#include "engine/ui/ScrollView.h"
#include "shop/catalogue/InternalPayData.h"

#include <algorithm>

namespace fc {
namespace {

using Type = InternalPayType;

constexpr int kPacksOfAKind = 6;

/// The parts of the shop that take money.
constexpr std::array kInternalPayList{"xianGouRoot", "shouChongRoot", "troopPacks", "gemPacks", "coinPacks"};

struct GemOffer {
    std::string_view button;
    Type type;
    std::string_view counter{}; ///< of an offer with a daily limit
};

// An offer with an entry in the view model's kLimits needs a counter name here too, since
// BindGemOffers looks that widget up.
constexpr GemOffer kGemOffers[]{
    {"gemBuyTroopsLevel4", Type::gembuytroopsLevel4, "xianGouTroopsLevel4"},
    {"gemBuyTroopsEliteLevel4", Type::gembuytroopsEliteLevel4, "xianGouTroopsEliteLevel4"},
    {"gemBuyTroopsHeroLevel4", Type::gembuytroopsHeroLevel4, "xianGouTroopsHeroLevel4"},
    {"gemBuyGold1", Type::gembuygold1},
    {"gemBuyGold2", Type::gembuygold2},
    {"gemBuyGold3", Type::gembuygold3},
};

struct Section {
    float position;
    std::string_view name;
};

constexpr std::array kSections{
    Section{ShowShopWindowMessage::kTop, "offerSection"},
    Section{ShowShopWindowMessage::kSoldiers, "soldierSection"},
    Section{ShowShopWindowMessage::kGems, "gemSection"},
    Section{ShowShopWindowMessage::kCoins, "coinSection"},
};

// Counts from 1: Nth(BuyType::BuyCoin1, 3) adds 2 and gives BuyCoin3. This needs the enumerators
// of a kind to follow one another without gaps.
BuyType Nth(BuyType first, int number)
{
    return static_cast<BuyType>(static_cast<int>(first) + number - 1);
}

} // namespace

JinBiShangDianWindow::JinBiShangDianWindow(Node& node) : Window(node)
{
    OnUse("jinBiShangDianClose", [this] { m_viewModel.OnCloseButton(); });
    Keep(m_viewModel.CloseRequest.Observe([this] { Dismiss(); }));
    Handle("OnVip", [this] { OnVip(); });
    BindCounters();
    BindStoreProducts();
    BindGemOffers();
    BindDailyOffers();

    // Decided once, at construction. Of these parts, CheckState later switches only shouChongRoot.
    for (const char* part : kInternalPayList)
        Find(part).SetActive(m_thirdPartSDKService.HaveInternalPay());
}

void JinBiShangDianWindow::BindCounters()
{
    const ShownPurse& purse = Service<IUserDataService>().GetShownPurse();
    BindAmount(*this, Find<Text>("coinNumText"), purse.coin);
    BindAmount(*this, Find<Text>("gemNumText"), purse.gem);
    BindText(Find<Text>("soldierNumText"), m_viewModel.userData.soldierGroupCount);
}

void JinBiShangDianWindow::BindStoreProducts()
{
    for (int n = 1; n <= kPacksOfAKind; ++n) {
        OnUse(Format("gold{0}", n), [this, n] { m_viewModel.OnBuyClick(Nth(BuyType::BuyCoin1, n)); });
        OnUse(Format("gem{0}", n), [this, n] { m_viewModel.OnBuyClick(Nth(BuyType::BuyGem1, n)); });
    }
    Handle("OnBuyShouChong", [this] { OnBuyShouChong(); });
    Handle("OnBuyXianGou", [this] { Buy(Type::xianGou); });
    Handle("OnBuyTroops1", [this] { OnBuyTroops1(); });
    Handle("OnBuyTroops2", [this] { Buy(Type::troops2); });
    Handle("OnBuyTroops3", [this] { Buy(Type::troops3); });
}

void JinBiShangDianWindow::BindGemOffers()
{
    for (const auto& [name, type, counter] : kGemOffers) {
        OnUse(name, [this, offer = type] { m_viewModel.OnGemBuyClick(offer); });
        // Tests whether a limit exists, not whether any are left: an offer at 0 needs its entry
        // too, so that CheckState can disable its button and enable it again later.
        if (m_viewModel.GetLimitCount(type))
            m_soldierOffers.push_back({type, Find<Button>(name), Find<Text>(counter)});
    }
}

// The two chests open in a pop-up of their own, for which the shop makes way.
void JinBiShangDianWindow::BindDailyOffers()
{
    // The handlers below capture a copy of this lambda, because a reference to it would dangle
    // once the method returns.
    const auto takeChest = [this](DailyShopType offer) {
        m_dailyOffers.Take(offer);
        Dismiss();
    };
    Handle("OnDailyShop1", [takeChest] { takeChest(DailyShopType::Daily1); });
    Handle("OnDailyShop2", [this] { m_dailyOffers.Take(DailyShopType::Daily2); });
    Handle("OnDailyShop3", [takeChest] { takeChest(DailyShopType::Daily3); });
}

void JinBiShangDianWindow::InitPos(float value)
{
    CheckState();
    Find("vipRoot").SetActive(m_thirdPartSDKService.HaveInternalPay() && !m_userDataService.GetVIP());
    m_hero.Show();
    // Scrolling comes last, because the visibility set before it can move the sections.
    ScrollTo(value);
}

void JinBiShangDianWindow::CheckState()
{
    m_dailyOffers.CheckState();
    for (const SoldierOffer& offer : m_soldierOffers) {
        // The optional holds a value for every entry, because BindGemOffers took only offers with
        // a limit and kLimits is constant.
        const int left = *m_viewModel.GetLimitCount(offer.type);
        offer.counter.SetText(m_dailyOffers.CounterText(left, DailyAllowance::kGemBuyTroops));
        offer.button.SetEnabled(left > 0);
    }
    // Without this return, the last line could show shouChongRoot again after the constructor had
    // hidden it.
    if (!m_thirdPartSDKService.HaveInternalPay())
        return;

    // After a purchase today the saved day equals the local date and the button is off; from the
    // next local midnight it is smaller and the button is on. A saved day ahead of the clock also
    // keeps it off.
    m_xianGouButton.SetEnabled(m_userDataService.GetBuyXianGouDay() < GetClock().LocalDate());
    m_shouChongRoot.SetActive(!m_userDataService.GetShouChong());
}

// A position stands for its section, whose true place depends on the screen and on which offers are left.
void JinBiShangDianWindow::ScrollTo(float position) const
{
    const auto distance = [position](const Section& section) {
        return std::abs(section.position - position);
    };
    // Picks the section with the smallest distance. A position halfway between two goes to the one
    // listed first in kSections, as std::ranges::min keeps the first of equals.
    Find<ScrollView>("list").StartAt(Find(std::ranges::min(kSections, {}, distance).name));
}

void JinBiShangDianWindow::Buy(InternalPayType product) const
{
    MessageHub::Publish(InternalPayMessage{{this}, product});
}

void JinBiShangDianWindow::OnBuyShouChong()
{
    Buy(Type::shouChong);
    Dismiss();
}

// The other two packs hold only heroes, who take no room.
void JinBiShangDianWindow::OnBuyTroops1() const
{
    // A true answer means that the soldiers do not fit, and then the purchase is not even
    // requested.
    if (!m_levelService.IsNeedSoldierBarracksUpperLimitTips(InternalPayData::CountSoldiers(Type::troops1),
                                                            true))
        Buy(Type::troops1);
}

void JinBiShangDianWindow::OnVip()
{
    Dismiss();
    MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::VIPView});
}

} // namespace fc
