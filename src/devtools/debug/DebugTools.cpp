#include "devtools/debug/DebugTools.h"

#include "devtools/debug/DebugView.h"
#include "devtools/debug/GameTool.h"
#include "devtools/debug/HideUI.h"
#include "devtools/debug/SaveRT.h"
#include "devtools/debug/ShowFPS.h"
#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

namespace fc {
namespace {

/// The tools that are wanted during a fight, when the debug panel is out of reach.
class EdgeButtons : public WidgetComponent {
public:
    EdgeButtons(Node& node, GameTool& gameTool, Widget& interface, Widget& notices) : WidgetComponent(node)
    {
        HideUI& hideUI = node.Add<HideUI>();
        hideUI.rootCanvas = interface;
        hideUI.notices = notices;
        Handle("OnHide", [&hideUI] { hideUI.OnHide(); });
        Handle("KillEnemy", [&gameTool] { gameTool.KillEnemy(); });
    }
};

} // namespace

Node& BuildDebugTools(Node& root)
{
    Engine& engine = root.GetEngine();
    engine.scene.mainCamera->GetNode().Add<SaveRT>();
    GameTool& gameTool = root.Add<GameTool>();
    Widget& layer = engine.canvas.AddLayer("debug");

    // On the overlay, these two stay in sight while all the layers are hidden.
    engine.views.Load<EdgeButtons>("UI/Dev/EdgeButtons", engine.canvas.Overlay(), gameTool,
                                   *layer.ParentWidget(), engine.canvas.Notices());
    engine.views.Load<ShowFPS>("UI/Dev/ShowFPS", engine.canvas.Overlay());
    return engine.views.Load<DebugView>("UI/Dev/DebugView", layer, gameTool).GetNode();
}

} // namespace fc
