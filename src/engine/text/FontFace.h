#pragma once

#include "engine/text/GlyphField.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace fc {

/// A glyph as the shaper places it. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t index = 0;
    /// The first of the characters it stands for.
    std::size_t character = 0;
    Vec2 offset{0};
    float advance = 0;
};

/// One installed typeface.
class FontFace {
public:
    /// Throws `Error` when no face of that PostScript name is installed. Its strokes are drawn thicker by
    /// `extraWeight` ems.
    FontFace(std::string_view postScriptName, int fieldPixelsPerEm, float extraWeight = 0);
    ~FontFace();

    bool Has(char32_t character) const;
    /// In ems.
    float CapHeight() const;
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    GlyphField RenderField(std::uint32_t index) const;

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
    int m_fieldPixelsPerEm;
    float m_extraWeight;
};

} // namespace fc
