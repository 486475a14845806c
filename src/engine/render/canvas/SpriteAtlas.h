#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/canvas/Atlas.h"

#include <unordered_map>

namespace fc {

/// The sprites drawn so far, each scaled to about the size it appears at. That is sharper than mipmaps,
/// cheaper to sample, and a small window pays for small pictures only.
class SpriteAtlas {
public:
    /// Sprites that have a painter are painted with `renderer`.
    explicit SpriteAtlas(BatchRenderer& renderer) : m_renderer(renderer) {}

    /// The sprite in enough detail for `density` pixels to each of its units.
    TextureRegion Find(const Sprite& sprite, float density);
    /// For plain rectangles.
    TextureRegion White();
    /// The same picture with edges that fade out, where a slanted one would show stairs.
    static TextureRegion Feathered(const TextureRegion& region);
    /// Starts afresh when too much has piled up. Call between frames.
    void Trim();

private:
    struct Copy {
        float minDensity = 0;
        float maxDensity = 0;
        TextureRegion region;
    };

    Copy Load(const Sprite& sprite, float density);
    Copy Paint(const Sprite& sprite, float density);
    TextureRegion Add(const Bitmap& picture);

    BatchRenderer& m_renderer;
    Atlas m_atlas{TextureFormat::Rgba8};
    std::unordered_map<const Sprite*, std::vector<Copy>> m_copies;
    TextureRegion m_white;
    /// What the first frame after a fresh start needed.
    std::size_t m_workingSet = 0;
};

} // namespace fc
