#include "engine/text/FontLibrary.h"

#include "engine/text/FontFace.h"
#include "engine/text/StyledText.h"
#include "engine/text/Typesetter.h"

#include <algorithm>

namespace fc {
namespace {

constexpr std::string_view kMainFace = "MPLUS1-Black";
/// In the order of `Language`.
constexpr std::array<std::string_view, kLanguages.size()> kRegionalFaces{
    "NotoSansCJKsc-Bold", "NotoSansCJKtc-Bold", "NotoSansCJKsc-Bold", "NotoSansCJKjp-Bold",
    "NotoSansCJKkr-Bold"};

// The main face is used for the largest headlines; the regional ones have far more glyphs to keep.
constexpr int kMainFieldPixels = 80;
constexpr int kRegionalFieldPixels = 64;
/// Brings their Bold nearer to the main face's Black, short of clogging dense characters.
constexpr float kRegionalExtraWeight = 0.018f;

bool IsEastAsian(char32_t character)
{
    constexpr char32_t kFirstRadical = 0x2E80;
    return character >= kFirstRadical;
}

/// Marks that Chinese shares with English but sets a full square wide.
bool IsWideInChinese(char32_t character)
{
    return std::u32string_view(U"‘’“”…—").find(character) != std::u32string_view::npos;
}

} // namespace

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

TextLayout FontLibrary::Layout(std::string_view utf8, const TextFormat& format, Vec2 box)
{
    const StyledText text = StyledText::Parse(utf8, format.richText);
    return Typesetter(text, ChooseFaces(text.characters), format, box).Set(MainFace().CapHeight());
}

const FontFace& FontLibrary::MainFace()
{
    if (!m_mainFace)
        m_mainFace = std::make_unique<FontFace>(kMainFace, kMainFieldPixels);
    return *m_mainFace;
}

const FontFace& FontLibrary::RegionalFace()
{
    const auto region = static_cast<std::size_t>(m_language);
    if (!m_regionalFaces[region])
        m_regionalFaces[region] =
            std::make_unique<FontFace>(kRegionalFaces[region], kRegionalFieldPixels, kRegionalExtraWeight);
    return *m_regionalFaces[region];
}

std::vector<const FontFace*> FontLibrary::ChooseFaces(std::u32string_view text)
{
    // The main face has Japanese forms only, and not all of them. Two weights in one sentence look broken,
    // so it sets all the East Asian characters of a text or none.
    const FontFace& main = MainFace();
    const bool mainSetsAll = m_language == Language::Japanese && std::ranges::all_of(text, [&](char32_t c) {
                                 return !IsEastAsian(c) || main.Has(c);
                             });
    const bool chinese = m_language == Language::Chinese || m_language == Language::ChineseTraditional;

    std::vector<const FontFace*> faces;
    for (const char32_t c : text) {
        const bool regional = (IsEastAsian(c) && !mainSetsAll) || (chinese && IsWideInChinese(c)) ||
                              (c != U'\n' && !main.Has(c));
        faces.push_back(regional && RegionalFace().Has(c) ? &RegionalFace() : &main);
    }
    return faces;
}

} // namespace fc
