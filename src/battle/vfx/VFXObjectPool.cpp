/*
 * Keeps effects as slots in one array and hands out handles made of a slot's index and a use
 * number. Create takes a slot and stamps it with a fresh number, Update ages it and drives its
 * projectile, and Release clears the number, which spends every copy of the handle at once. Idle
 * slots wait in their entry's pool or, once that is full, in the spare list. Creating may grow the
 * array, so code here must not hold a reference to a slot across a call that may create.
 */
#include "battle/vfx/VFXObjectPool.h"

#include "battle/projectiles/ProjectileFactory.h"
#include "battle/projectiles/ProjectileFlyTo.h"
#include "battle/units/SoldierUnit.h"
#include "engine/Engine.h"
#include "engine/time/Tween.h"

namespace fc {
namespace {

constexpr float kCallHeight = 30.0f;
constexpr float kCallFadeTime = 1.0f;
constexpr float kBornTime = 1.0f;

std::uint32_t PopLast(std::vector<std::uint32_t>& slots)
{
    const std::uint32_t last = slots.back();
    slots.pop_back();
    return last;
}

} // namespace

VFXObjectPool::VFXObjectPool(Node& node)
    : VFXObjectPool(node, VFXDatabase::Parse(node.GetEngine().assets.Read(VFXDatabase::kPath)))
{
}

// m_pools gets one list per entry. Its size comes from the member and not from the parameter,
// which has been moved from by then; this relies on dataBase being declared before m_pools.
VFXObjectPool::VFXObjectPool(Node& node, VFXDatabase database)
    : Component(node), SceneSingleton(this), dataBase(std::move(database)), m_pools(dataBase.entries.size())
{
    // The keys are views of the names inside dataBase, which is const and outlives the map. Since
    // emplace leaves an existing key alone, a repeated name keeps its first entry.
    for (int entry = 0; entry < std::ssize(dataBase.entries); ++entry)
        m_entryByName.emplace(dataBase.entries[entry].name, entry);
}

VFXObjectPool::~VFXObjectPool() = default;

void VFXObjectPool::Update(float deltaTime)
{
    // By index: a projectile that lands plays its impact, which may move the slots.
    for (std::uint32_t index = 0; index < m_slots.size(); ++index) {
        // Neither this reference nor the one to its effect is used after the projectile's update,
        // which may move the array. The projectile itself is held by pointer and stays where it
        // is.
        Slot& slot = m_slots[index];
        if (slot.use == 0)
            continue;

        Effect& effect = slot.effect;
        effect.age += deltaTime;
        // Takes the planned age and not the current one, so the frame length does not matter: with
        // a stop at 1.0 and an age of 1.03, it records 1.0.
        if (effect.age >= slot.stopAge)
            effect.stoppedAge = slot.stopAge;
        if (effect.age >= slot.releaseAge)
            Release({index, slot.use});
        else if (slot.projectile)
            slot.projectile->Update(deltaTime);
    }
}

EffectHandle VFXObjectPool::Create(std::string_view name, Vec3 pos, bool local)
{
    const auto found = m_entryByName.find(name);
    if (found == m_entryByName.end())
        return {};
    const int entry = found->second;

    // Skips 0 when the counter wraps around, because 0 marks an idle slot and an empty handle.
    if (++m_lastUse == 0)
        ++m_lastUse;
    const EffectHandle handle{TakeSlot(entry), m_lastUse};
    const auto& autoRelease = TemplateOf(entry).autoRelease;

    // Looked up only after TakeSlot, which may have moved the array.
    Slot& slot = m_slots[handle.slot];
    slot.effect = {.entry = entry, .position = pos, .origin = pos, .local = local, .seed = handle.use};
    slot.use = handle.use;
    slot.stopAge = kNever;
    slot.releaseAge = autoRelease ? autoRelease->playTime : kNever;
    if (slot.projectile)
        slot.projectile->Reset(handle);
    return handle;
}

// Prefers an idle slot of the same entry, whose projectile can be used again as it is. Otherwise
// it takes a spare one and replaces its projectile, or drops it if this entry has none. The slot
// stays marked as idle until Create stamps it.
std::uint32_t VFXObjectPool::TakeSlot(int entry)
{
    if (!m_pools[entry].empty())
        return PopLast(m_pools[entry]);

    if (m_spareSlots.empty()) {
        // A new slot passes through the spare list too, so that it is fitted out by the same lines
        // below.
        m_spareSlots.push_back(static_cast<std::uint32_t>(m_slots.size()));
        m_slots.emplace_back();
    }
    const std::uint32_t index = PopLast(m_spareSlots);
    const auto& projectile = TemplateOf(entry).projectile;
    m_slots[index].projectile = projectile ? CreateProjectile(*projectile, *this) : nullptr;
    return index;
}

VFXObjectPool::Slot* VFXObjectPool::FindSlot(EffectHandle handle)
{
    const bool isInUse = handle && handle.slot < m_slots.size() && m_slots[handle.slot].use == handle.use;
    return isInUse ? &m_slots[handle.slot] : nullptr;
}

Effect* VFXObjectPool::Find(EffectHandle handle)
{
    Slot* slot = FindSlot(handle);
    return slot ? &slot->effect : nullptr;
}

Projectile* VFXObjectPool::FindProjectile(EffectHandle handle)
{
    Slot* slot = FindSlot(handle);
    return slot ? slot->projectile.get() : nullptr;
}

void VFXObjectPool::Release(EffectHandle handle)
{
    Slot* slot = FindSlot(handle);
    if (!slot)
        return;
    // From here on the handle finds nothing, so a second Release cannot put the same slot on a
    // list twice.
    slot->use = 0;
    const int entry = slot->effect.entry;
    // With a poolSize of 6, the seventh idle slot goes to the spare list, where another entry may
    // claim it.
    const bool hasRoom = std::ssize(m_pools[entry]) < dataBase.entries[entry].poolSize;
    (hasRoom ? m_pools[entry] : m_spareSlots).push_back(handle.slot);
}

void VFXObjectPool::ReleaseDelay(EffectHandle handle, float delayTime, float stopTime)
{
    Slot* slot = FindSlot(handle);
    if (!slot)
        return;
    // Can only bring the end forward. At age 0.5 with an automatic release at 1.5, a delay of 1
    // and a stop time of 1 set the stop to 1.5, but the release stays at 1.5 and does not move to
    // 2.5.
    slot->stopAge = std::min(slot->stopAge, slot->effect.age + delayTime);
    slot->releaseAge = std::min(slot->releaseAge, slot->effect.age + delayTime + stopTime);
}

void VFXObjectPool::Play(std::string_view name, Vec3 pos, float delayTime, float stopTime, bool local)
{
    ReleaseDelay(Create(name, pos, local), delayTime, stopTime);
}

void VFXObjectPool::FireProjectile(std::string_view name, SoldierUnit& fireUnit, SoldierUnit* targetUnit,
                                   Vec3 endPos, ILevelService& levelService)
{
    Projectile* projectile = FindProjectile(Create(name, fireUnit.soldierPos, fireUnit.local));
    if (!projectile)
        return;
    projectile->levelService = &levelService;
    projectile->Launch(fireUnit, targetUnit, endPos);
}

void VFXObjectPool::FireProjectileFlyTo(std::string_view name, Vec3 start, Vec3 end)
{
    if (auto* projectile = dynamic_cast<ProjectileFlyTo*>(FindProjectile(Create(name, start))))
        projectile->Fire(start, end);
}

void VFXObjectPool::PlayCallVFX(Vec3 target, float duration)
{
    const EffectHandle call = Create("CallHero", target + kUp * kCallHeight);
    // Captures the handle and not the record, which may move or be given back while the tween
    // runs; a step that finds nothing is skipped.
    const auto fall = [this, call, target](float height) {
        if (Effect* effect = Find(call))
            effect->position = target + kUp * height;
    };
    Animate(Tween::Value(kCallHeight, 0.0f, duration, fall).With(Ease::OutSine));
    ReleaseDelay(call, duration, kCallFadeTime);
}

void VFXObjectPool::PlayBornVFX(Vec3 pos)
{
    Play("BornHero", pos, kBornTime, 0.0f);
}

void VFXObjectPool::PlayMergedBorn(Vec3 pos)
{
    Play("MergedBorn", pos, kBornTime, 0.0f);
}

EffectHandle VFXObjectPool::PlayMergeTips(Vec3 pos)
{
    return Create("MergeTips", pos);
}

void VFXObjectPool::InitPos(EffectHandle mergeTips, float height)
{
    Effect* effect = Find(mergeTips);
    if (!effect)
        return;
    // A template without merge tips leaves the arrow's offset as it was. With a worldOffset of 0.5
    // upwards and a height of 2, the arrow floats 2.5 above the effect's position.
    if (const auto& hint = TemplateOf(effect->entry).mergeTips)
        effect->arrowOffset = hint->worldOffset + Vec3(0.0f, height, 0.0f);
}

} // namespace fc
