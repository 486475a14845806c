#pragma once

namespace fc {

/// A picture that a camera draws and the interface shows. The `Renderer` holds its pixels.
struct RenderTexture {
    int width = 512;
    int height = 512;
};

} // namespace fc
