#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace fc {

/// Loads what the main scene will need, a little each frame, while the splashes are showing. It lives on a
/// persistent node of its own.
///
/// Meshes, shaders and the like are made when they are first drawn, so it also builds the battlefield and
/// shows it for a moment behind the splash.
class Preloader : public Component, public SceneSingleton<Preloader> {
public:
    explicit Preloader(Node& node) : Component(node), SceneSingleton(this) {}

    /// Ends the loading, however far it has come, and gives `root` the battlefield: the one that was built
    /// meanwhile, or else a new one.
    static void ProvideBattleScene(Node& root);

private:
    void Start() override { Run(Load()); }

    Routine Load();

    /// Null until it is complete.
    Ref<Node> m_battleScene;
};

} // namespace fc
