/*
 * Shows the income gathered since the stored last play time and pays it on request. The window
 * adds nothing up itself: each fixed update and the payment work the amounts out anew from that
 * time and the clock. Paying moves the stored time to now, which starts the next count.
 */
#include "home/offline/OfflineRewardWindow.h"

#include "core/messages/RewardMessages.h"
#include "home/offline/OfflineIncome.h"

namespace fc {
namespace {

constexpr int kVfxCount = 40;

} // namespace

OfflineRewardWindow::OfflineRewardWindow(Node& node) : Window(node)
{
    Handle("OnReward", [this] { OnReward(); });
    Handle("OnClose", [this] { Dismiss(); });
}

void OfflineRewardWindow::Init()
{
    for (Text* text : {&m_coinNumText, &m_gemNumText, &m_timeText})
        text->SetText("");
}

void OfflineRewardWindow::FixedUpdate()
{
    const Goods income = GetRewardCoin();
    m_coinNumText.SetNumber(income.coin);
    m_gemNumText.SetNumber(income.gem);
    m_timeText.SetText(GetRewardDeltaTime());

    const auto [coin, gem] = OfflineIncome::For(m_userDataService.GetVIP());
    m_coinRateText.SetText(Localize("offline.perMinute", coin.perPeriod, coin.cap));
    m_gemRateText.SetText(Localize("offline.perHour", gem.perPeriod, gem.cap));
}

void OfflineRewardWindow::OnReward()
{
    // With nothing to pay the stored time stays, so a part of a minute goes on counting. Without
    // VIP, 150 seconds pay 8 coins and no gems, and the odd 30 seconds are dropped.
    if (const Goods income = GetRewardCoin(); income.coin > 0 || income.gem > 0) {
        MessageHub::Publish(ResAddMessage{{this}, income.coin, income.gem, kVfxCount});
        m_userDataService.SetLastPlayTime(GetClock().LocalTicks());
    }
    Dismiss();
}

Ticks OfflineRewardWindow::Elapsed() const
{
    const Ticks since = m_userDataService.GetLastPlayTime();
    // A stored time of 0 or less gives no income, instead of a span counted from tick zero.
    return since > 0 ? std::max<Ticks>(GetClock().Since(since), 0) : 0;
}

Goods OfflineRewardWindow::GetRewardCoin() const
{
    const auto [coin, gem] = OfflineIncome::For(m_userDataService.GetVIP());
    const Ticks elapsed = Elapsed();
    return {.coin = coin.After(elapsed), .gem = gem.After(elapsed)};
}

std::string OfflineRewardWindow::GetRewardDeltaTime() const
{
    const Ticks elapsed = Elapsed();
    return elapsed > 0 ? FormatWithoutDays(elapsed) : "";
}

} // namespace fc
