#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace fc {

struct Instance {
    Mat4 transform{1.0f};
    Color color{1.0f};
    Vec4 params{0.0f}; ///< The shader's `a_params`.
};

/// Any number of copies of one mesh, drawn in one call.
struct InstanceBatch {
    std::shared_ptr<const Mesh> mesh;
    Material material{};
    std::vector<Instance> instances{};
};

/// The batches of one picture. They are borrowed, and must stay put until it has been drawn.
using DrawList = std::vector<const InstanceBatch*>;

} // namespace fc
