/*
 * Draws the chosen soldier into a texture that is registered as a sprite. The constructor builds a
 * stand for each type below the camera; `Show` activates the matching one and starts its entrance,
 * and `Hide` switches off the camera's node. The camera's revision goes up on `Show` and on each
 * update in which a running model moves.
 */
#include "battle/preview/ShowUIHero.h"

#include "battle/preview/SoldierPicture.h"
#include "battle/preview/UIHeroAnim.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Camera.h"

#include <algorithm>

namespace fc {
namespace {

constexpr int kPreviewLayer = 1;
constexpr int kPreviewPixels = 640;

} // namespace

ShowUIHero::ShowUIHero(Node& node)
    : Component(node), SceneSingleton(this), uiHeroCamera(node.AddChild("uiHeroCamera")),
      m_camera(uiHeroCamera.Add<Camera>())
{
    // The stands are added below a node that is already inactive, and nothing is on show until the
    // first `Show`.
    Hide();

    // `Show` and `Update` increment this through `*`, so it must hold a value first.
    m_camera.revision = 0;
    m_camera.layer = kPreviewLayer;
    m_camera.background = Color(0.0f);
    m_camera.fieldOfView = kPictureFieldOfView;
    // Puts the stands halfway into the depth range.
    m_camera.farPlane = 2.0f * kPictureDistance;
    m_camera.targetTexture = std::make_shared<RenderTexture>(RenderTexture{kPreviewPixels, kPreviewPixels});
    GetEngine().sprites.Add("preview/hero", m_camera.targetTexture);

    for (const SoldierType type : kSoldierTypes) {
        Node& stand = uiHeroCamera.AddChild(std::string(NameOf(type)));
        stand.position = kForward * kPictureDistance;
        m_uiHeroList.emplace_back(&stand.Add<UIHeroAnim>(type))->layer = kPreviewLayer;
    }
}

void ShowUIHero::Show(SoldierType type, int level, float delayPos)
{
    m_shown = SoldierData{type, level};
    uiHeroCamera.SetActive(true);
    ++*m_camera.revision;
    for (UIHeroAnim* hero : m_uiHeroList) {
        hero->GetNode().SetActive(hero->soldierType == type);
        if (hero->soldierType == type)
            hero->Show(level, delayPos);
    }
}

void ShowUIHero::Hide()
{
    m_shown.reset();
    uiHeroCamera.SetActive(false);
}

// A smooth picture is dear on software GL, and the model soon stands still. This runs before the models move.
void ShowUIHero::Update(float)
{
    // Asked before the models update, so the step that ends a victory still counts as movement and
    // its last pose gets a new revision.
    const auto moves = [](const UIHeroAnim* hero) { return hero->IsRunning() && hero->IsMoving(); };
    if (std::ranges::any_of(m_uiHeroList, moves))
        ++*m_camera.revision;
}

} // namespace fc
