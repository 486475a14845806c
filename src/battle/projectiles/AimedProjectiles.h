#pragma once

#include "battle/projectiles/Projectile.h"

// The missiles of ordinary attacks, which are aimed at one unit.
namespace fc {

/// Follows its target and hurts nobody else.
class HomingProjectile : public Projectile {
public:
    using Projectile::Projectile;

    void Fire(SoldierUnit& fireUnit, SoldierUnit* targetUnit, int damage);
    void Launch(SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3 endPos) override;
    void Update(float deltaTime) override;

private:
    virtual Path GetPath() const = 0;
    void Hit() override;
};

/// A bow's arrow.
class ProjectileGong final : public HomingProjectile {
public:
    using HomingProjectile::HomingProjectile;

private:
    Path GetPath() const override { return Path::Arc; }
};

/// A crossbow's bolt.
class ProjectileNu final : public HomingProjectile {
public:
    using HomingProjectile::HomingProjectile;

private:
    Path GetPath() const override { return Path::Straight; }
};

/// A catapult's stone: lands where the target stood, on everyone around.
class ProjectileTouShiChe final : public Projectile {
public:
    using Projectile::Projectile;

    void Fire(SoldierUnit& fireUnit, SoldierUnit* targetUnit, float radius, int damage);
    void Launch(SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3 endPos) override;

private:
    void Hit() override;
};

/// Lightning: strikes at once, and then only shows for a while.
class ProjectileShanDian final : public Projectile {
public:
    using Projectile::Projectile;

    void Fire(SoldierUnit& fireUnit, SoldierUnit* targetUnit, int damage);
    void Launch(SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3 endPos) override;
};

} // namespace fc
