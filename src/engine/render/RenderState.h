#pragma once

namespace fc {

/// Shaders write premultiplied colour.
enum class BlendMode { Opaque, Alpha };

enum class DepthMode { Off, Test, TestAndWrite };

/// How a draw meets what is already in the picture. Front faces wind clockwise as the viewer sees them.
struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    DepthMode depth = DepthMode::TestAndWrite;
    bool cullBackFaces = true;
};

/// A rectangle of a render target in pixels, origin bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// What one frame asked of the graphics processor.
struct DrawStats {
    int draws = 0;
    int triangles = 0;

    void Count(int triangleCount)
    {
        ++draws;
        triangles += triangleCount;
    }
};

} // namespace fc
