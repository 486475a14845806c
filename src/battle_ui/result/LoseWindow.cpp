/*
 * Adds a shop button to the shared result buttons; its request leads to GoHome too.
 */
#include "battle_ui/result/LoseWindow.h"

namespace fc {

LoseWindow::LoseWindow(Node& node) : ResultWindow(node)
{
    BindButtons(m_viewModel);
    OnUse("GoShopping", [this] { m_viewModel.OnGoShopping(); });
    Keep(m_viewModel.GoShoppingRequest.Observe([this] { GoHome(); }));
}

} // namespace fc
