#pragma once

#include "battle/models/SoldierModel.h"
#include "engine/scene/Component.h"

namespace fc {

/// A clip to be baked, under a new name and in so many frames.
struct AnimationClipNode {
    std::string newName;
    int frame = 15;
    const ModelClip* clip = nullptr;
};

/// Names the clips of one model for a baking tool. The game bakes straight from the model files.
class AnimationNode : public Component {
public:
    using Component::Component;

    AnimationClipNode idleAnimClipNode{"idle"};
    AnimationClipNode runAnimClipNode{"run"};
    AnimationClipNode attackAnimClipNode{"attack"};
    AnimationClipNode deathAnimClipNode{"death"};
};

} // namespace fc
