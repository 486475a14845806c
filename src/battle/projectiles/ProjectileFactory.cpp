/*
 * Turns the kind named in a template into a new projectile of the matching class, by way of one
 * constant table that pairs each name with a function that makes it.
 */
#include "battle/projectiles/ProjectileFactory.h"

#include "battle/projectiles/AimedProjectiles.h"
#include "battle/projectiles/DroppingProjectiles.h"
#include "battle/projectiles/LineProjectiles.h"
#include "battle/projectiles/ProjectileFlyTo.h"

#include <algorithm>
#include <array>

namespace fc {
namespace {

// Gives each class a maker with the same signature, so that the table can hold plain function
// pointers. Class needs the constructor that Projectile has.
template <class Class>
std::unique_ptr<Projectile> Make(const ProjectileTemplate& authored, VFXObjectPool& pool)
{
    return std::make_unique<Class>(authored, pool);
}

struct Kind {
    std::string_view name;
    std::unique_ptr<Projectile> (*make)(const ProjectileTemplate&, VFXObjectPool&);
};

// A new kind needs a row here: without one, IsProjectileKind is false for its name and
// CreateProjectile returns null.
constexpr std::array kKinds{
    Kind{"ProjectileGong", Make<ProjectileGong>},
    Kind{"ProjectileNu", Make<ProjectileNu>},
    Kind{"ProjectileNuChe", Make<ProjectileNuChe>},
    Kind{"ProjectileTouShiChe", Make<ProjectileTouShiChe>},
    Kind{"ProjectileShanDian", Make<ProjectileShanDian>},
    Kind{"ProjectileLeiDianTuXi", Make<ProjectileLeiDianTuXi>},
    Kind{"ProjectileYunShi", Make<ProjectileYunShi>},
    Kind{"ProjectileShenHuo", Make<ProjectileShenHuo>},
    Kind{"ProjectileHanBingJianYu", Make<ProjectileHanBingJianYu>},
    Kind{"ProjectileFlyTo", Make<ProjectileFlyTo>},
};

const Kind* FindKind(std::string_view name)
{
    const auto found = std::ranges::find(kKinds, name, &Kind::name);
    // The pointer leads into the constant table, so it stays valid as long as the program runs.
    return found == kKinds.end() ? nullptr : &*found;
}

} // namespace

bool IsProjectileKind(std::string_view kind)
{
    return FindKind(kind) != nullptr;
}

std::unique_ptr<Projectile> CreateProjectile(const ProjectileTemplate& authored, VFXObjectPool& pool)
{
    const Kind* kind = FindKind(authored.kind);
    return kind ? kind->make(authored, pool) : nullptr;
}

} // namespace fc
