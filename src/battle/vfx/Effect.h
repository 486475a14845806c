#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace fc {

/// One effect or projectile in use, as plain data for whoever draws it.
struct Effect {
    static constexpr float kEmitting = -1.0f;

    /// Its entry in the effect database.
    int entry = 0;
    Vec3 position{0.0f};
    /// A projectile's +z points the way it flies.
    Quat rotation = kNoRotation;
    Vec3 scale{1.0f};
    /// Where a projectile or a bolt of lightning came from.
    Vec3 origin{0.0f};
    /// Where the merge hint's arrow floats, from `position`.
    Vec3 arrowOffset{0.0f};
    /// Seconds of game time since it appeared.
    float age = 0.0f;
    /// The age at which it stopped emitting, or kEmitting.
    float stoppedAge = kEmitting;
    /// It belongs to the player's side.
    bool local = true;
    /// Differs from one use to the next, so that no two need look alike.
    std::uint32_t seed = 0;
};

/// Names an effect while it is in use. Once the effect is given back the handle names nothing, however often
/// the record is used again.
struct EffectHandle {
    std::uint32_t slot = 0;
    /// 0 for no effect.
    std::uint32_t use = 0;

    explicit operator bool() const { return use != 0; }
};

} // namespace fc
