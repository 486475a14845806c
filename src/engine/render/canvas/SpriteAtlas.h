#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/canvas/Atlas.h"

#include <future>
#include <unordered_map>

namespace fc {

/// The sprites drawn so far, each scaled to about the size it appears at. That is sharper than mipmaps,
/// cheaper to sample, and a small window pays for small pictures only.
class SpriteAtlas {
public:
    /// Sprites that have a painter are painted with `renderer`.
    explicit SpriteAtlas(BatchRenderer& renderer) : m_renderer(renderer) {}

    /// Call between frames. Takes in what has been loaded meanwhile, and lets go of what has piled up.
    void BeginFrame();

    /// Makes a small copy that is kept for good: all that an icon needs in a usual window, and a stand-in for
    /// anything larger.
    void Prepare(const Sprite& sprite);

    /// The sprite in enough detail for `density` pixels to each of its units.
    TextureRegion Find(const Sprite& sprite, float density);
    /// The same picture with edges that fade out, where a slanted one would show stairs.
    static TextureRegion Feathered(const TextureRegion& region);

    /// Lets `Find` answer with the nearest copy there is for the few frames that making the right one takes.
    bool standIns = false;

private:
    /// The densities that a copy is good for.
    struct Range {
        float min = 0;
        float max = 0;

        /// By what factor a density lies outside; 1 inside.
        float Miss(float density) const { return std::max({1.0f, min / density, density / max}); }
    };

    struct Picture {
        Range range;
        Bitmap framed;
    };

    /// A copy is kept for good, until the shared pages are too many, or until it has not been drawn for a
    /// while.
    enum class Storage { Prepared, Shared, OwnPage };

    struct Copy {
        Range range;
        TextureRegion region;
        Storage storage = Storage::Shared;
        std::unique_ptr<Atlas> ownPage;
        int unusedFrames = 0;
    };

    Picture Make(const Sprite& sprite, float density);
    static Picture Load(const Sprite& sprite, float density);
    Picture Paint(const Sprite& sprite, float density);
    TextureRegion Add(const Sprite& sprite, const Picture& picture, bool prepared = false);
    void Order(const Sprite& sprite, float density);
    void DropUnused();
    void TrimShared();

    BatchRenderer& m_renderer;
    /// One page holds them all, so that they are drawn together.
    Atlas m_prepared{TextureFormat::Rgba8, {2048, 1536}};
    Atlas m_shared{TextureFormat::Rgba8};
    std::unordered_map<const Sprite*, std::vector<Copy>> m_copies;
    std::unordered_map<const Sprite*, std::future<Picture>> m_loading;
    bool m_paintedThisFrame = false;
    /// Since the last fresh start.
    int m_frames = 0;
    /// What the screen that was showing then needed.
    std::size_t m_workingSet = 0;
};

} // namespace fc
