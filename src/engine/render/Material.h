#pragma once

#include "engine/base/Math.h"
#include "engine/render/RenderState.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fc {

/// A table of numbers that a shader reads with `texelFetch`, such as baked poses.
struct DataTexture {
    int width = 0;
    int height = 0;
    std::vector<Vec4> texels;
};

/// Batches are drawn in rising order, and within one order as they were handed in.
enum class DrawOrder { Ground, Board, GroundMarks, Shadows, Solid, Translucent, Effects };

/// How a mesh is drawn.
struct Material {
    std::string shader = "lit"; ///< A file of assets/shaders, without its extension.
    RenderState state{};
    DrawOrder order = DrawOrder::Solid;
    Color color{1.0f}; ///< The shader's `u_color`.
    std::map<std::string, Vec4> uniforms{};
    std::shared_ptr<const DataTexture> data{}; ///< The shader's `u_data`.

    /// Unlit and see-through: tested against what is solid, and hiding nothing itself.
    static Material Translucent(DrawOrder order)
    {
        return {.shader = "unlit", .state = {BlendMode::Alpha, DepthMode::Test}, .order = order};
    }
};

} // namespace fc
