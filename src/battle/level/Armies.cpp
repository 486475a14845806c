/*
 * Owns the list of units for both sides and fills it in several ways: from stored records, from a
 * lattice layout, with a boss or with the demonstration. Each of them looks up the statistics for
 * a type and level, works out a pose from the zone and ends in Add, which creates the unit and
 * lists it. Removing one unit or clearing the list shuts units down before they are dropped.
 */
#include "battle/level/Armies.h"

#include "battle/field/BattleZoneProp.h"
#include "battle/units/SoldierUnit.h"
#include "core/data/SoldierTypeGenerator.h"
#include "core/services/IGameDataService.h"
#include "engine/Engine.h"

#include <algorithm>

namespace fc {
namespace {

constexpr int kShowEnemyCount = 10;
constexpr int kShowEnemyLevel = 3;
constexpr float kShowEnemySpread = 5;
constexpr float kBossSize = 1.5f;
constexpr int kLatticeColumnsPerCell = 3;

} // namespace

Armies::Armies(Engine& engine, ILevelService& levelService, const BattleZoneProp& zone)
    : m_engine(engine), m_levelService(levelService),
      m_gameDataService(engine.services.Resolve<IGameDataService>()), m_zone(zone)
{
}

// The result is a separate list that shares ownership, so it stays valid while units are removed
// from the main one.
SoldierUnitList Armies::LivingOfPlayer() const
{
    SoldierUnitList living;
    std::ranges::copy_if(m_soldierUnits, std::back_inserter(living),
                         [](const auto& unit) { return unit->local && unit->hp > 0; });
    return living;
}

SoldierUnit* Armies::At(int index) const
{
    return index >= 0 && index < std::ssize(m_soldierUnits) ? m_soldierUnits[index].get() : nullptr;
}

// Takes the first enemy in the order of adding, whatever its hp.
SoldierUnit* Armies::FirstEnemy() const
{
    const auto found = std::ranges::find(m_soldierUnits, false, &SoldierUnit::local);
    return found == m_soldierUnits.end() ? nullptr : found->get();
}

std::shared_ptr<SoldierUnit> Armies::Add(bool tmp, Vec3 size, const SoldierProp& prop, bool local,
                                         const Pose& center, Vec3 localPos, int killCoin, int slot)
{
    auto unit = std::make_shared<SoldierUnit>(m_levelService, m_engine.scheduler, tmp, size, prop,
                                              m_zone.GetSoldierAnim(prop.type), local, killCoin, slot);
    // The offset is added in world axes and is not turned by the pose's rotation.
    unit->soldierPos = center.position + localPos;
    unit->soldierRot = center.rotation;
    unit->localPos = localPos;
    unit->oriSoliderPos = unit->soldierPos;
    m_soldierUnits.push_back(unit);
    return unit;
}

void Armies::Remove(SoldierUnit& unit)
{
    // Shut down first, because the list may hold the last owner. After the erase the caller's
    // reference may be dangling.
    unit.Shutdown();
    std::erase_if(m_soldierUnits, [&](const auto& listed) { return listed.get() == &unit; });
}

void Armies::RemoveEnemies()
{
    std::erase_if(m_soldierUnits, [](const auto& unit) { return !unit->local; });
}

void Armies::ShutdownAll()
{
    for (const auto& unit : m_soldierUnits)
        unit->Shutdown();
}

void Armies::Clear()
{
    ShutdownAll();
    m_soldierUnits.clear();
}

void Armies::PlaceDemonstration()
{
    // The type is kept apart from the unit, so the enemies are chosen and placed even if the hero
    // has no statistics.
    const SoldierType heroType = SoldierTypeGenerator::RandomHero(m_engine.random);
    if (SoldierUnit* hero = AddLoner(heroType, kMaxSoldierLevel, true, m_zone.showLocalPos))
        hero->neverDead = true;

    // The dwarf has no way to reach far, so his enemies come to him.
    const auto enemyType =
        heroType == SoldierType::AiRenZhanShi ? SoldierType::JianShi : SoldierType::GongBing;
    for (int i = 0; i < kShowEnemyCount; ++i) {
        Pose pose = m_zone.showRemotePos;
        // Both shifts start from a fresh copy of the pose, so all enemies land in a square of edge
        // 10 around it.
        pose.position.x += m_engine.random.Range(-kShowEnemySpread, kShowEnemySpread);
        pose.position.z += m_engine.random.Range(-kShowEnemySpread, kShowEnemySpread);
        if (SoldierUnit* enemy = AddLoner(enemyType, kShowEnemyLevel, false, pose))
            enemy->autoRelive = true;
    }
}

void Armies::PlaceRecords(const SoldierDatas& records, bool local)
{
    // The player's own units are worth nothing when they die.
    const int killCoin = local ? 0 : m_gameDataService.GetLevelProp().killCoin;
    for (const SoldierDataPtr& record : records) {
        // Another player's army may have been stored with a card in the hand.
        const SoldierProp* prop = m_gameDataService.GetSoldierProp(record->type, record->level);
        if (!prop || !IsBoardSlot(record->slot))
            continue;

        const Pose cell{m_zone.GetUnitPos(record->slot, local, 0), m_zone.GetInitRot(local)};
        // One record becomes prop->num separate units, each with its own offset from the cell's
        // centre.
        for (int n = 0; n < prop->num; ++n)
            Add(false, Vec3(1), *prop, local, cell, m_zone.GetSubUnitOffset(n, prop->num), killCoin, 0);
    }
}

void Armies::PlaceLayout(const LevelDatabase::Layout& layout, Vec3 anchor, bool local)
{
    constexpr float kStep = LevelDatabase::kLatticeStep;
    // Finds the centre of lattice column 0. With 7 cells there are 21 columns, so it lies 10.5 -
    // 0.5 = 10 steps left of the anchor, and column 10 falls on the anchor itself.
    const float left =
        anchor.x - static_cast<float>(kLatticeColumnsPerCell * m_zone.xNum) * kStep / 2 + kStep / 2;
    // Entry rows count from the front backwards, which is towards lower z for the player and
    // higher z for the enemy.
    const float rearward = local ? -kStep : kStep;
    for (const LevelDatabase::SoldierEntry& entry : layout) {
        const Vec3 position(left + kStep * entry.x, anchor.y, anchor.z + rearward * entry.z);
        AddLoner(entry.type, entry.level, local, {position, m_zone.GetInitRot(local)});
    }
}

void Armies::PlaceBoss(SoldierType type, int level)
{
    AddLoner(type, level, false, m_zone.enemyPos, kBossSize);
}

void Armies::SetEnemiesWaiting(bool waiting)
{
    // Writes every unit, so the player's always end up not temporary, and passing false releases
    // all enemies.
    for (const auto& unit : m_soldierUnits)
        unit->isTemporary = waiting && !unit->local;
}

// The list owns the unit. The returned pointer is for setting flags right after placing, and is
// null without statistics.
SoldierUnit* Armies::AddLoner(SoldierType type, int level, bool local, const Pose& pose, float size)
{
    const SoldierProp* prop = m_gameDataService.GetSoldierProp(type, level);
    if (!prop)
        return nullptr;
    return Add(false, Vec3(size), *prop, local, pose, Vec3(0), m_gameDataService.GetLevelProp().killCoin, 0)
        .get();
}

} // namespace fc
