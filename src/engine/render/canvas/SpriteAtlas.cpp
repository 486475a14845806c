#include "engine/render/canvas/SpriteAtlas.h"

#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc {
namespace {

constexpr std::size_t kSharedTexels = 2 << 20;
/// A larger picture would leave much of a shared page empty.
constexpr int kWidestShared = Atlas::kPageSize / 4;
constexpr int kFramesUntilDropped = 120;
constexpr int kFrame = 2;
constexpr std::size_t kMostLoadsAtOnce = 4;
/// In which a screen gets back all its pictures.
constexpr int kFramesToSettle = 60;

// In texels to a pixel. Some to spare keep a picture crisp when it lies between pixels; with too many,
// filtering skips texels and edges turn ragged.
constexpr float kFewestTexels = 0.95f;
constexpr float kIdealTexels = 1.4f;
constexpr float kMostTexels = 2.2f;

/// Of a window that is 540 pixels wide.
constexpr float kUsualDensity = 0.5f;
constexpr float kWidestPrepared = 112;
constexpr float kWidestPainting = 1000;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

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

/// Bottom row first. The edge is repeated all round, so that filtering never reaches a neighbour and pictures
/// meet cleanly. Round that lies the clear frame that `Feathered` reaches into.
Bitmap Framed(const Bitmap& picture)
{
    Bitmap framed(picture.width + 2 * kFrame, picture.height + 2 * kFrame);
    for (int y = -1; y <= picture.height; ++y) {
        const Rgba8* row = &picture.At(0, std::clamp(picture.height - 1 - y, 0, picture.height - 1));
        Rgba8* copy = &framed.At(kFrame, kFrame + y);
        std::copy_n(row, picture.width, copy);
        copy[-1] = row[0];
        copy[picture.width] = row[picture.width - 1];
    }
    return framed;
}

} // namespace

void SpriteAtlas::BeginFrame()
{
    DropUnused();
    TrimShared();
    m_paintedThisFrame = false;

    const auto isReady = [](const auto& load) {
        return load.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    for (auto load = m_loading.begin(); load != m_loading.end();) {
        if (!isReady(*load)) {
            ++load;
            continue;
        }
        const auto done = m_loading.extract(load++);
        Add(*done.key(), done.mapped().get());
    }
}

void SpriteAtlas::Prepare(const Sprite& sprite)
{
    const float longestSide = std::max(sprite.size.x, sprite.size.y);
    const float density = std::min(kUsualDensity, kWidestPrepared / kIdealTexels / longestSide);
    if (!sprite.renderTexture)
        Add(sprite, Make(sprite, density), true);
}

TextureRegion SpriteAtlas::Find(const Sprite& sprite, float density)
{
    std::vector<Copy>& copies = m_copies[&sprite];
    const auto miss = [density](const Copy& copy) { return copy.range.Miss(density); };
    const auto nearest = std::ranges::min_element(copies, {}, miss);
    if (nearest == copies.end() || (miss(*nearest) > 1 && !standIns))
        return Add(sprite, Make(sprite, density));

    nearest->unusedFrames = 0;
    const TextureRegion region = nearest->region;
    if (miss(*nearest) > 1)
        Order(sprite, density);
    return region;
}

TextureRegion SpriteAtlas::Feathered(const TextureRegion& region)
{
    const Vec2 reach = (kFrame - 0.5f) / Vec2(region.texture->Width(), region.texture->Height());
    return {region.texture, region.uvMin - reach, region.uvMax + reach};
}

SpriteAtlas::Picture SpriteAtlas::Make(const Sprite& sprite, float density)
{
    return sprite.painter ? Paint(sprite, density) : Load(sprite, density);
}

SpriteAtlas::Picture SpriteAtlas::Load(const Sprite& sprite, float density)
{
    const bool nativeWillDo = !sprite.nativePicture.empty() && density <= 1 / kFewestTexels;
    Bitmap picture = Bitmap::LoadPng(nativeWillDo ? sprite.nativePicture : sprite.picture);
    picture.PremultiplyAlpha();

    const float available = static_cast<float>(picture.width) / sprite.size.x;
    const float wanted = density * kIdealTexels;
    if (wanted >= available)
        return {{available / kMostTexels, nativeWillDo ? 1 / kFewestTexels : kUnlimited}, Framed(picture)};
    return {{wanted / kMostTexels, wanted / kFewestTexels}, Framed(Shrink(picture, wanted / available))};
}

SpriteAtlas::Picture SpriteAtlas::Paint(const Sprite& sprite, float density)
{
    m_paintedThisFrame = true;
    const float pixels = std::clamp(std::ceil(sprite.size.x * density * kIdealTexels), 1.0f, kWidestPainting);
    const float painted = pixels / sprite.size.x;
    return {{std::min(density, painted / kMostTexels),
             pixels < kWidestPainting ? painted / kFewestTexels : kUnlimited},
            Framed(sprite.painter(m_renderer, static_cast<int>(pixels)))};
}

TextureRegion SpriteAtlas::Add(const Sprite& sprite, const Picture& picture, bool prepared)
{
    const Bitmap& framed = picture.framed;
    Copy copy{.range = picture.range};
    Atlas* atlas = &m_shared;
    if (prepared) {
        copy.storage = Storage::Prepared;
        atlas = &m_prepared;
    } else if (std::max(framed.width, framed.height) > kWidestShared) {
        copy.storage = Storage::OwnPage;
        copy.ownPage = std::make_unique<Atlas>(TextureFormat::Rgba8, IVec2(framed.width, framed.height));
        atlas = copy.ownPage.get();
    }
    copy.region = atlas->Add(framed.width, framed.height, kFrame, framed.pixels.data());
    return m_copies[&sprite].emplace_back(std::move(copy)).region;
}

// Files are decoded on threads of their own. Painting needs the GL context, so it is rationed instead. What
// cannot be started now is asked for again by the next frame.
void SpriteAtlas::Order(const Sprite& sprite, float density)
{
    if (sprite.painter) {
        if (!m_paintedThisFrame)
            Add(sprite, Paint(sprite, density));
    } else if (!m_loading.contains(&sprite) && m_loading.size() < kMostLoadsAtOnce) {
        m_loading.emplace(&sprite, std::async(std::launch::async, Load, sprite, density));
    }
}

void SpriteAtlas::DropUnused()
{
    for (auto& [sprite, copies] : m_copies) {
        for (Copy& copy : copies)
            copy.unusedFrames += copy.storage == Storage::OwnPage;
        std::erase_if(copies, [](const Copy& copy) { return copy.unusedFrames > kFramesUntilDropped; });
    }
}

void SpriteAtlas::TrimShared()
{
    // On a huge display one screen alone may be over the budget, and must not be reloaded again and again.
    if (m_frames < kFramesToSettle) {
        ++m_frames;
        m_workingSet = m_shared.TexelCount();
    }
    if (m_shared.TexelCount() <= std::max(kSharedTexels, 2 * m_workingSet))
        return;

    for (auto& [sprite, copies] : m_copies)
        std::erase_if(copies, [](const Copy& copy) { return copy.storage == Storage::Shared; });
    m_shared.Clear();
    m_frames = 0;
}

} // namespace fc
