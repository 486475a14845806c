#pragma once

#include "engine/text/Language.h"
#include "engine/text/TextLayout.h"

#include <array>
#include <memory>
#include <string_view>

namespace fc {

/// The game's typefaces, and the setting of texts in them. Needs no window.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    /// Chooses the regional forms of Chinese characters for the layouts made from now on.
    void SetLanguage(Language language) { m_language = language; }
    Language GetLanguage() const { return m_language; }

    /// Sets a text in a box. A side of 0 is unbounded. The result is good for as long as the library lives.
    TextLayout Layout(std::string_view utf8, const TextFormat& format, Vec2 box);

private:
    const FontFace& MainFace();
    const FontFace& RegionalFace();
    std::vector<const FontFace*> ChooseFaces(std::u32string_view text);

    Language m_language = Language::English;
    std::unique_ptr<FontFace> m_mainFace;
    std::array<std::unique_ptr<FontFace>, kLanguages.size()> m_regionalFaces;
};

} // namespace fc
