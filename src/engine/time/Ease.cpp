/*
 * Maps linear progress to eased progress through glm's easing functions.
 */
#include "engine/time/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace fc {

float Evaluate(Ease ease, float t)
{
    // Both ends return before a curve is computed, so that its rounding cannot leave a change just
    // short of its target. In between, the two back curves do leave 0..1.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;

    switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    }
    return t;
}

} // namespace fc
