#pragma once

#include "engine/ui/Text.h"

namespace fc {

/// Colours an outlined text. A colour that is too dark to read inside `ink` is outlined in white.
inline void SetReadableColor(Text& text, Color color, Color ink)
{
    constexpr Vec3 kLuminance{0.21f, 0.72f, 0.07f};
    constexpr float kDarkest = 0.35f;

    text.color = color;
    text.outlineColor = glm::dot(Vec3(color), kLuminance) < kDarkest ? kWhite : ink;
}

} // namespace fc
