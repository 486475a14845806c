#pragma once

#include "battle/projectiles/ProjectileTemplate.h"
#include "battle/vfx/Effect.h"
#include "engine/base/Ref.h"

#include <optional>
#include <span>

namespace fc {

class ILevelService;
class SoldierUnit;
class VFXObjectPool;
enum class ElementAttr;

/// What all projectiles share: a flight that carries a pooled effect along a path, and a hit at its end.
/// The pool owns them, and lends each out again and again.
class Projectile {
public:
    Projectile(const ProjectileTemplate& authored, VFXObjectPool& pool) : m_authored(authored), m_pool(pool)
    {
    }
    virtual ~Projectile() = default;

    /// Ready to be fired, on that effect.
    void Reset(EffectHandle effect);
    /// Fires as an attack or a fan of `fireUnit`'s, with what its row gives this kind. The kinds that only
    /// skills fire ignore it.
    virtual void Launch(SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3 endPos);
    virtual void Update(float deltaTime);

    /// Set by whoever fires it.
    ILevelService* levelService = nullptr;

protected:
    enum class Path { Straight, Arc, Drop };

    void Load(SoldierUnit& fireUnit, SoldierUnit* targetUnit, float radius, int damage);
    /// From the shooter to the target, with a head start of `fireOffset`. Without a target it is given back.
    void FlyAtTarget(Path path);
    /// Starts a tenth of the way along.
    void FlyBetween(Vec3 start, Vec3 end, Path path);
    /// Bends the end of the path to where the target now is.
    void FollowTarget();
    virtual void Hit() {}

    /// The enemies of the shooter around the end point, or along the path, at most `maxDamageNum` of them.
    /// None when the shooter's fight is over.
    std::span<const int> VictimsAroundEnd() const;
    std::span<const int> VictimsAlongPath() const;
    /// Damages the unit at that index, and returns it if it survives.
    SoldierUnit* Wound(int index) const;
    void WoundTarget() const;
    void PlayImpact() const;

    Effect& GetEffect() const;
    void GiveBack();

    const ProjectileTemplate& m_authored;
    VFXObjectPool& m_pool;
    EffectHandle m_effect;
    Ref<SoldierUnit> m_fireUnit;
    Ref<SoldierUnit> m_targetUnit;

private:
    void TakeOff(Vec3 start, Vec3 end, Path path, float timeScale, float progress);
    void MoveAlongPath();
    Quat FacingAlong(Vec3 movement) const;
    bool IsShooterFighting() const;
    std::span<const int> Capped(std::span<const int> victims) const;

    /// The shooter's, which may have left the field before the missile lands.
    ElementAttr m_element{};
    bool m_local = true;
    float m_radius = 0.0f;
    int m_damage = 0;

    /// None until it is fired.
    std::optional<Path> m_path;
    Vec3 m_projectileStart{0.0f};
    Vec3 m_projectileMiddle{0.0f};
    Vec3 m_projectileEnd{0.0f};
    /// Progress a second, and progress from 0 to 1.
    float m_timeScale = 0.0f;
    float m_progress = 0.0f;
};

} // namespace fc
