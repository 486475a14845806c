/*
 * Resolves a text from a literal or a localisation key and lays it out on demand. `GetText` looks
 * a key up again when the language has changed, and `LayoutIn` rebuilds a layout when something it
 * was made from differs. `Layout` measures the text to size the automatic axes, while `GetLayout`
 * fits it into the resulting rectangle.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"

namespace fc {
namespace {

constexpr float kOutlineInSpace = 0.75f;

} // namespace

void Text::SetText(std::string text)
{
    // A remaining key would let `GetText` overwrite the new text.
    m_key.clear();
    m_text = std::move(text);
}

void Text::SetKey(std::string key)
{
    if (source && !GetEngine().localization.Has(key))
        source->Fail("has no text for the key", key);
    m_key = std::move(key);
    // Forces a lookup at the next `GetText`, even though the language is the same.
    m_keyLanguage.reset();
}

const std::string& Text::GetText() const
{
    const Localization& localization = GetEngine().localization;
    if (!m_key.empty() && m_keyLanguage != localization.language.Get()) {
        m_keyLanguage = localization.language.Get();
        m_text = localization.GetText(m_key);
    }
    return m_text;
}

const TextLayout& Text::GetLayout() const
{
    // At least 1, because `Layout` uses a box of 0 to measure without a limit.
    return LayoutIn(glm::max(Size(), 1.0f), m_shown);
}

void Text::Layout()
{
    // The spare unit keeps rounding from wrapping or shrinking a text that was measured to fit.
    constexpr float kSpare = 1;

    Vec2 size = Size();
    // The width is settled first, since the height of a wrapped text depends on it.
    if (m_autoSize.x && m_givenSize.x < 0) {
        size.x = LayoutIn(Vec2(0), m_unbounded).size.x + kSpare;
        size.x = maxWidth > 0 ? std::min(size.x, maxWidth) : size.x;
    }
    if (m_autoSize.y)
        size.y = kSpare +
                 (format.wrap ? LayoutIn({size.x, 0}, m_measured) : LayoutIn(Vec2(0), m_unbounded)).size.y;
    FitTo(size);
    Widget::Layout();
}

const TextLayout& Text::LayoutIn(Vec2 box, Cached& cached) const
{
    FontLibrary& fonts = GetEngine().fonts;
    const std::string& text = GetText();
    // Each purpose has its own cache: measuring and showing use different boxes and would evict
    // each other from a shared one on every pass.
    if (cached.box != box || cached.text != text || cached.format != format ||
        cached.language != fonts.GetLanguage())
        cached = {text, format, box, fonts.GetLanguage(), fonts.Layout(text, format, box)};
    return cached.layout;
}

void Text::Configure(const Element& element)
{
    Widget::Configure(element);
    format.size = element.Get("fontSize", format.size);
    format.minSize = element.Get("minFontSize", std::min(format.size, 30.0f));
    format.align = element.Get("align", format.align);
    format.valign = element.Get("valign", format.valign);
    format.wrap = element.Get("wrap", format.wrap);
    format.richText = element.Get("richText", format.richText);
    format.lineSpacing = element.Get("lineSpacing", format.lineSpacing);
    color = element.Get("color", color);
    outlineColor = element.Get("outlineColor", outlineColor);
    outline = element.Get("outline", outline);
    // The outlines of two words would otherwise close the gap between them.
    format.wordSpacing = outline * kOutlineInSpace;
    shadow = element.Get("shadow", shadow);
    maxWidth = element.Get("maxWidth", maxWidth);

    const auto text = element.Get<std::string>("text", "");
    // A leading `@` marks a key: `@play` looks up `play`.
    if (text.starts_with('@'))
        SetKey(text.substr(1));
    else
        SetText(text);
}

} // namespace fc
