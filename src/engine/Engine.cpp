#include "engine/Engine.h"

#include "engine/ui/Canvas.h"

namespace fc {

Engine::Engine(const EngineOptions& options)
    : dataDir(options.dataDir), random(options.seed), localization(assets, options.deviceLanguage),
      audio(assets, clock, options.openSoundDevice), canvas(scene.Persistent().AddChild<Canvas>("canvas"))
{
    // The first observer, so that a text laid out by a later one already gets the right faces.
    m_fontsFollowLanguage = localization.language.Observe([this](Language now) { fonts.SetLanguage(now); });
    fonts.SetLanguage(localization.language);
}

Engine::~Engine()
{
    executor.CancelAll();
    scene.Clear();
    services.Clear();
}

void Engine::Step(double realSeconds)
{
    clock.Advance(realSeconds);
    files.Collect();
    scene.BeginFrame();
    http.Poll();
    audio.Update();
    input.Dispatch();
    scene.Update(clock.DeltaTime());
    scheduler.Step();
    scene.LateUpdate();
    canvas.Update();
    stepEnding.Emit();
    scene.EndFrame();
}

} // namespace fc
