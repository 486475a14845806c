#pragma once

#include "battle/projectiles/ProjectileTemplate.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

/// For an effect that gives itself back when it has played.
struct VFXAutoRelease {
    float playTime = 0.0f;
};

/// For the hint over a group that the one in hand would merge with.
struct MergeTipsVFX {
    /// Of its arrow, from the top of the soldiers' heads.
    Vec3 worldOffset{0.0f};
};

/// How the effects of one name behave. How they look is up to whoever draws them.
struct EffectTemplate {
    std::optional<ProjectileTemplate> projectile{};
    std::optional<VFXAutoRelease> autoRelease{};
    std::optional<MergeTipsVFX> mergeTips{};
};

/// Every effect and projectile that can be asked for by name.
struct VFXDatabase {
    static constexpr std::string_view kPath = "effects/database.json";

    struct VFXDBEntry {
        std::string name;
        EffectTemplate effectTemplate{};
        /// The most idle objects that are kept for this name.
        int poolSize = 6;
    };

    /// Throws an Error that names the faulty entry.
    static VFXDatabase Parse(std::string_view text);

    std::vector<VFXDBEntry> entries;
};

} // namespace fc
