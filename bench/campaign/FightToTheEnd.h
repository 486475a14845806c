#pragma once

#include "drive/Player.h"

namespace fc {

/// Runs frames until the fight's result, starting each later stage of a trial from the wheel between stages
/// as it comes, without a spin.
inline void FightToTheEnd(Player& player)
{
    while (true) {
        player.Until(
            [&] {
                const std::string state = player.Get("state");
                return state == "BattleOver" || state == "TurnTrialSpin";
            },
            "the end of the fight");
        if (player.Get("state") == "BattleOver")
            return;
        player.Tap("StartWar");
        player.Until("TurnTrial");
    }
}

} // namespace fc
