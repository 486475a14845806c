#pragma once

#include "battle/projectiles/Projectile.h"

namespace fc {

/// Flies straight to a point, and on arrival hurts the enemies all along its path.
class LineProjectile : public Projectile {
public:
    using Projectile::Projectile;

    /// `radius` is half the width of the path.
    void Fire(SoldierUnit& fireUnit, Vec3 endPos, float radius, int damage);
};

/// A ballista's bolt. Shot at a unit, it flies on through it to the end of the shooter's range.
class ProjectileNuChe final : public LineProjectile {
public:
    using LineProjectile::LineProjectile;

    void Launch(SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3 endPos) override;

private:
    void Hit() override;
};

/// One bolt of the lightning raid, which stuns those it does not kill.
class ProjectileLeiDianTuXi final : public LineProjectile {
public:
    using LineProjectile::LineProjectile;

    void Launch(SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3 endPos) override;

private:
    void Hit() override;
};

} // namespace fc
