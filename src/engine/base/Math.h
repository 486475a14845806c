#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>

// The world is left-handed: x right, y up, z away from the player. Angles are in degrees.
namespace fc {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Mat4 = glm::mat4;
using Quat = glm::quat;

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = glm::vec4;

constexpr float kPi = 3.14159265358979f;
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr Color Rgb(std::uint32_t hex, float alpha = 1)
{
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color kWhite = Rgb(0xffffff);
constexpr Color kBlack = Rgb(0x000000);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// The upright rotation whose forward axis is `direction`; none for a zero direction.
Quat LookRotation(Vec3 direction);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// The value at `t`, from 0 to 1, of keys that are spread evenly over that range.
template <class Keys>
auto SampleEvenly(const Keys& keys, float t)
{
    const std::size_t last = keys.size() - 1;
    const float place = glm::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(keys[before], keys[glm::min(before + 1, last)], place - static_cast<float>(before));
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const
    {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }

    /// The distance at which the ray meets a plane or enters a box, if it does.
    std::optional<float> HitPlane(Vec3 point, Vec3 normal) const;
    std::optional<float> HitBox(Vec3 center, Vec3 size) const;
};

} // namespace fc
