#include "app/splash/Preloader.h"

#include "battle/BattleScene.h"
#include "battle/drawing/Rehearsal.h"
#include "engine/Engine.h"

namespace fc {
namespace {

/// Long enough for every effect to have put out a particle.
constexpr float kRehearsalSeconds = 0.2f;
constexpr std::string_view kSpriteFolder = "UIsprite";

std::string WithoutExtension(const std::string& file)
{
    return file.substr(0, file.rfind('.'));
}

} // namespace

void Preloader::ProvideBattleScene(Node& root)
{
    const Ref<Node> built = instance ? instance->m_battleScene : nullptr;
    if (built) {
        built->SetParent(root);
        built->SetActive(true);
    }
    if (instance)
        instance->GetNode().Destroy();
    if (!built)
        BuildBattleScene(root);
}

// The long steps come first, while nothing on the screen moves.
Routine Preloader::Load()
{
    co_await NextFrame();
    Node& battleScene = GetNode().AddChild("Battle");
    BuildBattleScene(battleScene);
    m_battleScene = battleScene;

    Node& rehearsal = GetNode().AddChild("Rehearsal");
    rehearsal.Add<Rehearsal>();
    co_await Seconds(kRehearsalSeconds);
    rehearsal.Destroy();
    battleScene.SetActive(false);

    // Once a sprite has been named, the window gets its picture ready.
    Engine& engine = GetEngine();
    for (const std::string& file : engine.assets.List(kSpriteFolder, ".svg"))
        engine.sprites.Get(WithoutExtension(file).substr(kSpriteFolder.size() + 1));

    const std::vector<std::string> sounds = engine.assets.List("audio", ".wav");
    for (const std::filesystem::path file : sounds) {
        co_await NextFrame();
        engine.audio.Clip(file.stem().string());
    }

    const std::vector<std::string> templates = engine.assets.List("UI", ".xml");
    for (const std::string& file : templates) {
        if (file.starts_with("UI/Kit/"))
            continue;
        co_await NextFrame();
        engine.views.Preload(WithoutExtension(file));
    }
}

} // namespace fc
