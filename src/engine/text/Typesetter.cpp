/*
 * Sets a text in a box: shapes it once, then searches for a font size and line breaks that fit.
 * The constructor lays all characters on one endless line, in ems, so trying another size only
 * means dividing the box by it and breaking again, with no new shaping. `Set` picks the size
 * first, since that also decides whether words may be broken, then breaks the lines for good and
 * moves each one's glyphs from the endless line to its place in the box.
 */
#include "engine/text/Typesetter.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace fc {
namespace {

constexpr float kLinePitch = 1.25f;
constexpr float kThinSpace = 0.2f;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// A box made to measure for a text must hold it, rounding errors and all.
constexpr float kSlack = 0.01f;

bool IsSpace(char32_t character)
{
    return character == U' ' || character == U'\n' || character == U'\u3000';
}

bool IsHangul(char32_t character)
{
    return character >= U'가' && character <= U'힣';
}

bool IsDigit(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

/// The colon of "Left:2", which needs air after it, and not that of a time.
bool IsColonBeforeCount(std::u32string_view characters, std::size_t at)
{
    return characters[at] == U':' && at > 0 && at + 1 < characters.size() && !IsDigit(characters[at - 1]) &&
           IsDigit(characters[at + 1]);
}

/// The share of the spare room that goes before the text; both alignments run start, middle, end.
float LeadingShare(auto alignment)
{
    return static_cast<float>(alignment) / 2;
}

/// Closes in on where `holds` stops being true, between a value where it is and one where it is not.
float Bisect(float good, float bad, auto holds)
{
    // Twelve halvings narrow the gap to 1/4096 of its width, about 0.01 for a size of 40.
    constexpr int kSteps = 12;
    for (int step = 0; step < kSteps; ++step) {
        const float middle = (good + bad) / 2;
        (holds(middle) ? good : bad) = middle;
    }
    // The side that was tested and held, never the one that failed. `good` may be the larger or
    // the smaller of the two.
    return good;
}

bool IsSmallKana(char32_t character)
{
    constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
    return kSmallKana.find(character) != kSmallKana.npos;
}

} // namespace

Typesetter::Typesetter(const StyledText& text, std::vector<const FontFace*> faces, const TextFormat& format,
                       Vec2 box)
    : m_text(text), m_faces(std::move(faces)), m_format(format), m_box(box)
{
    Shape();
    FindBreaks();
}

void Typesetter::Shape()
{
    const std::u32string_view characters = m_text.characters;
    // First gathers each character's advance one place further on; the sum at the end turns these
    // into starts. Advances of 0.5, 0.3 and 0.6 become 0, 0.5, 0.8 and 1.4, so any stretch is
    // measured by one subtraction, and the last entry is the whole length.
    m_starts.assign(characters.size() + 1, 0);
    float pen = 0;
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        // A run is as long as its face stays the same, since a face shapes only its own
        // characters.
        while (end < characters.size() && m_faces[end] == m_faces[begin])
            ++end;
        for (ShapedGlyph glyph : m_faces[begin]->Shape(characters.substr(begin, end - begin))) {
            // The face counts from the start of the run; from here on the index is that in the
            // whole text.
            glyph.character += begin;
            if (characters[glyph.character] == U' ')
                glyph.advance += m_format.wordSpacing;
            else if (IsColonBeforeCount(characters, glyph.character))
                glyph.advance += kThinSpace;
            glyph.offset.x += pen;
            pen += glyph.advance;
            m_starts[glyph.character + 1] += glyph.advance;
            // Spaces have added their width by now and need no glyph.
            if (!IsSpace(characters[glyph.character]))
                m_glyphs.push_back(glyph);
        }
    }
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
}

void Typesetter::FindBreaks()
{
    // Without wrapping all stay false, and only a '\n', which `NextLine` looks for itself, ends a
    // line.
    m_canBreakAfter.assign(m_text.characters.size(), false);
    if (!m_format.wrap || m_text.characters.empty())
        return;

    [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
    // Korean is broken at spaces like English, not between any two syllables as Unicode would have it.
    std::vector<utf32_t> characters(m_text.characters.begin(), m_text.characters.end());
    // The replacements keep one entry for each character, so the breaks found still match the text
    // by index.
    std::ranges::replace_if(characters, IsHangul, U'a');
    // A small kana belongs to the syllable before it: like the repeat mark, it never starts a line.
    std::ranges::replace_if(characters, IsSmallKana, U'々');
    std::vector<char> breaks(characters.size());
    set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());
    for (std::size_t i = 0; i < breaks.size(); ++i)
        m_canBreakAfter[i] = breaks[i] == LINEBREAK_ALLOWBREAK;
}

Typesetter::Line Typesetter::MakeLine(std::size_t begin, std::size_t end) const
{
    // Spaces at the end belong to the line but not to its width, so they neither shift a centred
    // line nor make it too wide.
    std::size_t inkEnd = end;
    while (inkEnd > begin && IsSpace(m_text.characters[inkEnd - 1]))
        --inkEnd;
    return {begin, end, m_starts[inkEnd] - m_starts[begin]};
}

Typesetter::Line Typesetter::NextLine(std::size_t begin, float width) const
{
    const std::u32string& characters = m_text.characters;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < characters.size(); ++i) {
        if (characters[i] == U'\n')
            return MakeLine(begin, i + 1);
        const bool overflows = !IsSpace(characters[i]) && m_starts[i + 1] - m_starts[begin] > width;
        // Without an earlier break a long word runs on past the width, and `Extent` then reports
        // the line as too wide, which makes the text shrink.
        if (overflows && lastBreak > begin)
            return MakeLine(begin, lastBreak);
        // At least one character goes on each line, however narrow, or `BreakLines` would never
        // end.
        if (overflows && m_breakInsideWords && i > begin)
            return MakeLine(begin, i);
        if (m_canBreakAfter[i])
            lastBreak = i + 1;
    }
    return MakeLine(begin, characters.size());
}

std::vector<Typesetter::Line> Typesetter::BreakLines(float width) const
{
    // An empty text still gets one line, of width 0, which `Extent` and the caret rely on.
    std::vector<Line> lines{NextLine(0, width)};
    while (lines.back().end < m_text.characters.size())
        lines.push_back(NextLine(lines.back().end, width));
    return lines;
}

// As many lines as `width` gives, but of even length, so that no word is left alone under a full line.
std::vector<Typesetter::Line> Typesetter::BalanceLines(float width) const
{
    std::vector<Line> lines = BreakLines(width);
    if (lines.size() == 1 || width == kUnbounded || m_breakInsideWords)
        return lines;
    // Finds the narrowest width that needs no further line. Words of 3, 3, 3 and 1 ems with spaces
    // of 0.25 fill a width of 10 as 9.5 and 1; narrowed to about 6.25, the lines are 6.25 and
    // 4.25.
    return BreakLines(Bisect(width, 0, [&](float less) { return BreakLines(less).size() == lines.size(); }));
}

float Typesetter::WrapWidth(float fontSize) const
{
    // In ems: a box 400 wide holds about 10 at size 40. Only half the slack is spent here, which
    // leaves the other half for rounding when `LargestFittingSize` multiplies back.
    return m_format.wrap && m_box.x > 0 ? (m_box.x + kSlack / 2) / fontSize : kUnbounded;
}

float Typesetter::LinePitch() const
{
    return kLinePitch * m_format.lineSpacing;
}

Vec2 Typesetter::Extent(const std::vector<Line>& lines) const
{
    // The first line counts 1 and each further one a pitch: three lines at the usual spacing take
    // 3.5 ems, or 140 at size 40.
    return {std::ranges::max(lines, {}, &Line::width).width,
            1 + static_cast<float>(lines.size() - 1) * LinePitch()};
}

float Typesetter::LargestFittingSize(float limit) const
{
    const auto fits = [this](float fontSize) {
        // Broken anew for every size tried, as smaller type gets more on a line.
        const Vec2 size = Extent(BreakLines(WrapWidth(fontSize))) * fontSize;
        return (m_box.x <= 0 || size.x <= m_box.x + kSlack) && (m_box.y <= 0 || size.y <= m_box.y + kSlack);
    };
    return fits(limit) ? limit : Bisect(0, limit, fits);
}

float Typesetter::ChooseSize()
{
    const float withWholeWords = LargestFittingSize(m_format.size);
    // A format whose `size` is below its `minSize` must not grow.
    const float minSize = std::min(m_format.minSize, m_format.size);
    if (withWholeWords >= minSize || !m_format.wrap)
        return withWholeWords;

    // A text that is merely too tall gains next to nothing from broken words.
    constexpr float kWorthwhileGain = 1.2f;
    // `NextLine` reads this flag, so it has to be set before measuring, and must end up as finally
    // chosen because `Set` breaks the lines again.
    m_breakInsideWords = true;
    const float withBrokenWords = LargestFittingSize(minSize);
    // If whole words fit at 10, broken ones must fit above 12 to be taken.
    m_breakInsideWords = withBrokenWords > withWholeWords * kWorthwhileGain;
    return m_breakInsideWords ? withBrokenWords : withWholeWords;
}

TextLayout Typesetter::Set(float capHeight)
{
    TextLayout layout;
    const float em = layout.fontSize = ChooseSize();
    const std::vector<Line> lines =
        m_format.align == HAlign::Center ? BalanceLines(WrapWidth(em)) : BreakLines(WrapWidth(em));
    layout.size = Extent(lines) * em;
    layout.lineCount = static_cast<int>(lines.size());

    const Vec2 box(m_box.x > 0 ? m_box.x : layout.size.x, m_box.y > 0 ? m_box.y : layout.size.y);
    // The middle of the first line: in a box 100 high, one line of size 40 set in the middle gives
    // 100 - 30 - 20 = 50.
    float middle = box.y - (box.y - layout.size.y) * LeadingShare(m_format.valign) - em / 2;
    auto glyph = m_glyphs.begin();
    for (const Line& line : lines) {
        const float left = (box.x - line.width * em) * LeadingShare(m_format.align);
        // Taking off the line's own start brings its first character to `left`. The baseline lies
        // half a capital's height below the middle.
        const Vec2 origin(left - m_starts[line.begin] * em, middle - capHeight * em / 2);
        // The iterator carries on from line to line, which needs the glyphs in the order of their
        // characters.
        for (; glyph != m_glyphs.end() && glyph->character < line.end; ++glyph) {
            layout.glyphs.push_back({m_faces[glyph->character], glyph->index, origin + glyph->offset * em,
                                     m_text.colors[glyph->character]});
        }
        // Overwritten by each line, so the last one stays. It counts spaces at the end, which the
        // width leaves out, so the caret moves as a space is typed.
        layout.caret = Vec2(origin.x + m_starts[line.end] * em, middle);
        middle -= LinePitch() * em;
    }
    return layout;
}

} // namespace fc
