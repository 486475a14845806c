#include "engine/Engine.h"

namespace fc {

Engine::Engine(const EngineOptions& options) : dataDir(options.dataDir), random(options.seed) {}

Engine::~Engine()
{
    executor.CancelAll();
    scene.Clear();
    services.Clear();
}

void Engine::Step(double realSeconds)
{
    clock.Advance(realSeconds);
    scene.BeginFrame();
    input.Dispatch();
    scene.Update(clock.DeltaTime());
    scheduler.Step();
    scene.LateUpdate();
    scene.EndFrame();
}

} // namespace fc
