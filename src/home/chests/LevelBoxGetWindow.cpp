/*
 * Passes a gold chest from this window to the counter on the start screen, through a message that
 * carries the place the box flies from.
 */
#include "home/chests/LevelBoxGetWindow.h"

#include "core/messages/RewardMessages.h"

namespace fc {

LevelBoxGetWindow::LevelBoxGetWindow(Node& node) : Window(node)
{
    Handle("OnClose", [this] { OnClose(); });
}

void LevelBoxGetWindow::OnClose()
{
    // The counter owes the chest anew when it gets the message, so the goods taken here are
    // dropped; granting them too would count the chest twice.
    std::ignore = m_chest.Take();
    MessageHub::Publish(AddLevelBoxGoldMessage{{this}, m_goldBox.WorldPosition()});
    Dismiss();
}

} // namespace fc
