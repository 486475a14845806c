#pragma once

#include "battle/vfx/HeldEffect.h"
#include "engine/render/Drawable.h"

#include <deque>

namespace fc {

/// Shows everyone who can appear in the demonstration battle, and every effect, so that their meshes and
/// shaders are ready when they are wanted. It is not meant to be seen. Needs the battle's scene.
class Rehearsal : public Drawable {
public:
    explicit Rehearsal(Node& node);

    void Collect(const Viewpoint& viewpoint, DrawList& batches) override;

private:
    void AddSoldiers();

    std::deque<HeldEffect> m_effects;
    std::vector<InstanceBatch> m_batches;
};

} // namespace fc
