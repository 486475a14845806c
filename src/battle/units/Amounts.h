#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc {

/// Drops the fraction. Hit points and damage stop at the 32-bit limits instead of wrapping.
inline int TruncateAmount(double amount)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

/// The nearest whole number, halves going to the even one, within the 32-bit limits.
inline int RoundAmount(double amount)
{
    return TruncateAmount(std::nearbyint(amount));
}

inline int AddAmounts(int first, int second)
{
    return TruncateAmount(static_cast<double>(first) + second);
}

inline int MultiplyAmount(int amount, double factor)
{
    return TruncateAmount(amount * factor);
}

/// `factor` times `amount`, still to be rounded or truncated.
inline double Scaled(float factor, int amount)
{
    // The tables' factors are floats: 0.7f lies just below 0.7, and only a product in single precision makes
    // 0.7 of 10 come out as 7. Amounts too large for a float keep their digits instead.
    constexpr float kLargestExactFloat = 1 << 24;
    const float product = factor * static_cast<float>(amount);
    if (std::abs(product) < kLargestExactFloat)
        return product;
    return static_cast<double>(factor) * amount;
}

} // namespace fc
