#pragma once

#include "battle/field/Pose.h"
#include "battle/level/LevelDatabase.h"
#include "core/services/ILevelService.h"

namespace fc {

class BattleZoneProp;
class Engine;
class IGameDataService;

/// The units of both sides, and the ways in which whole armies come onto the field. A soldier whose type and
/// level have no statistics is left out.
class Armies {
public:
    Armies(Engine& engine, ILevelService& levelService, const BattleZoneProp& zone);

    const SoldierUnitList& Units() const { return m_soldierUnits; }
    SoldierUnitList LivingOfPlayer() const;

    /// Null when there is no such unit.
    SoldierUnit* At(int index) const;
    SoldierUnit* FirstEnemy() const;

    std::shared_ptr<SoldierUnit> Add(bool tmp, Vec3 size, const SoldierProp& prop, bool local,
                                     const Pose& center, Vec3 localPos, int killCoin, int slot);
    void Remove(SoldierUnit& unit);
    void RemoveEnemies();
    void ShutdownAll();
    void Clear();

    /// An undying random hero against ten enemies who keep coming back.
    void PlaceDemonstration();

    /// Groups in their cells of one side's grid, as plain units that cannot be dragged.
    void PlaceRecords(const SoldierDatas& records, bool local);

    /// A layout with the middle of its front row on `anchor`.
    void PlaceLayout(const LevelDatabase::Layout& layout, Vec3 anchor, bool local);
    void PlaceBoss(SoldierType type, int level);

    /// Enemies that wait on the next trial stage are on the field, but not counted.
    void SetEnemiesWaiting(bool waiting);

private:
    SoldierUnit* AddLoner(SoldierType type, int level, bool local, const Pose& pose, float size = 1);

    Engine& m_engine;
    ILevelService& m_levelService;
    IGameDataService& m_gameDataService;
    const BattleZoneProp& m_zone;
    SoldierUnitList m_soldierUnits;
};

} // namespace fc
