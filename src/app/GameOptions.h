#pragma once

#include "app/SceneNames.h"
#include "engine/Engine.h"
#include "engine/storage/Keyring.h"

namespace fc {

/// How the game is started. The defaults touch nothing of the user's: no sound device and no keyring.
struct GameOptions {
    EngineOptions engine;
    std::string scene = kMainScene;
    bool debug = false;

    /// Unix seconds at which a calendar of the game's own starts, in place of the device's. Time is then
    /// virtual, and a frame waits for the online answers that are due.
    std::optional<std::int64_t> now;
    std::shared_ptr<IKeyring> keyring;
};

/// Where the save lives unless the command line says otherwise.
std::filesystem::path DefaultDataDir();

/// Reads "540x960".
IVec2 ParseWindowSize(const std::string& text);

} // namespace fc
