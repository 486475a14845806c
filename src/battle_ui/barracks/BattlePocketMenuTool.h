#pragma once

#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>

namespace fc {

struct BattlePocketMenuTool {
    /// True when at least one corner of `widget` lies inside `container`.
    static bool Contains(const Widget& container, const Widget& widget)
    {
        const Rect area = container.WorldRect();
        const auto [min, max] = widget.WorldRect();
        const std::array corners{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
        return std::ranges::any_of(corners, [&](Vec2 corner) { return area.Contains(corner); });
    }
};

} // namespace fc
