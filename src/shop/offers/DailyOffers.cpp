/*
 * Runs the three daily offers, from the tap to the payment. Take sends a VIP straight to Grant and
 * publishes a video request for anybody else; in that case Grant is reached later, through
 * DailyShopView::OnReward. Only Grant pays and counts off, so an unwatched video costs nothing.
 * CheckState merely reads the counts in the save, and kOffers ties each type to its count, its
 * video and its card.
 */
#include "shop/offers/DailyOffers.h"

#include "core/analytics/ThirdPartSDK.h"
#include "core/messages/PlatformMessages.h"
#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/save/DailyAllowance.h"
#include "engine/time/Clock.h"

namespace fc {
namespace {

using Save = IUserDataService;

constexpr int kGems = 20;
constexpr int kGemVfxCount = 30;
constexpr int kHeroLevel = 1;

// The count in the save is what limits an offer; allowance is only the total shown beside it.
struct Offer {
    int (Save::*getLeft)() const;
    void (Save::*setLeft)(int);
    int allowance;
    ADType video;
    const char* placement;
};

/// In the order of `DailyShopType`.
constexpr std::array kOffers{
    Offer{&Save::GetDaily1Count, &Save::SetDaily1Count, DailyAllowance::kDaily1, ADType::Daily1,
          ThirdPartSDK::adDailySoldier},
    Offer{&Save::GetDaily2Count, &Save::SetDaily2Count, DailyAllowance::kDaily2, ADType::Daily2,
          ThirdPartSDK::adDailyGem},
    Offer{&Save::GetDaily3Count, &Save::SetDaily3Count, DailyAllowance::kDaily3, ADType::Daily3,
          ThirdPartSDK::adDailyHero},
};

void Pay(DailyShopType type, Sender sender)
{
    switch (type) {
    case DailyShopType::Daily1:
        return MessageHub::Publish(ShowViewMessage{{sender}, ShowViewType::OpenSoldierBoxGoldView});
    case DailyShopType::Daily2: return MessageHub::Publish(ResAddMessage{{sender}, 0, kGems, kGemVfxCount});
    case DailyShopType::Daily3:
        return MessageHub::Publish(ShowViewMessage{{sender}, ShowViewType::OpenHeroBoxGoldView, kHeroLevel});
    }
}

/// In real time: on a day when the clocks change, midnight is an hour nearer or further than the wall clock
/// says.
double SecondsToMidnight(const Clock& clock)
{
    const Ticks local = clock.LocalTicks();
    // At 18:30 the remainder is 18.5 hours; taking it off gives the last midnight, and adding a
    // day the next one, 5.5 hours ahead by the wall clock. At exactly midnight the result is a
    // whole day ahead, not 0.
    const Ticks midnight = local - local % kTicksPerDay + kTicksPerDay;
    return static_cast<double>(Clock::ToUtc(midnight, Clock::Repeated::Earlier) - clock.UtcTicks()) /
           kTicksPerSecond;
}

} // namespace

DailyOffers::DailyOffers(Node& node) : WidgetComponent(node)
{
    // Buttons are numbered from 1 but cards from 0: dailyButton1 becomes m_cards[0], which
    // CheckState pairs with kOffers[0]. Both lists must keep the same order.
    for (std::size_t number = 1; number <= kOffers.size(); ++number) {
        auto& button = Find<Button>(Format("dailyButton{0}", number));
        m_cards.push_back({button, button.Find<Text>("timeText")});
    }
}

void DailyOffers::Grant(DailyShopType type, IUserDataService& userDataService, Sender sender)
{
    const auto index = static_cast<std::size_t>(type);
    // A negative type turns into a huge index in the cast, so this one test rejects values on
    // either side of the table.
    if (index >= kOffers.size())
        return;
    const int left = (userDataService.*kOffers[index].getLeft)();
    if (left <= 0)
        return;

    // The count was read before paying and is written after it: 2 left becomes 1. Whoever handles
    // the payment must not change the count as well, or that change could be overwritten.
    Pay(type, sender);
    (userDataService.*kOffers[index].setLeft)(left - 1);
}

void DailyOffers::Take(DailyShopType type)
{
    if (m_userDataService.GetVIP())
        return Grant(type, m_userDataService, this);

    const Offer& offer = kOffers.at(static_cast<std::size_t>(type));
    MessageHub::Publish(ShowRewardAD{{this}, offer.video, 0, 0, offer.placement});
}

void DailyOffers::CheckState()
{
    for (std::size_t i = 0; i < kOffers.size(); ++i) {
        const int left = (m_userDataService.*kOffers[i].getLeft)();
        const Card& card = m_cards[i];
        card.button.SetEnabled(left > 0);
        card.timeText.SetText(left > 0 ? CounterText(left, kOffers[i].allowance)
                                       : FormatCountdown(SecondsToMidnight(GetClock())));
    }
}

std::string DailyOffers::CounterText(int left, int allowance) const
{
    // With 2 left of 3, the part after the label reads "2/3".
    return Format("{0}:{1:D}/{2:D}", Localize("tips.xiangoucishu"), left, allowance);
}

} // namespace fc
