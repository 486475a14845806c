#pragma once

namespace fc {

class Player;

/// What no sequence of touches may break. Each throws an `Error` that says what is wrong.

/// At any moment: every soldier record is in one place, and a board that is shown is the saved one.
void CheckArmy(Player& player);

/// On the start screen, once nothing flies any more: the clock runs, the hand is empty, nothing is still
/// owed, and the file gives back the live record.
void CheckAtRest(Player& player);

} // namespace fc
