#include "battle/BattleScene.h"

#include "battle/camera/CameraSystem.h"
#include "battle/drawing/SoldierRenderManager.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/preview/ShowUIHero.h"
#include "engine/input/TouchFingerDown.h"
#include "engine/input/TouchSelector.h"

namespace fc {

void BuildBattleScene(Node& parent)
{
    auto& zone = parent.AddChild("BattleZone").Add<BattleZoneProp>();
    parent.AddChild("Cameras").Add<CameraSystem>();
    parent.AddChild("Soldiers").Add<SoldierRenderManager>();
    parent.AddChild("HeroPreview").Add<ShowUIHero>();

    auto& selector = parent.AddChild("TouchSelector").Add<TouchSelector>();
    selector.Keep(zone.gridFingerDown.pressed.Connect(
        [&selector](TouchFinger& finger) { selector.SelectInWorld(finger); }));
}

} // namespace fc
