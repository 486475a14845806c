/*
 * Keeps the card counter, the remaining battles and the battle's double-coin flag in step with the
 * saved data, by polling them in `Update`. Granted cards arrive as `AddCoinCardMessage`, are owed
 * first and paid once their flight lands. Using a card goes through the `UseDoubleCoin` window,
 * which answers with `UseDoubleCoinMessage`.
 */
#include "home/rewards/DoubleCoin.h"

#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/tips/GetSoldierTips.h"

namespace fc {
namespace {

constexpr float kUseFlySeconds = 0.5f;

} // namespace

DoubleCoin::DoubleCoin(Node& node) : WidgetComponent(node)
{
    Handle("OnOpen", [this] { OnOpen(); });
    Subscribe<AddCoinCardMessage>(
        [this](const auto& message) { Run(OnCoinCardAnimation(message.startPos, message.count)); });
    Subscribe<UseDoubleCoinMessage>(
        [this](const auto& message) { OnUseDoubleCoinMessage(message.startPos); });
}

void DoubleCoin::Update(float /*deltaTime*/)
{
    m_countText.SetNumber(m_userDataService.GetDoubleCoinCount());

    const int remain = m_userDataService.GetDoubleCoinRemain();
    m_validTimeRoot.SetActive(remain > 0);
    if (remain > 0)
        m_validTimeText.SetText(Format("{0:D}/{1:D}", remain, m_validLevel));

    // This stands still away from the start screen, so a card's last battle is doubled up to its result.
    m_levelService.GetLevelData().doubleCoin = remain > 0;
}

void DoubleCoin::OnOpen() const
{
    if (m_userDataService.GetDoubleCoinCount() > 0)
        MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::UseDoubleCoin});
}

void DoubleCoin::OnUseDoubleCoinMessage(Vec3 start)
{
    // Checked again here, since the count was last looked at when the window was opened.
    const int count = m_userDataService.GetDoubleCoinCount();
    if (count <= 0)
        return;

    m_userDataService.SetDoubleCoinCount(count - 1);
    // Sets the remainder and does not add to it: with cards of 5 battles and 2 left, the player
    // then has 5, not 7.
    m_userDataService.SetDoubleCoinRemain(m_validLevel);
    Run(m_flight.Fly({.start = start, .flyTime = kUseFlySeconds}));
}

Routine DoubleCoin::OnCoinCardAnimation(Vec3 start, int count)
{
    // Owed before the first wait, so that the cards are on record while they are still in the air.
    const OwedTicket owed = m_userDataService.Owe({.doubleCoinCards = count});
    // A single card has nothing to scatter from, so it flies straight.
    const Vec2 radius = count == 1 ? Vec2(0) : Authored<Vec2>("explosionRadius");
    const RewardFlight::Launch launch{count, start, radius, Authored<float>("moveTime")};
    co_await m_userDataService.Saved();
    co_await m_flight.Fly(launch);

    owed.Pay();
    GetSoldierTips::instance->NewTips(kWhite, Format("{0} +{1:D}", Localize("box.doubleCoin"), count));
}

} // namespace fc
