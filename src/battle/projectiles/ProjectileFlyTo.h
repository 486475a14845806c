#pragma once

#include "battle/projectiles/Projectile.h"

namespace fc {

/// Flies from one point to another and hurts nobody.
class ProjectileFlyTo final : public Projectile {
public:
    using Projectile::Projectile;

    void Fire(Vec3 start, Vec3 end)
    {
        const Vec3 height = kUp * m_authored.yOffset;
        FlyBetween(start + height, end + height, Path::Straight);
    }
};

} // namespace fc
