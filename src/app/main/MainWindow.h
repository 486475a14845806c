#pragma once

#include "app/main/MainViewModel.h"
#include "app/main/ResidentViews.h"
#include "core/types/GameState.h"
#include "engine/mvvm/Window.h"

namespace fc {

class GameStateMachine;
struct MainScenery;

/// Hosts every screen. No screen calls it: they publish messages, which its parts answer.
class MainWindow : public Window, public SceneSingleton<MainWindow> {
public:
    MainWindow(Node& node, const MainScenery& scenery);

    GameState GetGameState() const;

    /// Gives the deployment a button that toggles this panel.
    void SetDebugView(Node& debugView);

private:
    Routine DelayShow();

    ResidentViews m_views{Root()};
    MainViewModel m_viewModel;
    GameStateMachine& m_states;
};

} // namespace fc
