#pragma once

#include <span>
#include <string_view>

namespace fc {

class LiveGame;

/// One window or screen, as script lines for a `LiveGame` that stands at the start screen.
struct TourStop {
    std::string_view name;
    std::string_view approach;
    std::string_view open;
};

/// Every window and screen of the game.
std::span<const TourStop> Tour();

/// Sits out the splashes, and gives the player the level, purse and army that open every door.
void BeginTour(LiveGame& game);

/// Fills the board with groups of every kind and skin: the largest army that a player can field.
void FieldFullBoard(LiveGame& game);

} // namespace fc
