/*
 * Shows how many cards the barracks holds against its limit, such as 30/30, and on confirmation
 * closes itself and asks by message for the unlock window. ShowData reads the numbers once, so
 * call it each time the window opens.
 */
#include "battle_ui/barracks/BattlePocketMenuLackOfSpaceWindowView.h"

#include "core/messages/ViewMessages.h"
#include "core/services/IUserDataService.h"

namespace fc {

BattlePocketMenuLackOfSpaceWindowView::BattlePocketMenuLackOfSpaceWindowView(Node& node) : Window(node)
{
    Handle("OnConfirm", [this] { OnConfirm(); });
    Handle("OnClose", [this] { Dismiss(); });
}

void BattlePocketMenuLackOfSpaceWindowView::ShowData()
{
    const IUserDataService& userDataService = Service<IUserDataService>();
    Find<Text>("value").SetText(
        Format("{0}/{1}", userDataService.GetSoldierCardNum(), userDataService.GetBarracksUpperLimit()));
}

void BattlePocketMenuLackOfSpaceWindowView::OnConfirm()
{
    Dismiss();
    MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::BattlePocketMenuUnlockWindow});
}

} // namespace fc
