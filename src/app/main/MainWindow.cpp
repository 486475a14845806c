/*
 * Builds the main window's parts around one set of resident views and has the state machine enter
 * Startup after a short delay. The state machine is added first, because two of the other parts
 * take a reference to it.
 */
#include "app/main/MainWindow.h"

#include "app/main/BarracksRequests.h"
#include "app/main/GameStateMachine.h"
#include "app/main/SaveNotices.h"
#include "app/main/ScreenRequests.h"
#include "app/main/ViewRouter.h"
#include "battle_ui/deployment/BattleView.h"

namespace fc {

MainWindow::MainWindow(Node& node, const MainScenery& scenery)
    : Window(node), SceneSingleton(this), m_states(node.Add<GameStateMachine>(m_views, scenery))
{
    node.Add<ViewRouter>(m_views, m_viewModel);
    node.Add<ScreenRequests>(m_views, m_states);
    node.Add<BarracksRequests>(m_views, m_states);
    node.Add<SaveNotices>(m_views);
    Run(DelayShow());
}

Routine MainWindow::DelayShow()
{
    // Unless another request comes first, the state reads None for this quarter second.
    co_await Seconds(0.25f);
    m_states.GotoState({{this}, GameState::Startup});
}

GameState MainWindow::GetGameState() const
{
    return m_states.State();
}

void MainWindow::SetDebugView(Node& debugView)
{
    m_views.battleView.SetDebugView(debugView);
}

} // namespace fc
