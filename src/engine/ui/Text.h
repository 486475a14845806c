#pragma once

#include "engine/text/Language.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

namespace fc {

/// A text, which wraps or shrinks to fit its rectangle. On an axis without a size it takes the room it needs.
class Text : public Widget {
public:
    using Widget::Widget;

    void SetText(std::string text);
    void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }

    /// Shows the text of a localisation key, in whichever language is chosen from now on.
    void SetKey(std::string key);
    const std::string& GetText() const;

    /// Glyph positions count from the bottom left corner of `LocalRect`.
    const TextLayout& GetLayout() const;

    void Layout() override;
    void Configure(const Element& element) override;

    TextFormat format;
    Color color = kWhite;

    /// The outline's width and the shadow's drop are fractions of the font size; 0 for none.
    Color outlineColor = kBlack;
    float outline = 0;
    float shadow = 0;

    /// The most that an automatic width grows to; 0 for no limit.
    float maxWidth = 0;

private:
    /// A layout, and what it was made from.
    struct Cached {
        std::string text;
        TextFormat format;
        Vec2 box{-1};
        Language language{};
        TextLayout layout;
    };

    const TextLayout& LayoutIn(Vec2 box, Cached& cached) const;

    std::string m_key;
    mutable std::string m_text;
    mutable std::optional<Language> m_keyLanguage;
    mutable Cached m_unbounded;
    mutable Cached m_measured;
    mutable Cached m_shown;
};

} // namespace fc
