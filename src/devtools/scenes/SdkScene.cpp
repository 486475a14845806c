/*
 * Sets up the SDK test screen: a sound manager on the root, then the Ctest view on its own canvas
 * layer.
 */
#include "devtools/scenes/SdkScene.h"

#include "core/sound/SFXManager.h"
#include "devtools/scenes/Ctest.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace fc {

void BuildSdkScene(Node& root)
{
    Engine& engine = root.GetEngine();
    root.Add<SFXManager>();
    engine.views.Load<Ctest>("UI/Dev/Sdk", engine.canvas.AddLayer("Canvas"));
}

} // namespace fc
