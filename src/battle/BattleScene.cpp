/*
 * Builds the battle's part of the scene as child nodes of `parent`, one for each system. The field
 * comes first because the grid look and the touch selector are wired to it, and the effect pool is
 * made before the renderer that takes it.
 */
#include "battle/BattleScene.h"

#include "battle/camera/CameraSystem.h"
#include "battle/drawing/SoldierRenderManager.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/preview/ShowUIHero.h"
#include "battle/scenery/GridLook.h"
#include "battle/scenery/Landscape.h"
#include "battle/vfx/VFXObjectPool.h"
#include "battle/vfx/looks/EffectRenderer.h"
#include "engine/input/TouchFingerDown.h"
#include "engine/input/TouchSelector.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace fc {

void BuildBattleScene(Node& parent)
{
    auto& zone = parent.AddChild("BattleZone").Add<BattleZoneProp>();
    parent.AddChild("Cameras").Add<CameraSystem>();
    parent.AddChild("Soldiers").Add<SoldierRenderManager>();
    parent.AddChild("HeroPreview").Add<ShowUIHero>();

    AddGridLook(zone);
    parent.GetScene().mainCamera->background = parent.AddChild("Landscape").Add<Landscape>().Sky();
    Node& effects = parent.AddChild("Effects");
    effects.Add<EffectRenderer>(effects.Add<VFXObjectPool>());

    auto& selector = parent.AddChild("TouchSelector").Add<TouchSelector>();
    // The selector keeps this connection itself, because the handler refers to it and must not
    // outlive it.
    selector.Keep(zone.gridFingerDown.pressed.Connect(
        [&selector](TouchFinger& finger) { selector.SelectInWorld(finger); }));
}

} // namespace fc
