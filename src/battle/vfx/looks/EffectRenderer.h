#pragma once

#include "battle/vfx/looks/EffectLooks.h"
#include "engine/render/Drawable.h"

namespace fc {

class VFXObjectPool;

/// Draws the effects in use of a pool, which must live as long: put both on one node.
class EffectRenderer : public Drawable {
public:
    /// Fails if an entry of the pool's database has no look.
    EffectRenderer(Node& node, const VFXObjectPool& pool);

    void Collect(const Viewpoint& viewpoint, DrawList& batches) override;

private:
    const VFXObjectPool& m_pool;
    EffectLooks m_looks;
    std::vector<const EffectLooks::Look*> m_lookOfEntry;
};

} // namespace fc
