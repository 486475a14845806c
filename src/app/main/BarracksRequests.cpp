/*
 * Passes barracks messages on to the menu, the merge panel and the services. Automatic merging has
 * two triggers, a message that carries a payment and the state machine's delayed signal. Both go
 * through OnAutoMergePanelAdvertising, which waits for a payment that has not landed and then
 * checks that the paid period is still running.
 */
#include "app/main/BarracksRequests.h"

#include "app/main/GameStateMachine.h"
#include "battle_ui/barracks/AutoMergePanelView.h"
#include "battle_ui/barracks/BattlePocketMenuView.h"
#include "core/analytics/ThirdPartSDK.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/PlatformMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/BarracksCapacity.h"

namespace fc {

BarracksRequests::BarracksRequests(Node& node, const ResidentViews& views, GameStateMachine& states)
    : MainWindowPart(node, views), m_states(states)
{
    Subscribe<EnterBattlePocketMenu>([this](const auto& message) { OnEnterBattlePocketMenu(message); });
    Subscribe<BattlePocketMenuViewClickType>(
        [this](const auto& message) { OnBattlePocketMenuViewClick(message); });
    Subscribe<BattlePocketMenuListItem>([this](const auto& message) { OnBattlePocketMenuListItem(message); });
    Subscribe<BarracksUnlockMessage>([this](const auto&) { OnBarracksUnlock(); });
    Subscribe<AutoMergPaneAdMessage>([this](const auto&) { OnAutoMergePanelAdvertisingBtn(); });
    Subscribe<AutoMergePanelAdvertising>(
        [this](const auto& message) { OnAutoMergePanelAdvertising(message.paid); });
    // The state machine emits this two seconds after a deployment opens. No payment belongs to it,
    // so an empty Landing is passed.
    Keep(states.delayedUpgrade.Connect([this] { OnAutoMergePanelAdvertising({}); }));
}

void BarracksRequests::OnEnterBattlePocketMenu(const EnterBattlePocketMenu& message) const
{
    MessageHub::Publish(GotoGameStateMessage{{this}, GameState::BattlePocketMenuView});
    m_views.battlepocketMenuView.Show(true, message.type, message.inTheTopGameState, false);
}

void BarracksRequests::OnBattlePocketMenuViewClick(const BattlePocketMenuViewClickType& message) const
{
    BattlePocketMenuView& menu = m_views.battlepocketMenuView;
    const SoldierDataPtr& card = message.currData;

    using enum BattlePocketMenuClickType;
    switch (message.type) {
    case Click:
        // A tap on a place without a card has nothing to show, and opens no dialog.
        if (card)
            MessageHub::Publish(ShowShuXingDialogMessage{{this}, card->type, card->level});
        return Log::Debug("barracks card tapped");
    case Drag:
        // Drag turns the list operation off and Loosen turns it on again, so the two must come in
        // pairs.
        menu.OpenListOperation(false);
        menu.MoveItem(message.sender, card);
        return Log::Debug("barracks card lifted");
    case Loosen: Log::Debug("barracks card let go"); return menu.OpenListOperation(true);
    case RefreshList: return menu.RefreshKnapsack();
    case Recycle:
        // Recycling is dropped in any other state, as when the request arrives after the menu was
        // left.
        if (m_states.State() == GameState::BattlePocketMenuView)
            menu.Recycle(message.sender);
        return;
    case Upgrade: return menu.Upgrade();
    case UpdateLabel: return menu.UpdateLabel(true);
    case CloseLabel: return menu.UpdateLabel(false);
    }
}

void BarracksRequests::OnBattlePocketMenuListItem(const BattlePocketMenuListItem& message) const
{
    auto* cell = message.sender.As<BattlePocketMenuItem>();
    // A sender that is no menu item, or an index without a card, leaves the cell as it was.
    if (const SoldierDataPtr card = cell ? m_views.battlepocketMenuView.GetData(message.index) : nullptr)
        cell->ShowData(card);
}

void BarracksRequests::OnBarracksUnlock() const
{
    EnlargeBarracks(m_userDataService, m_thirdPartSDKService);
    m_thirdPartSDKService.BuriedPointEvent(ThirdPartSDK::rewardedVideoUnlockBarracksEvent);
}

// Closes the panel and sets the new end time, but merges nothing; the merge comes with
// AutoMergePanelAdvertising.
void BarracksRequests::OnAutoMergePanelAdvertisingBtn() const
{
    m_views.autoMergePanelView.OnClose();
    m_views.autoMergePanelView.GetViewModel().ChangeEndTime();
    m_thirdPartSDKService.BuriedPointEvent(ThirdPartSDK::rewardedVideoAutoMergedEvent);
}

void BarracksRequests::OnAutoMergePanelAdvertising(const Landing& paid)
{
    if (!paid.HasLanded())
        return Run(MergeWhenLanded(paid));
    // Checked after the wait as well, since MergeWhenLanded comes back through here. At the end
    // time itself nothing merges any more.
    if (m_userDataService.GetCurrTimestamp() < m_userDataService.GetAutoMergeEndTime())
        m_levelService.AutoMergedAll();
}

// Takes the Landing by value, because the coroutine goes on after the message that carried it may
// be gone.
Routine BarracksRequests::MergeWhenLanded(Landing paid)
{
    co_await paid.Wait();
    OnAutoMergePanelAdvertising(paid);
}

} // namespace fc
