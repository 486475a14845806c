#include "engine/render/canvas/GlyphAtlas.h"

#include "engine/text/FontFace.h"

namespace fc {
namespace {

/// About 1,500 glyphs: all the texts of a language, and as many again.
constexpr std::size_t kTexelBudget = 16 << 20;

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const PlacedGlyph& glyph)
{
    const auto [entry, isNew] = m_entries.try_emplace({glyph.face, glyph.index});
    if (!isNew)
        return entry->second;

    const GlyphField field = glyph.face->RenderField(glyph.index);
    if (!field.distances.empty()) {
        // The outermost texels are only there to be blended with, in place of a neighbour's.
        const Vec2 texel = (field.max - field.min) / Vec2(field.width, field.height);
        entry->second = {m_atlas.Add(field.width, field.height, 1, field.distances.data()), field.min + texel,
                         field.max - texel};
    }
    return entry->second;
}

void GlyphAtlas::Trim()
{
    if (m_atlas.TexelCount() > kTexelBudget)
        Clear();
}

void GlyphAtlas::Clear()
{
    m_entries.clear();
    m_atlas.Clear();
}

} // namespace fc
