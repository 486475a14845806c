#pragma once

#include "battle/vfx/Effect.h"
#include "battle/vfx/VFXDatabase.h"
#include "engine/scene/Component.h"

#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fc {

class ILevelService;
class Projectile;
class SoldierUnit;

/// Lends out the effects and projectiles of the battle and the board by name, and moves them on each frame.
/// They are records in one array, used over and over, so a volley allocates nothing. A name that the database
/// lacks gives an empty handle, and every operation on an empty or spent handle does nothing.
class VFXObjectPool : public Component, public SceneSingleton<VFXObjectPool> {
public:
    /// With the game's own database.
    explicit VFXObjectPool(Node& node);
    /// Of two entries with one name, the first counts.
    VFXObjectPool(Node& node, VFXDatabase database);
    ~VFXObjectPool() override;

    /// The effect is the caller's until it is given back.
    EffectHandle Create(std::string_view name, Vec3 pos = Vec3(0.0f), bool local = true);
    /// Null once it has been given back. The record may move at the next `Create`.
    Effect* Find(EffectHandle handle);
    /// Null when the effect is no projectile.
    Projectile* FindProjectile(EffectHandle handle);
    void Release(EffectHandle handle);
    /// Stops its emission after `delayTime`, and gives it back `stopTime` later. Both are game time.
    void ReleaseDelay(EffectHandle handle, float delayTime, float stopTime);
    void Play(std::string_view name, Vec3 pos, float delayTime, float stopTime, bool local = true);

    /// Shoots at `targetUnit`, or without one towards `endPos`, with the damage that the shooter's row gives
    /// this kind of projectile.
    void FireProjectile(std::string_view name, SoldierUnit& fireUnit, SoldierUnit* targetUnit, Vec3 endPos,
                        ILevelService& levelService);
    void FireProjectileFlyTo(std::string_view name, Vec3 start, Vec3 end);

    /// The light that falls from the sky onto a new soldier's cell.
    void PlayCallVFX(Vec3 target, float duration);
    void PlayBornVFX(Vec3 pos);
    void PlayMergedBorn(Vec3 pos);
    /// The caller keeps the hint, and gives it back with `Release`.
    EffectHandle PlayMergeTips(Vec3 pos);
    /// Floats a merge hint's arrow over soldiers of that height.
    void InitPos(EffectHandle mergeTips, float height);

    /// Calls `visit(const Effect&)` for every effect in use.
    template <class Visit>
    void ForEachEffect(Visit visit) const
    {
        for (const Slot& slot : m_slots) {
            if (slot.use != 0)
                visit(slot.effect);
        }
    }

    const VFXDatabase dataBase;

private:
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    struct Slot {
        Effect effect{};
        /// That of its handle; 0 while idle.
        std::uint32_t use = 0;
        /// The ages at which it stops emitting and is given back.
        float stopAge = kNever;
        float releaseAge = kNever;
        /// Stays with the slot while it is idle.
        std::unique_ptr<Projectile> projectile;
    };

    void Update(float deltaTime) override;

    const EffectTemplate& TemplateOf(int entry) const { return dataBase.entries[entry].effectTemplate; }
    Slot* FindSlot(EffectHandle handle);
    std::uint32_t TakeSlot(int entry);

    std::unordered_map<std::string_view, int> m_entryByName;
    std::vector<Slot> m_slots;
    /// The idle slots of each entry.
    std::vector<std::vector<std::uint32_t>> m_pools;
    /// Slots that came back to a full pool. Any entry may take one and make it its own.
    std::vector<std::uint32_t> m_spareSlots;
    std::uint32_t m_lastUse = 0;
};

} // namespace fc
