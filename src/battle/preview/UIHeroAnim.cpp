/*
 * Runs one model of the preview. `Show` picks the skin, rewinds the victory and starts a pop-in
 * tween whose last step sets `m_startPose`. `Update` then advances the clip until its end clears
 * that flag, and `Collect` draws whatever pose `m_animV` holds. The asset is fetched by the first
 * `Show`, and until then nothing is drawn.
 */
#include "battle/preview/UIHeroAnim.h"

#include "battle/field/BattleZoneProp.h"
#include "battle/models/SoldierMesh.h"
#include "core/data/SoldierProp.h"
#include "core/services/IGameDataService.h"

#include <algorithm>

namespace fc {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kPoseSpeed = 1.5f;

} // namespace

void UIHeroAnim::Init()
{
    m_animationAsset = &BattleZoneProp::instance->GetSoldierAnim(soldierType);
    m_gameDataService = &Service<IGameDataService>();
}

void UIHeroAnim::Show(int level, float delayPose)
{
    if (!m_gameDataService)
        Init();

    const SoldierProp* prop = m_gameDataService->GetSoldierProp(soldierType, level);
    // A level without data gets skin 0, and a skin beyond the meshes gets the last: 5 becomes 2
    // when there are three.
    m_skin = std::min<std::size_t>(prop ? prop->skin : 0, m_animationAsset->mesh.size() - 1);
    // Stops a victory still playing from an earlier `Show`, so the first pose holds during the new
    // pop-in.
    m_startPose = false;
    m_animFrame = 0.0f;
    SetAnimFrame(0.0f);

    GetNode().scale = Vec3(0.0f);
    Tween entrance = Tween::Sequence().Append(Tween::Scale(GetNode(), 1.0f, kPopSeconds));
    entrance.Wait(std::max(delayPose, 0.0f)).Then([this] { m_startPose = true; });
    Animate(m_entrance, entrance.With(Ease::OutBack));
}

void UIHeroAnim::SetAnimFrame(float frame)
{
    const GPUAnimationAsset& asset = *m_animationAsset;
    // `winFrame` itself is allowed, because the clip's closing pose lies there: 30 frames from 93
    // reach up to 123.
    frame = std::clamp(frame, 0.0f, static_cast<float>(asset.winFrame));
    m_animV = (frame + static_cast<float>(asset.winFrameStart)) / static_cast<float>(asset.animFrameSum);
}

void UIHeroAnim::Update(float deltaTime)
{
    if (!m_startPose)
        return;
    m_animFrame += deltaTime * m_animationAsset->winSpeed * kPoseSpeed;
    SetAnimFrame(m_animFrame);
    // The frame may overshoot the end, but it was clamped just before, so the closing pose is
    // already set when the playing stops.
    m_startPose = m_animFrame < static_cast<float>(m_animationAsset->winFrame);
}

void UIHeroAnim::Collect(const Viewpoint&, DrawList& batches)
{
    if (!m_animationAsset)
        return;

    SoldierMesh& mesh = *m_animationAsset->mesh[m_skin];
    mesh.Baked({Detail::Showcase}).Dress(m_batch, *m_animationAsset->localMaterial[m_skin]);
    // The preview framing applies first and the node's matrix after it, so the pop-in scales the
    // model about the node's origin.
    m_batch.instances = {PosedInstance(GetNode().WorldMatrix() * mesh.Model().preview.Fit(), m_animV)};
    batches.push_back(&m_batch);
}

} // namespace fc
