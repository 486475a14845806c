#pragma once

#include "engine/ui/Widget.h"

namespace fc {

struct Sprite;

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite, or without one a plain rectangle. A sprite with a border is drawn in nine slices.
class Image : public Widget {
public:
    using Widget::Widget;

    /// An unknown name is an error.
    void SetSprite(std::string_view spriteName);
    void SetNativeSize();

    void Configure(const Element& element) override;

    const Sprite* sprite = nullptr;
    Color color = kWhite;

    /// For a plain rectangle: while it is opaque and covers the screen, nothing behind it is drawn.
    bool curtain = false;

    /// A sprite without a border keeps its proportions, centred in the rectangle.
    bool preserveAspect = true;

    /// A factor on the size at which the border's slices are drawn.
    float borderScale = 1;

    /// Only a part is drawn: from the left, from the bottom or clockwise from the top; or from the other end.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool fillFromEnd = false;
};

} // namespace fc
