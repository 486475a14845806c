#pragma once

#include "app/GameOptions.h"

namespace fc {

/// The scene that the whole game is played in. `options` must outlive it.
void BuildMainScene(Node& root, const GameOptions& options);

/// Reads what the main scene will need, a little each frame, while the splash is showing.
Routine PreloadMainScene(Engine& engine);

} // namespace fc
