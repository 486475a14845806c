#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/RenderState.h"
#include "engine/render/gl/GlHandle.h"

namespace fc {

/// `Rgba32F` holds data rather than colour, and can only be read with `TextureFilter::Nearest`.
enum class TextureFormat { R8, Rgba8, Rgba32F };

enum class TextureFilter { Nearest, Linear };

/// A picture in graphics memory, clamped at its edges. The first row given is at v = 0.
class Texture {
public:
    /// `texels` are tightly packed rows, or null to leave the content undefined.
    Texture(int width, int height, TextureFormat format, TextureFilter filter, const void* texels = nullptr);

    void Update(const PixelRect& region, const void* texels);
    void Bind(int unit = 0) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    unsigned Id() const { return m_texture.Id(); }

private:
    GlHandle m_texture;
    int m_width;
    int m_height;
    TextureFormat m_format;
};

} // namespace fc
