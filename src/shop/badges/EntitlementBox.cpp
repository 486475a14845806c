/*
 * Waits a quarter of a second, then awaits the flight from the canvas's centre.
 */
#include "shop/badges/EntitlementBox.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace fc {

Routine EntitlementBox::Celebrate()
{
    co_await Seconds(0.25f);
    const Vec3 center(GetEngine().canvas.WorldRect().Center(), 0);
    co_await Fly(center, 0.75f);
}

} // namespace fc
