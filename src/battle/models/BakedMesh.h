#pragma once

#include "battle/models/SoldierModel.h"
#include "engine/render/InstanceBatch.h"

namespace fc {

struct Look {
    Detail detail = Detail::Showcase;
    /// Outlined, which sets a soldier off from its neighbours and doubles its triangles.
    bool inked = true;

    auto operator<=>(const Look&) const = default;
};

/// A run of a model's baked frames.
struct FrameRange {
    int first = 0;
    int count = 0;
};

/// One skin of a model in one look, with the place of every vertex in every frame worked out.
struct BakedMesh {
    /// Holds only the paint: a vertex's alpha is its share of team colour, its uv its gloss and glow.
    std::shared_ptr<const Mesh> mesh;
    /// Frame after frame, a texel a vertex: the position, and in w the normal at eight bits an axis.
    std::shared_ptr<const DataTexture> poses;
    /// Vertices a frame, frames of the whole model, first frame baked, frames baked.
    Vec4 layout{0.0f};

    static BakedMesh Bake(const SoldierModel& model, int skin, Look look, FrameRange frames);

    /// Makes a batch draw this mesh in one of the soldier materials.
    void Dress(InstanceBatch& batch, const Material& material) const;
};

/// One soldier of a batch; `animFrame` becomes the shader's "_AnimFrame".
Instance PosedInstance(const Mat4& transform, float animFrame);

} // namespace fc
