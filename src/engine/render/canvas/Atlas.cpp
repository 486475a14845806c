/*
 * Packs rectangles into a growing list of pages and uploads their texels. Each request tries the
 * existing pages in order and opens a new one only when none has room. Regions point at a page's
 * texture, so they last until the pages are cleared.
 */
#include "engine/render/canvas/Atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace fc {

struct Atlas::Page {
    Page(int width, int height, TextureFormat format)
        : texture(width, height, format, TextureFilter::Linear), skyline(static_cast<std::size_t>(width))
    {
        // The packer keeps pointers into the skyline and into itself, so a page must stay at one
        // address.
        stbrp_init_target(&packer, width, height, skyline.data(), width);
    }

    bool Place(stbrp_rect& rect) { return stbrp_pack_rects(&packer, &rect, 1) != 0; }

    Texture texture;
    std::vector<stbrp_node> skyline;
    stbrp_context packer{};
};

Atlas::Atlas(TextureFormat format, IVec2 firstPage) : m_format(format), m_firstPage(firstPage) {}
Atlas::~Atlas() = default;

TextureRegion Atlas::Add(int width, int height, int margin, const void* texels)
{
    stbrp_rect rect{};
    rect.w = width;
    rect.h = height;
    // The search itself does the packing: the page that accepts has already written x and y into
    // the rectangle.
    auto page = std::ranges::find_if(m_pages, [&](const auto& candidate) { return candidate->Place(rect); });
    if (page == m_pages.end()) {
        // A picture larger than the usual page gets a page grown to fit it.
        const IVec2 size = glm::max(m_pages.empty() ? m_firstPage : IVec2(kPageSize), IVec2(width, height));
        page = m_pages.insert(page, std::make_unique<Page>(size.x, size.y, m_format));
        (*page)->Place(rect);
    }

    Texture& texture = (*page)->texture;
    texture.Update({rect.x, rect.y, width, height}, texels);
    const Vec2 pageSize(texture.Width(), texture.Height());
    return {&texture, Vec2(rect.x + margin, rect.y + margin) / pageSize,
            Vec2(rect.x + width - margin, rect.y + height - margin) / pageSize};
}

std::size_t Atlas::TexelCount() const
{
    std::size_t count = 0;
    for (const auto& page : m_pages)
        count += static_cast<std::size_t>(page->texture.Width() * page->texture.Height());
    return count;
}

void Atlas::Clear()
{
    m_pages.clear();
}

} // namespace fc
