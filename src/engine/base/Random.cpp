#include "engine/base/Random.h"

#include <random>

namespace fc {

std::uint64_t Random::FreshSeed()
{
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;

    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec3 Random::InsideUnitSphere()
{
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

// SplitMix64. The standard distributions would not do: they differ from one library to the next.
std::uint64_t Random::Next()
{
    std::uint64_t z = m_state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

} // namespace fc
