#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fc {

class FontFace;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// How a text is set in its box. Sizes are in canvas units.
struct TextFormat {
    float size = 40;
    /// A text too big for its box shrinks to this. If that is not enough, a wrapped text breaks inside
    /// overlong words, and any text shrinks further: it is never cut.
    float minSize = 20;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    /// Obeys `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=green>` and `</color>`. Off for what players
    /// type.
    bool richText = true;
    /// A factor on the usual distance between lines.
    float lineSpacing = 1;
    /// Added to each space, as a fraction of the size.
    float wordSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const FontFace* face = nullptr;
    /// The glyph's number in its face; 0 is the box drawn for a character that no face has.
    std::uint32_t index = 0;
    /// Of its origin on the baseline.
    Vec2 position{0};
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// A text ready to be drawn. Positions count from the bottom left corner of the box, y up; a box side that
/// was left unbounded is as long as the text.
struct TextLayout {
    /// Spaces have none.
    std::vector<PlacedGlyph> glyphs;
    /// The room the text takes. One line is `fontSize` high, with capitals and digits in its middle.
    Vec2 size{0};
    /// The size after shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// Where a caret after the last character stands, at half the height of its line.
    Vec2 caret{0};
};

} // namespace fc
