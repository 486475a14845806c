#pragma once

#include "battle/projectiles/Projectile.h"

namespace fc {

/// Falls from the sky on the place where its target stood, and hurts the enemies around it.
class DroppingProjectile : public Projectile {
public:
    using Projectile::Projectile;

    void Fire(SoldierUnit& fireUnit, SoldierUnit* targetUnit, float radius, int damage);

private:
    void Hit() final;
    /// Follows the damage to each victim; `survivor` is null when it died of it.
    virtual void AfterWound(SoldierUnit* /*survivor*/) {}
};

/// A meteor.
class ProjectileYunShi final : public DroppingProjectile {
public:
    using DroppingProjectile::DroppingProjectile;
};

/// Divine fire, which leaves the caster's ultimate buffer on the survivors.
class ProjectileShenHuo final : public DroppingProjectile {
public:
    using DroppingProjectile::DroppingProjectile;

private:
    void AfterWound(SoldierUnit* survivor) override;
};

/// A falling sheaf of ice arrows, which weakens the unit it was aimed at.
class ProjectileHanBingJianYu final : public DroppingProjectile {
public:
    using DroppingProjectile::DroppingProjectile;

private:
    void AfterWound(SoldierUnit* survivor) override;
};

} // namespace fc
