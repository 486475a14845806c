/*
 * Goes through the canvas's active widgets and writes a line for each one that fails its check,
 * made of the widget's place and the fault. The scale at which a widget is shown comes first: at 0
 * the widget is skipped, otherwise the scale turns its own size into the size on the screen. Texts
 * and controls each have a check that stops at the first fault, so a widget adds at most one line.
 */
#include "drive/Legibility.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace fc {
namespace {

constexpr float kSmallestText = 30;
constexpr float kSmallestControl = 96;

/// A count is always written out in full, so one of millions may shrink further.
constexpr std::size_t kLongNumberDigits = 7;
constexpr float kSmallestLongNumber = 22;

/// How large the widget is drawn, or 0 if it cannot be seen.
float ShownScale(const Widget& widget)
{
    // Scales multiply up the parents, so one ancestor with an alpha of 0 hides everything below
    // it. Only the vertical scale counts.
    float scale = 1;
    for (const Widget* above = &widget; above; above = above->ParentWidget())
        scale *= above->alpha > 0 ? std::abs(above->scale.y) : 0;
    return scale;
}

std::string PlaceOf(const Widget& widget)
{
    // Stops once two slashes are in, which gives at most "a/b/c", the widget's own name last.
    // Unnamed widgets are left out.
    std::string place;
    for (const Widget* above = &widget; above && std::ranges::count(place, '/') < 2;
         above = above->ParentWidget()) {
        if (!above->name.empty())
            place = place.empty() ? above->name : above->name + '/' + place;
    }
    return place;
}

bool IsTypedIn(const Text& text)
{
    // Only the direct parent counts. Such a text may rightly be empty until somebody types.
    return dynamic_cast<const InputField*>(text.Parent()) != nullptr;
}

std::string FaultOf(const Text& text, float scale)
{
    const std::string& words = text.GetText();
    const TextLayout& layout = text.GetLayout();
    if (layout.glyphs.empty())
        return IsTypedIn(text) ? "" : "is empty";
    if (text.GetEngine().localization.Has(words) || words.starts_with('@') || words.find('{') != words.npos)
        return fmt::format("shows \"{}\"", words);
    if (std::ranges::count(layout.glyphs, 0u, &PlacedGlyph::index) > 0)
        return fmt::format("lacks a glyph of \"{}\"", words);

    // "1234567" and "+123456" both count as long; "1,234,567" does not, because of its commas.
    const bool isLongNumber =
        words.size() >= kLongNumberDigits && words.find_first_not_of("+0123456789") == words.npos;
    // Rounded before it is compared: a font of 40 at a scale of 0.74 is 29.6, which counts as 30
    // and passes.
    const float size = std::round(layout.fontSize * scale);
    if (size < (isLongNumber ? kSmallestLongNumber : kSmallestText))
        return fmt::format("shows \"{}\" {} units high", words, size);
    return "";
}

std::string FaultOf(const Control& control, float scale)
{
    // The shorter side decides: 300 x 95.4 rounds to 300 x 95 and is a fault.
    const Vec2 size = glm::round(control.Size() * scale);
    if (std::min(size.x, size.y) < kSmallestControl)
        return fmt::format("is a control of {} x {} units", size.x, size.y);
    return "";
}

} // namespace

std::vector<std::string> FindIllegible(const Canvas& canvas)
{
    std::vector<std::string> faults;
    for (const Widget* widget : canvas.ActiveWidgets()) {
        const float scale = ShownScale(*widget);
        if (scale == 0)
            continue;

        std::string fault;
        if (const auto* text = dynamic_cast<const Text*>(widget))
            fault = FaultOf(*text, scale);
        else if (const auto* control = dynamic_cast<const Control*>(widget))
            fault = FaultOf(*control, scale);
        if (!fault.empty())
            faults.push_back(fmt::format("{} {}", PlaceOf(*widget), fault));
    }
    return faults;
}

} // namespace fc
