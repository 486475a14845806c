#pragma once

#include "core/save/ShownPurse.h"
#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// Keeps a counter of coins or gems showing what has landed, dimmed while a price is under way.
inline void BindAmount(WidgetComponent& owner, Text& text, const ShownAmount& amount)
{
    constexpr float kUnderWayAlpha = 0.5f;
    owner.Bind(amount.value, [&text](int value) { text.SetNumber(value); });
    owner.Bind(amount.underWay, [&text](bool underWay) { text.alpha = underWay ? kUnderWayAlpha : 1; });
}

} // namespace fc
