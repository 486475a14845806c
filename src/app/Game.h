#pragma once

#include "app/GameOptions.h"
#include "core/types/GameState.h"

namespace fc {

/// An engine that knows the game's scenes. The first of them starts with the first frame.
class Game {
public:
    /// An unknown scene is an error that lists the known ones. So is a setting that the game cannot run with.
    explicit Game(GameOptions options);

    Engine& GetEngine() { return m_engine; }

    /// `None` until the start screen, and in scenes without the main window.
    GameState State() const;

private:
    GameOptions m_options;
    Engine m_engine;
};

} // namespace fc
