/*
 * Feeds small tables and the game's own to the engine's localization and checks parsing, fault
 * messages and the choice of language. A test table is written to the data folder, which is made
 * an asset root before the table is loaded by name. Setting `texts.language` then picks the column
 * and turns the fonts to the same language.
 */
#include "engine/base/EnumNames.h"
#include "engine/base/Error.h"
#include "support/EngineTest.h"

#include <set>

namespace fc {
namespace {

using testing::HasSubstr;

class LocalizationTest : public EngineTest {
protected:
    void AddTable(const std::string& name, const std::string& rows)
    {
        dataDir.Write(name + ".csv", "key,English,Chinese,ChineseTraditional,Japanese,Korean\n" + rows);
        engine.assets.AddRoot(dataDir.Path());
        texts.AddTable(name);
    }

    Localization& texts = engine.localization;
};

// Gathers the text from each '{' up to its '}', format included: "{0:D2} {1}" gives "{0:D2" and
// "{1". Being a set, it lets a translation reorder or repeat placeholders.
std::set<std::string> PlaceholdersOf(const std::string& text)
{
    std::set<std::string> found;
    for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, text.find('}', at) - at));
    return found;
}

TEST_F(LocalizationTest, FollowsTheLanguage)
{
    // The first row has a quoted comma, doubled quotes and a written-out line break; a blank line
    // follows, and the last row has no line end.
    AddTable("Texts", "hi,\"Hi, \"\"{0}\"\"\\nthere\",简,繁,日,한\r\n\nbye,Bye,a,b,c,d");
    EXPECT_EQ(texts.Format("hi", "you"), "Hi, \"you\"\nthere");
    EXPECT_EQ(texts.GetText("unknown", "fallback"), "fallback");

    std::string all;
    for (const Language language : kLanguages) {
        texts.language = language;
        all += texts.GetText("bye");
        EXPECT_EQ(engine.fonts.GetLanguage(), language);
    }
    EXPECT_EQ(all, "abByecd");
}

TEST_F(LocalizationTest, NamesTheRowAtFault)
{
    EXPECT_THAT([&] { AddTable("Twice", "a,1,2,3,4,5\na,1,2,3,4,5"); },
                testing::ThrowsMessage<Error>(HasSubstr("Twice.csv:3: the key \"a\"")));
    EXPECT_THAT([&] { AddTable("Short", "b,1,2,3"); },
                testing::ThrowsMessage<Error>(HasSubstr("Short.csv:2")));
}

TEST_F(LocalizationTest, EveryTextOfTheGameIsTranslatedAndCanBeDrawn)
{
    texts.AddTable("WarLocalization");
    for (const std::string& key : texts.Keys()) {
        texts.language = Language::English;
        const auto placeholders = PlaceholdersOf(texts.GetText(key));
        for (const Language language : kLanguages) {
            SCOPED_TRACE(key + " in " + std::string(NameOf(language)));
            texts.language = language;
            EXPECT_EQ(PlaceholdersOf(texts.GetText(key)), placeholders);
            // Six arguments serve placeholders 0 to 5. Glyph index 0 is what a font shows for a
            // character it lacks.
            const TextLayout layout = engine.fonts.Layout(texts.Format(key, 1, 2, 3, 4, 5, 6), {}, {0, 0});
            EXPECT_FALSE(layout.glyphs.empty());
            EXPECT_EQ(std::ranges::count(layout.glyphs, 0u, &PlacedGlyph::index), 0) << "a glyph is missing";
        }
    }
}

TEST(Language, ComesFromTheLocale)
{
    using enum Language;
    // "kok" begins like "ko" but is another language, so two matching letters are not enough. In
    // "zh-Hans-HK" the script decides, not the region.
    const std::pair<const char*, Language> cases[]{
        {"zh_CN.UTF-8", Chinese}, {"zh_TW", ChineseTraditional}, {"zh-Hans-HK", Chinese}, {"ja_JP", Japanese},
        {"ko", Korean},           {"kok_IN", English},           {"C.UTF-8", English}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

} // namespace
} // namespace fc
