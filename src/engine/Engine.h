#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/input/TouchInput.h"
#include "engine/mvvm/ServiceContainer.h"
#include "engine/mvvm/ViewLocator.h"
#include "engine/net/HttpClient.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Localization.h"
#include "engine/time/Clock.h"
#include "engine/time/Scope.h"

#include <filesystem>

namespace fc {

class Canvas;

struct EngineOptions {
    /// Where the save and the player's own settings live.
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    Language deviceLanguage = DeviceLanguage();
    /// Without a sound device everything is played just the same, unheard.
    bool openSoundDevice = false;
};

/// One running game, without a window: a host queues input, calls `Step`, and may draw the scene.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Runs one frame: input, components, routines and tweens, late updates, layout.
    void Step(double realSeconds);
    const std::filesystem::path dataDir;
    /// Writes the save without holding up a frame. It outlives everything that writes through it.
    FileWriter files;
    Assets assets;
    Settings settings{assets.Path("settings.json"), dataDir / "settings.json"};
    /// Small values that are no part of the save. Whoever changes one calls `Save`.
    Preferences preferences{dataDir, "Preferences"};
    Clock clock;
    Random random;
    Screen screen;
    Localization localization;
    FontLibrary fonts;
    SpriteLibrary sprites{assets};
    Audio audio;
    ViewLocator views{assets};
    HttpClient http;
    TouchInput input{clock};
    Scheduler scheduler{clock};

    /// Owns the routines that must outlive the window that started them.
    Scope executor{scheduler};

    /// The application's container. Services outlive the scene, so they hold nodes by `Ref`.
    ServiceContainer services;
    Scene scene{*this, scheduler};
    Canvas& canvas;

    /// Emitted at the end of each step, when the frame's changes are made and not yet shown.
    Signal<> stepEnding;
    /// Emitted by the host when the game goes to the background or is about to quit.
    Signal<> suspending;
    /// Emitted by the host when the game is back in the foreground.
    Signal<> resuming;
    /// Asks the host to end the game after this frame.
    bool quitRequested = false;

private:
    Subscription m_fontsFollowLanguage;
};

} // namespace fc
