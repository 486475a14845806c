#include "battle/preview/ShowUIHero.h"

#include "battle/preview/SoldierPicture.h"
#include "battle/preview/UIHeroAnim.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Camera.h"

namespace fc {
namespace {

constexpr int kPreviewLayer = 1;
constexpr int kPreviewPixels = 640;

} // namespace

ShowUIHero::ShowUIHero(Node& node)
    : Component(node), SceneSingleton(this), uiHeroCamera(node.AddChild("uiHeroCamera"))
{
    Hide();

    auto& camera = uiHeroCamera.Add<Camera>();
    camera.layer = kPreviewLayer;
    camera.background = Color(0.0f);
    camera.fieldOfView = kPictureFieldOfView;
    camera.farPlane = 2.0f * kPictureDistance;
    camera.targetTexture = std::make_shared<RenderTexture>(RenderTexture{kPreviewPixels, kPreviewPixels});
    GetEngine().sprites.Add("preview/hero", camera.targetTexture);

    for (const SoldierType type : kSoldierTypes) {
        Node& stand = uiHeroCamera.AddChild(std::string(NameOf(type)));
        stand.position = kForward * kPictureDistance;
        m_uiHeroList.emplace_back(&stand.Add<UIHeroAnim>(type))->layer = kPreviewLayer;
    }
}

void ShowUIHero::Show(SoldierType type, int level, float delayPos)
{
    uiHeroCamera.SetActive(true);
    for (UIHeroAnim* hero : m_uiHeroList) {
        hero->GetNode().SetActive(hero->soldierType == type);
        if (hero->soldierType == type)
            hero->Show(level, delayPos);
    }
}

} // namespace fc
