#pragma once

#include "battle/projectiles/Projectile.h"

#include <memory>
#include <string_view>

namespace fc {

bool IsProjectileKind(std::string_view kind);

/// Null for an unknown kind. The projectile refers to `authored`.
std::unique_ptr<Projectile> CreateProjectile(const ProjectileTemplate& authored, VFXObjectPool& pool);

} // namespace fc
