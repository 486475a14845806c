#include "devtools/scenes/AnimationControlDemo.h"

#include "battle/models/SoldierMesh.h"

namespace fc {

void AnimationControlDemo::PlayIdle()
{
    m_run = false;
    GotoState(State::Idle);
}

void AnimationControlDemo::PlayRun()
{
    m_run = true;
    GotoState(State::Run);
}

void AnimationControlDemo::GotoState(State newState)
{
    if (std::exchange(m_currState, newState) != newState)
        m_animFrame = 0;
}

void AnimationControlDemo::UpdateState(float deltaTime)
{
    m_animV = Advance(deltaTime) / static_cast<float>(animationAsset->animFrameSum);
}

void AnimationControlDemo::Collect(const Viewpoint&, DrawList& batches)
{
    animationAsset->mesh.front()
        ->Baked({Detail::Close})
        .Dress(m_batch, *animationAsset->localMaterial.front());
    m_batch.instances = {PosedInstance(GetNode().WorldMatrix(), m_animV)};
    batches.push_back(&m_batch);
}

float AnimationControlDemo::Advance(float deltaTime)
{
    const GPUAnimationAsset& asset = *animationAsset;
    switch (m_currState) {
    case State::Idle: return Loop(asset.idleSpeed * deltaTime, asset.idleFrameStart, asset.idleFrame);
    case State::Run: return Loop(asset.runSpeed * deltaTime, asset.runFrameStart, asset.runFrame);
    case State::Attack: return Attack(asset.attackSpeed * deltaTime);
    default: return 0;
    }
}

float AnimationControlDemo::Loop(float frames, int firstFrame, int frameCount)
{
    m_animFrame += frames;
    return std::fmod(m_animFrame, static_cast<float>(frameCount)) + static_cast<float>(firstFrame);
}

float AnimationControlDemo::Attack(float frames)
{
    const auto lastFrame = static_cast<float>(animationAsset->attackFrame);
    m_animFrame = std::min(m_animFrame + frames, lastFrame);
    const float shown = m_animFrame + static_cast<float>(animationAsset->attackFrameStart);
    if (m_animFrame >= lastFrame)
        GotoState(m_run ? State::Run : State::Idle);
    return shown;
}

} // namespace fc
