#include "devtools/scenes/AnimationScene.h"

#include "battle/BattleScene.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/models/SoldierMesh.h"
#include "core/sound/SFXManager.h"
#include "devtools/debug/SoldierTypeOptions.h"
#include "devtools/scenes/AnimationControlDemo.h"
#include "devtools/scenes/AnimationNode.h"
#include "engine/Engine.h"
#include "engine/mvvm/View.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

namespace fc {
namespace {

class AnimationPanel : public View {
public:
    AnimationPanel(Node& node, Node& stand) : View(node), m_stand(stand)
    {
        Node& camera = node.GetScene().mainCamera->GetNode();
        camera.position = Authored<Vec3>("cameraPosition");
        camera.rotation = Authored<Vec3>("cameraRotation");
        m_demo.GetNode().rotation = Authored<Vec3>("soldierRotation");
        m_shadow.Add<MeshRenderer>(m_zone.blobShadowMesh, *m_zone.blobShadowMaterial);

        ListSoldierTypes(m_soldierType);
        ShowChosenType();
        Handle("OnSoldierType", [this] { ShowChosenType(); });
        Handle("PlayIdle", [this] { m_demo.PlayIdle(); });
        Handle("PlayRun", [this] { m_demo.PlayRun(); });
        Handle("PlayAttack", [this] { m_demo.PlayAttack(); });
        Handle("PlayDeath", [this] { m_demo.PlayDeath(); });
    }

private:
    void LateUpdate() override
    {
        m_stateText.SetText(std::string(NameOf(m_demo.GetState())));
        m_frameText.SetText(fmt::format("{:.3f}", m_demo.GetAnimFrame0()));
    }

    /// Every type is blown up to one size, so that none is too small to judge.
    void ShowChosenType()
    {
        const GPUAnimationAsset& asset = m_zone.GetSoldierAnim(ChosenSoldierType(m_soldierType));
        m_demo.animationAsset = &asset;
        const SoldierModel& model = asset.mesh.front()->Model();
        m_clips.idleAnimClipNode.clip = &model.clips[SoldierModel::Idle];
        m_clips.runAnimClipNode.clip = &model.clips[SoldierModel::Run];
        m_clips.attackAnimClipNode.clip = &model.clips[SoldierModel::Attack];
        m_stand.scale = Vec3(Authored<float>("soldierSize") / model.preview.size);
        m_shadow.scale = asset.blobShadowScale;
    }

    const BattleZoneProp& m_zone = *BattleZoneProp::instance;
    Node& m_stand;
    Node& m_shadow = m_stand.AddChild("Shadow");
    AnimationControlDemo& m_demo =
        m_stand.AddChild("Soldier").Add<AnimationControlDemo>(m_zone.GetSoldierAnim(kSoldierTypes.front()));
    /// The clips of the soldier on the stand, for a baking tool; a model has none for death.
    AnimationNode& m_clips = m_demo.GetNode().Add<AnimationNode>();

    Dropdown& m_soldierType = Find<Dropdown>("soldierType");
    Text& m_stateText = Find<Text>("stateText");
    Text& m_frameText = Find<Text>("frameText");
};

} // namespace

void BuildAnimationScene(Node& root)
{
    Engine& engine = root.GetEngine();
    root.Add<SFXManager>();
    BuildBattleScene(root);
    engine.views.Load<AnimationPanel>("UI/Dev/Animation", engine.canvas.AddLayer("animation"),
                                      root.AddChild("Stand"));
}

} // namespace fc
