/*
 * Builds the scene from the sounds and the battle up through the interface layers, with the
 * Launcher last. That order is required: the Launcher's constructor throws unless the battle zone,
 * the cameras, the music player and the GlobalWindowManager already exist.
 */
#include "app/MainScene.h"

#include "app/Launcher.h"
#include "app/splash/Preloader.h"
#include "battle_ui/deployment/MessageErrorFull.h"
#include "battle_ui/fight/KillUI.h"
#include "core/shell/AppSettings.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SFXManager.h"
#include "core/tips/GetSoldierTips.h"
#include "core/widgets/UIRefInstance.h"
#include "engine/mvvm/WindowManager.h"
#include "engine/ui/Canvas.h"

namespace fc {

void BuildMainScene(Node& root, const GameOptions& options)
{
    Engine& engine = root.GetEngine();
    root.Add<AppSettings>();
    root.Add<SFXManager>();
    root.Add<BGMPlayer>();
    Preloader::ProvideBattleScene(root);

    // From the bottom up.
    engine.views.Load<KillUI>("UI/Board/KillUI", engine.canvas.AddLayer("field"));
    // StartServices creates the main window's container through this manager.
    engine.canvas.AddLayer("windows").Add<GlobalWindowManager>();
    engine.canvas.AddLayer("rewards").Add<UIRefInstance>();
    // Over the sheets that a phone lays over the game, too.
    Widget& tips = engine.canvas.AddNoticeLayer("tips");
    engine.views.Load<GetSoldierTips>("UI/Shared/FloatingTips", tips);
    engine.views.Load<MessageErrorFull>("UI/Board/MessageErrorFull", tips);

    // Holds on to parts found in its constructor, so nothing it needs may be added after it.
    root.Add<Launcher>(options);
}

} // namespace fc
