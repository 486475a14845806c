#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <iterator>

namespace fc {

/// The game's dice. The same seed gives the same rolls on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// A seed that differs at every start.
    static std::uint64_t FreshSeed();

    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From 0 up to 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    Vec3 InsideUnitSphere();

    template <class Items>
    decltype(auto) Pick(Items&& items)
    {
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(items))))];
    }

private:
    std::uint64_t Next();

    std::uint64_t m_state;
};

} // namespace fc
