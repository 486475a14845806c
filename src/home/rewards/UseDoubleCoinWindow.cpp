/*
 * Publishes `UseDoubleCoinMessage` with the box's position, from which `DoubleCoin` starts its
 * flight; no card is spent here.
 */
#include "home/rewards/UseDoubleCoinWindow.h"

#include "core/messages/RewardMessages.h"

namespace fc {

UseDoubleCoinWindow::UseDoubleCoinWindow(Node& node) : Window(node)
{
    Handle("OnUse", [this] { OnUseCard(); });
    Handle("OnClose", [this] { Dismiss(); });
}

void UseDoubleCoinWindow::OnUseCard()
{
    MessageHub::Publish(UseDoubleCoinMessage{{this}, m_box.WorldPosition()});
    Dismiss();
}

} // namespace fc
