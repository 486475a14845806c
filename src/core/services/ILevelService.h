#pragma once

#include "core/services/LevelData.h"
#include "core/types/BattleTypes.h"
#include "core/types/SoldierData.h"
#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace fc {

class DragGroup;
class KDQuery;
class SoldierUnit;
struct SoldierProp;

using SoldierUnitList = std::vector<std::shared_ptr<SoldierUnit>>;

/// The battle: both armies, the deployment board and the result.
///
/// A battle is first set up, which builds the armies and leaves `IsBattleOver` true, and later started, which
/// applies the wheel's bonuses and lets them fight. A set-up leaves nothing of the battle before it.
class ILevelService {
public:
    virtual ~ILevelService() = default;

    /// Needs the static tables, the save and the battle's scene.
    virtual void Init() = 0;
    virtual void Update(float deltaTime) = 0;

    /// Sets up and starts the demonstration, which goes on until the next set-up.
    virtual void StartShowLevel() = 0;
    /// Sets a campaign level up, and stores it as the player's level.
    virtual void StartLevel(int level) = 0;
    /// Sets the first stage of a trial up, and stores the level as the player's trial level.
    virtual void StartTrialLevel(int level) = 0;
    /// For developers: sets the layouts of two campaign levels up against each other.
    virtual void StartADLevel(int levelMy, int levelEnemy) = 0;
    /// Sets the player's army up against another player's.
    virtual void StartPVP(const SoldierDatas& remoteSoldiers) = 0;
    virtual void StartBossLevel(SoldierType type, int level, int bossCoin, float bossHPAdd,
                                int bossWinHeroLevel) = 0;
    /// After `delay` seconds, asks for the wheel of boss 0, 1 or 2 and spends one of its tickets.
    virtual void BossBattleSpin(int boss, float delay) = 0;

    virtual void StartBattle() = 0;
    /// Starts the fight of the current trial stage.
    virtual void StartTrialBattle() = 0;
    virtual void StartPVPBattle() = 0;
    virtual void StartBossBattle() = 0;

    /// Ends the fight and publishes what it pays; a won trial stage opens the wheel for the next instead.
    virtual void Win(bool win) = 0;
    virtual void OnDead(SoldierUnit& unit, bool local) = 0;
    /// True whenever no fight is running.
    virtual bool IsBattleOver() const = 0;
    virtual void SetBattleOver(bool isOver) = 0;
    /// The kind of the fight last started; a set-up does not change it.
    virtual BattleType GetBattleType() const = 0;
    virtual LevelData& GetLevelData() = 0;
    /// Campaign and trial defeats since the last such victory.
    virtual int GetLoseCount() const = 0;
    /// What one fallen enemy pays.
    virtual int GetKillCoin() const = 0;
    virtual void SetKillCoin(int killCoin) = 0;
    /// The share of its hit points that the boss has left, from 0 to 1.
    virtual float GetBossHpPercent() const = 0;
    virtual void SetBossHpPercent(float bossHpPercent) = 0;
    /// The boss's full hit points.
    virtual int GetBossHp() const = 0;
    virtual void SetBossHp(int bossHp) = 0;

    /// True while winning the trial stage in hand leads to a walk to another.
    virtual bool IsAfterStageVictoryNeedMove() const = 0;
    /// Moves on to the next trial stage and places the enemies of stage `index`, who do not count yet.
    virtual void EnterTurn(int index) = 0;
    /// The trial stage, 0 to 2, and 3 once the last is decided.
    virtual int GetTrialIndex() const = 0;
    virtual void SetTrialIndex(int index) = 0;

    /// Creates a unit at `centerPos + localPos`. A `tmp` one is a ghost.
    virtual std::shared_ptr<SoldierUnit> AddSoliderUnit(bool tmp, Vec3 size, const SoldierProp& prop,
                                                        bool local, Vec3 centerPos, Quat rot, Vec3 localPos,
                                                        int killCoin, int slot) = 0;
    virtual void RemoveSoldierUnit(SoldierUnit& unit) = 0;
    /// The live list of both sides; the spatial queries answer with indices into it.
    virtual const SoldierUnitList& GetSoldierUnits() const = 0;
    /// The player's living units.
    virtual SoldierUnitList GetMySoldierUnits() const = 0;
    /// Null outside the list.
    virtual SoldierUnit* GetSoliderUnit(int id) const = 0;
    virtual KDQuery& GetFindQuery() = 0;
    /// Damages the unit at `index`, if there is one, scaled by the two elements.
    virtual void Damage(int index, int damage, ElementAttr initiatorEA) = 0;
    virtual float GetElementAddition(ElementAttr selfEA, ElementAttr enemyEA) const = 0;
    virtual int ElementDamage(int damage, ElementAttr selfEA, ElementAttr enemyEA) const = 0;

    /// Places a group in its record's cell, unless one stands there. A `tmp` group is not in the save.
    virtual void AddDragGroup(SoldierDataPtr soldierData, bool merged, bool bounceAnim, float delayShowTime,
                              bool tmp) = 0;
    /// Puts a group under the finger. With `isNeedUpdateData` the record leaves the barracks, and the answer
    /// is null when it is not there: an automatic merge may have used the card up.
    virtual DragGroup* AddDragGroupToTouch(SoldierDataPtr soldierData, bool isNeedUpdateData) = 0;
    /// Gives the player a new group. A hero who cannot join the board becomes a card.
    virtual void AddSoldierInLevel(SoldierDataPtr soldierData, bool tmp, float delayShowTime,
                                   bool isSpin) = 0;
    /// For developers: a temporary group that takes no damage.
    virtual void AddNeverDeadSoldierInLevel(SoldierDataPtr soldierData) = 0;
    /// Takes the group off the board and out of the save.
    virtual void RemoveDragGroup(DragGroup& unit) = 0;
    /// Sends the group back to the barracks. A full barracks takes no soldier from the board: the group then
    /// drops back into its cell, the lack-of-space window opens and the answer is false.
    virtual bool RemoveDragGroupInCard(DragGroup& unit) = 0;
    /// Recalls the board to the barracks, if it all fits; the heroes too with `isCollectionHero`.
    virtual void RemoveAllDragGroup(bool isCollectionHero) = 0;
    /// Drops the group where it stands: it moves, swaps or merges.
    virtual void UpdateDragGroup(DragGroup& unit) = 0;
    /// Merges until nothing more can merge.
    virtual void AutoMergedAll() = 0;
    /// Merges two of the player's cards into one of the next level.
    virtual void Upgrade(SoldierDataPtr one, SoldierDataPtr two) = 0;

    virtual bool HaveUnitInSlot(int slot) const = 0;
    /// True when some cell holds no group.
    virtual bool IsIdleUnitInSlot() const = 0;
    /// The first cell that is free on the board and in the save, or -1.
    virtual int GetEmptySlot() const = 0;
    /// True when a group of the type, hero or not, is on the board.
    virtual bool IsSameTypeHeroInBattle(SoldierType type) const = 0;
    virtual bool IsCurSoldierInBattle(const DragGroup& unit) const = 0;
    /// The groups of the saved field army.
    virtual int GetInBattleSoldierNum(bool isIncludeHero) const = 0;
    virtual bool IsSoldierInBattle() const = 0;
    /// True when that many new soldiers would not fit; `isTips` then opens the lack-of-space window.
    virtual bool IsNeedSoldierBarracksUpperLimitTips(int needSlotNum, bool isTips) = 0;
};

} // namespace fc
