#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/Texture.h"

#include <memory>
#include <vector>

namespace fc {

/// A part of a texture, by the texture coordinates of its bottom left and top right corners.
struct TextureRegion {
    const Texture* texture = nullptr;
    Vec2 uvMin{0};
    Vec2 uvMax{1};

    Vec2 At(Vec2 fraction) const { return glm::mix(uvMin, uvMax, fraction); }
};

/// Packs small pictures into shared textures as they are first needed, so that they can be drawn together.
class Atlas {
public:
    static constexpr int kPageSize = 1024;

    explicit Atlas(TextureFormat format, IVec2 firstPage = IVec2(kPageSize));
    ~Atlas();

    /// `texels` are tightly packed rows, bottom row first. The region leaves out `margin` texels all round.
    TextureRegion Add(int width, int height, int margin, const void* texels);

    std::size_t TexelCount() const;
    /// Ends every region handed out.
    void Clear();

private:
    struct Page;

    TextureFormat m_format;
    IVec2 m_firstPage;
    std::vector<std::unique_ptr<Page>> m_pages;
};

} // namespace fc
