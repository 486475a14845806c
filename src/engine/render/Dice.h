#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <initializer_list>

namespace fc {

/// Chance for looks alone: the same keys always give the same rolls, and the game's own generator is never
/// touched, so it makes no difference to the game whether a frame is drawn.
class Dice {
public:
    explicit Dice(std::initializer_list<std::int64_t> keys)
    {
        for (const std::int64_t key : keys)
            m_state = Mix(m_state + static_cast<std::uint64_t>(key));
    }

    /// From 0 up to, but not including, 1.
    float Next()
    {
        m_state = Mix(m_state);
        return static_cast<float>(m_state >> 40) / static_cast<float>(1 << 24);
    }

    float Between(const Vec2& range) { return glm::mix(range.x, range.y, Next()); }
    float Signed() { return Between({-1.0f, 1.0f}); }
    Vec3 InCube() { return Vec3{Signed(), Signed(), Signed()}; }

    template <class Items>
    const auto& Pick(const Items& items)
    {
        return items[static_cast<std::size_t>(Next() * static_cast<float>(items.size()))];
    }

private:
    static std::uint64_t Mix(std::uint64_t value)
    {
        value += 0x9e3779b97f4a7c15;
        value = (value ^ value >> 30) * 0xbf58476d1ce4e5b9;
        value = (value ^ value >> 27) * 0x94d049bb133111eb;
        return value ^ value >> 31;
    }

    std::uint64_t m_state = 0;
};

} // namespace fc
