#pragma once

#include "app/main/MainScenery.h"
#include "app/main/MainWindowPart.h"
#include "core/messages/GameStateMessages.h"
#include "core/save/OwedTicket.h"

namespace fc {

/// Takes the game from state to state: shows and hides the resident views, moves the camera, changes the
/// music, and has the battle set up and started. Any move that is asked for is made.
class GameStateMachine : public MainWindowPart {
public:
    GameStateMachine(Node& node, const ResidentViews& views, const MainScenery& scenery);

    /// The old state, until the new one has been entered.
    GameState State() const { return m_gameState; }

    /// Asking for the present state does nothing.
    void GotoState(const GotoGameStateMessage& message);

    /// Emitted two seconds after a deployment was entered.
    Signal<> delayedUpgrade;

private:
    void OnGotoGameState(const GotoGameStateMessage& message) { GotoState(message); }
    void LeaveState(GameState next);
    void LeaveDeployment(GameState next);
    void LeaveBarracks(GameState next);
    void LeaveWheel();
    void LeaveFight(GameState next);

    void EnterState(const GotoGameStateMessage& message);
    void EnterStartup();
    void EnterDeployment(const GotoGameStateMessage& message);
    void EnterWheel(const GotoGameStateMessage& message);

    Routine DoStartBattle(GameState state);
    void OpenFight(GameState state);
    void StartFight(GameState state);
    void DoGhostHelp();
    Routine DoBattleOverDelay(GotoGameStateMessage result, float delay);
    OwedTicket OwePrize(const GotoGameStateMessage& result) const;
    void OpenResult(const GotoGameStateMessage& result, const OwedTicket& prize) const;

    BattleZoneProp& m_zone;
    CameraSystem& m_cameras;
    BGMPlayer& m_music;
    GameState m_gameState = GameState::None;

    /// Owns the routines of the present state, which end when it is left.
    Scope m_stateScope{GetScheduler()};
};

} // namespace fc
