#include "engine/render/canvas/SpriteAtlas.h"

#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc {
namespace {

constexpr std::size_t kTexelBudget = 8 << 20;
constexpr int kFrame = 2;

// In texels to a pixel. Some to spare keep a picture crisp when it lies between pixels; with too many,
// filtering skips texels and edges turn ragged.
constexpr float kFewestTexels = 0.95f;
constexpr float kIdealTexels = 1.4f;
constexpr float kMostTexels = 2.2f;

constexpr float kWidestPainting = 1000;

Bitmap Shrink(const Bitmap& source, float factor)
{
    const auto scaled = [factor](int length) {
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(length) * factor)));
    };
    Bitmap result(scaled(source.width), scaled(source.height));
    stbir_resize_uint8_generic(&source.pixels.front().r, source.width, source.height, 0,
                               &result.pixels.front().r, result.width, result.height, 0, sizeof(Rgba8),
                               STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

} // namespace

TextureRegion SpriteAtlas::Find(const Sprite& sprite, float density)
{
    std::vector<Copy>& copies = m_copies[&sprite];
    for (const Copy& copy : copies) {
        if (density >= copy.minDensity && density <= copy.maxDensity)
            return copy.region;
    }
    return copies.emplace_back(sprite.painter ? Paint(sprite, density) : Load(sprite, density)).region;
}

TextureRegion SpriteAtlas::White()
{
    if (!m_white.texture)
        m_white = Add(Bitmap(1, 1, {255, 255, 255, 255}));
    return m_white;
}

TextureRegion SpriteAtlas::Feathered(const TextureRegion& region)
{
    const Vec2 reach = (kFrame - 0.5f) / Vec2(region.texture->Width(), region.texture->Height());
    return {region.texture, region.uvMin - reach, region.uvMax + reach};
}

void SpriteAtlas::Trim()
{
    if (m_workingSet == 0)
        m_workingSet = m_atlas.TexelCount();
    // On a huge display one screen alone may be over the budget, and must not be reloaded every frame.
    if (m_atlas.TexelCount() <= std::max(kTexelBudget, 2 * m_workingSet))
        return;
    m_copies.clear();
    m_white = {};
    m_atlas.Clear();
    m_workingSet = 0;
}

SpriteAtlas::Copy SpriteAtlas::Load(const Sprite& sprite, float density)
{
    const bool nativeWillDo = !sprite.nativePicture.empty() && density <= 1 / kFewestTexels;
    Bitmap picture = Bitmap::LoadPng(nativeWillDo ? sprite.nativePicture : sprite.picture);
    picture.PremultiplyAlpha();

    const float available = nativeWillDo ? 1 : static_cast<float>(picture.width) / sprite.size.x;
    if (density >= available / kMostTexels) {
        const float limit = nativeWillDo ? 1 / kFewestTexels : std::numeric_limits<float>::infinity();
        return {available / kMostTexels, limit, Add(picture)};
    }
    const float wanted = density * kIdealTexels;
    return {wanted / kMostTexels, wanted / kFewestTexels, Add(Shrink(picture, wanted / available))};
}

SpriteAtlas::Copy SpriteAtlas::Paint(const Sprite& sprite, float density)
{
    const float pixels = std::clamp(std::ceil(sprite.size.x * density * kIdealTexels), 1.0f, kWidestPainting);
    const float painted = pixels / sprite.size.x;
    return {std::min(density, painted / kMostTexels),
            pixels < kWidestPainting ? painted / kFewestTexels : std::numeric_limits<float>::infinity(),
            Add(sprite.painter(m_renderer, static_cast<int>(pixels)))};
}

TextureRegion SpriteAtlas::Add(const Bitmap& picture)
{
    // The edge is repeated all round, so that filtering never reaches a neighbour and pictures meet cleanly.
    // Round that lies the clear frame that `Feathered` reaches into.
    Bitmap framed(picture.width + 2 * kFrame, picture.height + 2 * kFrame);
    for (int y = -1; y <= picture.height; ++y) {
        const Rgba8* row = &picture.At(0, std::clamp(picture.height - 1 - y, 0, picture.height - 1));
        Rgba8* copy = &framed.At(kFrame, kFrame + y);
        std::copy_n(row, picture.width, copy);
        copy[-1] = row[0];
        copy[picture.width] = row[picture.width - 1];
    }
    return m_atlas.Add(framed.width, framed.height, kFrame, framed.pixels.data());
}

} // namespace fc
