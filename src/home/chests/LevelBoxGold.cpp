/*
 * Polls the save each frame to show the number of gold chests and the wait for the next, and flies
 * newly won ones in. A tap asks for the opening view, but only while there is a chest to open.
 */
#include "home/chests/LevelBoxGold.h"

#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "engine/ui/Motion.h"
#include "home/chests/GoldChestWait.h"

namespace fc {

LevelBoxGold::LevelBoxGold(Node& node) : WidgetComponent(node), m_rattle(*Find("chest").Get<Motion>())
{
    Handle("OnShowOpenLevelBox", [this] { OnShowOpenLevelBox(); });
    Subscribe<AddLevelBoxGoldMessage>(
        [this](const auto& message) { Run(DoFlyEffect(message.startPos, 0.75f)); });
}

void LevelBoxGold::Update(float)
{
    const int count = m_userDataService.GetLevelBoxGoldCount();
    m_boxCountText.SetNumber(count);
    m_chest.greyed = count == 0;

    const GoldChestWait wait(m_userDataService, GetClock());
    // With no chests both the timer and the ready sign are hidden, whatever the wait; otherwise
    // exactly one of them shows.
    m_openTimeRoot.SetActive(count > 0 && !wait.IsOver());
    m_openTimeText.SetText(wait.Countdown());
    m_ready.SetActive(count > 0 && wait.IsOver());
    m_rattle.SetEnabled(m_ready.IsActive());
}

Routine LevelBoxGold::DoFlyEffect(Vec3 start, float flyTime)
{
    // The chest is owed before the first wait and paid after the flight, so the claim spans the
    // whole animation.
    const OwedTicket chest = m_userDataService.Owe(Goods{.goldChests = 1});
    co_await Seconds(0.5f);
    co_await m_userDataService.Saved();
    co_await m_flight.Fly(start, flyTime);
    chest.Pay();
}

void LevelBoxGold::OnShowOpenLevelBox() const
{
    if (m_userDataService.GetLevelBoxGoldCount() > 0)
        MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::OpenLevelBoxGoldView});
}

} // namespace fc
