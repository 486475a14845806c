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

/// One skin of a model in one look, each vertex in the space of its bone. A vertex's alpha is its share of
/// team colour, its u its gloss, and its v the number of its bone plus half its glow.
std::shared_ptr<const Mesh> BakeShape(const SoldierModel& model, int skin, Look look);

/// Where every bone is in every frame: a row a frame, and in it three texels a bone, the rows of its matrix.
std::shared_ptr<const DataTexture> BakePoses(const SoldierModel& model);

/// All that the soldier shader needs to place every vertex in every frame.
struct BakedMesh {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const DataTexture> poses;

    /// Makes a batch draw this mesh in one of the soldier materials.
    void Dress(InstanceBatch& batch, const Material& material) const;
};

/// One soldier of a batch; `animFrame` becomes the shader's "_AnimFrame".
Instance PosedInstance(const Mat4& transform, float animFrame);

} // namespace fc
