#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/StyledText.h"
#include "engine/text/TextLayout.h"

#include <vector>

namespace fc {

/// Sets one text: shapes it once, in ems, then looks for the largest size at which its lines fit the box.
class Typesetter {
public:
    /// `faces` has the face of each character.
    Typesetter(const StyledText& text, std::vector<const FontFace*> faces, const TextFormat& format,
               Vec2 box);

    /// Capitals of `capHeight` ems are centred in their line.
    TextLayout Set(float capHeight);

private:
    /// A range of characters. The spaces at its end hang outside its width, which is in ems.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    void Shape();
    void FindBreaks();
    Line MakeLine(std::size_t begin, std::size_t end) const;
    Line NextLine(std::size_t begin, float width) const;
    std::vector<Line> BreakLines(float width) const;
    std::vector<Line> BalanceLines(float width) const;
    float WrapWidth(float fontSize) const;
    float LinePitch() const;
    Vec2 Extent(const std::vector<Line>& lines) const;
    float LargestFittingSize(float limit) const;
    float ChooseSize();

    const StyledText& m_text;
    std::vector<const FontFace*> m_faces;
    TextFormat m_format;
    Vec2 m_box;
    /// With offsets from the start of the text, as if it were all one line.
    std::vector<ShapedGlyph> m_glyphs;
    /// Where each character starts on that line, and where the last one ends.
    std::vector<float> m_starts;
    std::vector<bool> m_canBreakAfter;
    bool m_breakInsideWords = false;
};

} // namespace fc
