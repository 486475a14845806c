#pragma once

#include "core/types/SoldierType.h"
#include "engine/render/Drawable.h"

namespace fc {

class IGameDataService;
struct GPUAnimationAsset;

/// The model of one soldier type in the preview: it pops in, plays its victory once and holds the last pose.
class UIHeroAnim : public Drawable {
public:
    UIHeroAnim(Node& node, SoldierType type) : Drawable(node), soldierType(type) {}

    void Init();

    /// In the skin of that level. A wait of `delayPose` lies between the pop-in and the pose; the
    /// entrance is eased as a whole, which hurries both.
    void Show(int level, float delayPose = 0.0f);

    /// Shows a frame of the victory clip, or the end that is nearest to it.
    void SetAnimFrame(float frame);

    bool IsMoving() const { return m_entrance.IsPlaying() || m_startPose; }

    void Collect(const Viewpoint& viewpoint, DrawList& batches) override;

    const SoldierType soldierType;

protected:
    void Update(float deltaTime) override;

private:
    const GPUAnimationAsset* m_animationAsset = nullptr;
    IGameDataService* m_gameDataService = nullptr;
    std::size_t m_skin = 0;
    float m_animFrame = 0.0f;
    float m_animV = 0.0f;
    bool m_startPose = false;
    TweenHandle m_entrance;
    InstanceBatch m_batch;
};

} // namespace fc
