#pragma once

#include "app/GameOptions.h"

namespace fc {

/// The scene that the whole game is played in. `options` must outlive it.
void BuildMainScene(Node& root, const GameOptions& options);

} // namespace fc
