#pragma once

#include "engine/render/gl/Texture.h"

#include <optional>

namespace fc {

/// Somewhere to draw: the window, or a colour texture with a depth buffer. As a texture, its bottom row is
/// at v = 0.
class Framebuffer {
public:
    /// Samples a pixel for smooth edges; every GL ES 3 driver offers this many.
    static constexpr int kSmooth = 4;

    /// The window's own surface, at its present size in pixels.
    static Framebuffer OfWindow(int width, int height);

    /// With more than one sample a pixel, edges are smoothed, and the picture is ready after `Resolve`.
    Framebuffer(int width, int height, int samples = 1);

    /// Directs draws here, over the whole area.
    void Bind() const;

    /// Brings the texture up to date with what has been drawn.
    void Resolve();

    /// Stretches the resolved picture over an area of another target, which is left bound.
    void CopyTo(const Framebuffer& target, const PixelRect& area) const;

    Bitmap ReadPixels() const;

    /// The window has none.
    const Texture& ColorTexture() const { return m_color.value(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Samples() const { return m_samples; }

private:
    Framebuffer() = default;

    int m_width = 0;
    int m_height = 0;
    int m_samples = 1;
    std::optional<Texture> m_color;
    GlHandle m_resolved;
    GlHandle m_depth;
    GlHandle m_sampledColor;
    GlHandle m_sampled;
};

} // namespace fc
