#pragma once

#include <string>

namespace fc {

/// The authored part of a projectile. Each kind reads the fields that concern it.
struct ProjectileTemplate {
    /// The name of its class: "ProjectileGong".
    std::string kind{};
    /// The effect of its impact; empty for none.
    std::string boomVFX{};
    /// World units a second.
    float speed = 1.0f;
    /// Its up axis follows the camera's line of sight, so that a flat missile is never seen edge on.
    bool alignView = false;
    /// Heights above the shooter's feet and the target's.
    float yStartOffset = 0.0f;
    float yEndOffset = 0.0f;
    /// The height that it drops from; for ProjectileFlyTo, the height of the whole flight.
    float yOffset = 0.0f;
    /// A head start along the path, to clear the weapon.
    float fireOffset = 0.0f;
    /// The most units that one hit damages.
    int maxDamageNum = 1000;
    /// How long lightning shows.
    float duration = 1.0f;
};

} // namespace fc
