#pragma once

namespace fc {

enum class Ease {
    Linear,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InBack,
    OutBack,
};

/// The curve's value at `t`, which is clamped to 0..1. It is exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

} // namespace fc
