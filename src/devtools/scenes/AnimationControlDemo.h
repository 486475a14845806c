#pragma once

#include "battle/models/GPUAnimationAsset.h"
#include "engine/render/Drawable.h"

namespace fc {

/// Plays the baked clips of one soldier model, as a unit in battle does.
class AnimationControlDemo : public Drawable {
public:
    enum class State { Idle, Run, Attack, Death };

    AnimationControlDemo(Node& node, const GPUAnimationAsset& asset) : Drawable(node), animationAsset(&asset)
    {
    }

    void PlayIdle();
    void PlayRun();
    /// Afterwards the model stands or runs, whichever it was last told to.
    void PlayAttack() { GotoState(State::Attack); }
    /// There is no clip for it: the model holds its very first frame.
    void PlayDeath() { GotoState(State::Death); }

    /// The clip that is playing is not restarted.
    void GotoState(State newState);
    void UpdateState(float deltaTime);

    State GetState() const { return m_currState; }
    /// What the shader is given: the pose's place along all the baked frames, from 0 to 1.
    float GetAnimFrame0() const { return m_animV; }

    void Collect(const Viewpoint& viewpoint, DrawList& batches) override;

    /// Never null.
    const GPUAnimationAsset* animationAsset;

private:
    void Update(float deltaTime) override { UpdateState(deltaTime); }

    /// These move the clip on, and give the baked frame to show.
    float Advance(float deltaTime);
    float Loop(float frames, int firstFrame, int frameCount);
    float Attack(float frames);

    State m_currState = State::Idle;
    bool m_run = false;
    float m_animFrame = 0;
    float m_animV = 0;
    InstanceBatch m_batch;
};

} // namespace fc
