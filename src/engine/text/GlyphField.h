#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace fc {

/// The signed distance to a glyph's edge, from which it can be drawn at any size and with any outline.
struct GlyphField {
    /// How far from the edge distances are recorded, in ems.
    static constexpr float kSpread = 0.25f;

    using Contour = std::vector<Vec2>;

    /// From closed polygons in pixels, y up. Measured here because FreeType's own distance fields take
    /// several milliseconds a glyph: a visible stall whenever a page of Chinese opens.
    static GlyphField FromContours(const std::vector<Contour>& contours, float pixelsPerEm);

    int width = 0;
    int height = 0;
    /// Bottom row first. The middle of the range is the edge, 0 is `kSpread` outside it.
    std::vector<std::uint8_t> distances;
    /// The corners of the picture from the glyph's origin, in ems.
    Vec2 min{0};
    Vec2 max{0};
};

} // namespace fc
