#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <vector>

namespace fc {

struct MeshVertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Rgba8 color{255, 255, 255, 255};
    Vec2 uv{0.0f}; ///< Texture coordinates, or whatever else the mesh's shader wants to know.
};

/// Indexed triangles. A mesh is shared as `const`: the renderer uploads it once, when it first sees it.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

} // namespace fc
