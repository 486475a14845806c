#include "engine/render/FrameCapture.h"

#include "engine/render/Renderer.h"

namespace fc {
namespace {

/// The renderer works in premultiplied colours, which a picture file would show too dark where they are thin.
void StraightenAlpha(Bitmap& picture)
{
    for (Rgba8& pixel : picture.pixels) {
        if (pixel.a == 0)
            continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
    }
}

} // namespace

Bitmap FrameCapture::OfScreen() const
{
    return m_renderer().Screenshot();
}

Bitmap FrameCapture::OfCamera(const Camera& camera) const
{
    Bitmap picture = m_renderer().Capture(camera);
    StraightenAlpha(picture);
    return picture;
}

} // namespace fc
