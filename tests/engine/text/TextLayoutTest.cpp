/*
 * Checks wrapping, shrinking, alignment, colour tags and the choice of font face on the glyphs
 * that FontLibrary::Layout returns. Two helpers boil these down, one to the number of glyphs on
 * each line, the other to the set of faces used. A box of zero size leaves a text at its natural
 * size.
 */
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"

#include <gmock/gmock.h>

#include <set>

namespace fc {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    /// The number of glyphs on each line of a wrapped text in a box that many ems wide.
    std::vector<int> Wrap(std::string_view text, float ems)
    {
        // With the size equal to the minimum size the text cannot shrink, so one that is too wide
        // has to wrap.
        const TextFormat format{.size = 40, .minSize = 40, .align = HAlign::Left, .wrap = true};
        std::vector<int> lines;
        float baseline = -1;
        for (const PlacedGlyph& glyph : fonts.Layout(text, format, {ems * 40, 0}).glyphs) {
            // A changed baseline starts a new line, which counts on the glyphs coming line by
            // line.
            if (std::exchange(baseline, glyph.position.y) != glyph.position.y)
                lines.push_back(0);
            ++lines.back();
        }
        return lines;
    }

    std::set<const FontFace*> FacesOf(std::string_view text, Language language)
    {
        fonts.SetLanguage(language);
        std::set<const FontFace*> faces;
        for (const PlacedGlyph& glyph : fonts.Layout(text, {}, {0, 0}).glyphs)
            faces.insert(glyph.face);
        return faces;
    }

    FontLibrary fonts;
};

TEST_F(TextLayoutTest, WrapsByTheRulesOfEachScript)
{
    // Spaces get no glyph, so "Merge two" counts 8.
    EXPECT_THAT(Wrap("Merge two soldiers", 6.5f), ElementsAre(8, 8));
    EXPECT_THAT(Wrap("a\nbc", 10), ElementsAre(1, 2));
    // Four characters would fit, but the fifth is the full stop, so the fourth moves down with it.
    EXPECT_THAT(Wrap("合并两个。士兵", 4.1f), ElementsAre(3, 4)) << "a full stop never starts a line";
    EXPECT_THAT(Wrap("병사를 합치세요", 5.5f), ElementsAre(3, 4));
    EXPECT_THAT(Wrap("0000000000", 4), ElementsAre(6, 4)) << "a word is broken as a last resort";
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMustAndIsNeverCut)
{
    const std::string text = "Congratulations on your promotion";
    for (const bool wrap : {false, true}) {
        for (const Vec2 box : {Vec2(400, 60), Vec2(200, 300), Vec2(900, 20), Vec2(30, 30)}) {
            const TextLayout layout = fonts.Layout(text, {.wrap = wrap}, box);
            // The words have 15, 2, 4 and 9 letters; fewer glyphs would mean a text cut short.
            EXPECT_EQ(layout.glyphs.size(), 30u);
            const Vec2 filled = layout.size / box;
            // The text ends up as large as the box allows: its tighter side fills the box to
            // within a hundredth.
            EXPECT_NEAR(std::max(filled.x, filled.y), 1, 0.01f) << box.x << " by " << box.y;
        }
        const Vec2 natural = fonts.Layout(text, {}, {0, 0}).size;
        EXPECT_EQ(fonts.Layout(text, {.wrap = wrap}, natural).size, natural);
    }
}

TEST_F(TextLayoutTest, CentresCapitalsInTheBox)
{
    const PlacedGlyph glyph = fonts.Layout("H", {.size = 100}, {300, 200}).glyphs.at(0);
    const GlyphField field = glyph.face->RenderField(glyph.index);
    // The bounds of the field are in ems, so at size 100 its middle is (min + max) / 2 * 100.
    const Vec2 centre = glyph.position + (field.min + field.max) * 50.0f;
    EXPECT_NEAR(centre.x, 150, 1);
    EXPECT_NEAR(centre.y, 100, 1);
}

TEST_F(TextLayoutTest, ObeysColourTags)
{
    // Colours stack: once the inner tag closes, c is red again. The last two of eight digits are
    // the alpha, here 0.
    const auto glyphs =
        fonts.Layout("<color=#ff0000>a<color=#00FF0000>b</color>c</color>d", {}, {0, 0}).glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Color(0, 1, 0, 0));
    EXPECT_EQ(glyphs[2].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(glyphs[3].color);

    EXPECT_EQ(fonts.Layout("<color=red>", {.richText = false}, {0, 0}).glyphs.size(), 11u);
    // A colour that cannot be read leaves its tag standing as text, and the closing tag with it:
    // 15 + 8 + 1 characters.
    EXPECT_EQ(fonts.Layout("<color=#zzzzzz></color><", {}, {0, 0}).glyphs.size(), 24u);
}

TEST_F(TextLayoutTest, SetsASentenceInOneFaceOfThePlayersRegion)
{
    for (const Language language : kLanguages)
        EXPECT_EQ(FacesOf("士兵们战斗", language).size(), 1u);
    EXPECT_NE(FacesOf("骨", Language::Chinese), FacesOf("骨", Language::ChineseTraditional));
    EXPECT_EQ(FacesOf("兵士が12人", Language::Japanese), FacesOf("12", Language::Korean));
}

TEST_F(TextLayoutTest, SurvivesEmptyAndBrokenText)
{
    EXPECT_EQ(fonts.Layout("", {.wrap = true}, {100, 0}).size, Vec2(0, 40));
    EXPECT_GE(fonts.Layout("a\xff\xe4\xb8 b\xf0", {.wrap = true}, {50, 50}).glyphs.size(), 2u);
}

} // namespace
} // namespace fc
