#pragma once

#include "battle/vfx/looks/Emitter.h"
#include "engine/base/Assets.h"

#include <map>

namespace fc {

/// How every effect looks, from effects/looks.xml and effects/shapes.xml. However many effects it is given,
/// it draws each shape once.
class EffectLooks {
public:
    struct Part {
        Emitter emitter;
        std::size_t batch;
    };
    using Look = std::vector<Part>;

    explicit EffectLooks(const Assets& assets);

    /// An effect without a look is an error.
    const Look& Get(const std::string& name) const;

    /// Starts an empty picture, seen from a camera of that pose.
    void Begin(const Mat4& eye);
    void Add(const Look& look, const Effect& effect);
    void Collect(DrawList& batches) const;

private:
    std::size_t BatchFor(const std::shared_ptr<const Mesh>& shape, const Material& material);

    std::map<std::string, Look> m_looks;
    std::vector<InstanceBatch> m_batches;
    Mat4 m_eye{1};
};

} // namespace fc
