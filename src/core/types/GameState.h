#pragma once

namespace fc {

/// The states of the main window.
enum class GameState {
    None,
    Startup,  ///< start screen over the demonstration battle
    Battle,   ///< campaign deployment
    PVESpin,  ///< wheel before a campaign fight
    PVPSpin,  ///< wheel before a fight against another player
    BossSpin, ///< set-up before a boss fight
    PVEBattle,
    PVPBattle,
    BossBattle,
    BattleOver,
    BattlePocketMenuView, ///< barracks menu over a deployment
    TrialBattle,          ///< trial deployment
    Trial,                ///< first wave of a trial
    TrialSpin,            ///< wheel before a trial
    TurnTrialSpin,        ///< wheel between two waves
    TurnTrial,            ///< a later wave
};

} // namespace fc
