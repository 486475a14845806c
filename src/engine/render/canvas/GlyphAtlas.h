#pragma once

#include "engine/render/canvas/Atlas.h"
#include "engine/text/TextLayout.h"

#include <map>

namespace fc {

/// The distance fields of the glyphs drawn so far.
class GlyphAtlas {
public:
    struct Entry {
        /// Has no texture for a glyph without ink.
        TextureRegion region;
        /// The corners from the glyph's origin, in ems.
        Vec2 min{0};
        Vec2 max{0};
    };

    const Entry& Find(const PlacedGlyph& glyph);
    /// Starts afresh when too much has piled up. Call between frames.
    void Trim();
    void Clear();

private:
    Atlas m_atlas{TextureFormat::R8};
    std::map<std::pair<const FontFace*, std::uint32_t>, Entry> m_entries;
};

} // namespace fc
