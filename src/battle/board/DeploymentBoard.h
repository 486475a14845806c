#pragma once

#include "battle/board/DragGroup.h"
#include "engine/scene/ObjectPool.h"

namespace fc {

class BattleZoneProp;

/// The groups on the player's grid and in the hand, and the rules by which they move, swap, merge and go back
/// to the barracks. It keeps the save's two soldier lists in step. `ILevelService` describes the operations.
class DeploymentBoard : public Component {
public:
    DeploymentBoard(Node& node, BattleZoneProp& zone);

    /// Puts a group on the board for each record of the saved field army.
    void PlaceSavedArmy();

    /// Empties the board. Soldiers and records stay, except that a card in the hand goes back to the
    /// barracks.
    void ClearDragUnit();

    void AddDragGroup(const SoldierDataPtr& data, bool merged, bool bounceAnim, float delayShowTime,
                      bool tmp);
    DragGroup* AddDragGroupToTouch(const SoldierDataPtr& data, bool isNeedUpdateData);
    void AddSoldierInLevel(const SoldierDataPtr& data, bool tmp, float delayShowTime);
    void AddNeverDeadSoldierInLevel(const SoldierDataPtr& data);
    void AddDebugSoldierInLevel(const SoldierDataPtr& data);
    void RemoveDragGroup(DragGroup& group);
    bool RemoveDragGroupInCard(DragGroup& group);
    void RemoveAllDragGroup(bool isCollectionHero);
    void UpdateDragGroup(DragGroup& group);
    void AutoMergedAll();
    void Upgrade(const SoldierDataPtr& one, const SoldierDataPtr& two);

    /// Null for a free cell.
    DragGroup* GroupInSlot(int slot) const;
    bool IsIdleUnitInSlot() const;
    int GetEmptySlot() const;
    bool HasGroupOfType(SoldierType type) const;
    bool Holds(const DragGroup& group) const;
    int GetInBattleSoldierNum(bool isIncludeHero) const;
    bool IsNeedSoldierBarracksUpperLimitTips(int needSlotNum, bool isTips);

    /// How many kinds of group the automatic merge would find a pair of.
    int GetCanUpgradeNumber() const { return static_cast<int>(FindMergeable().size()); }
    static bool GetAfterStageVictoryMoveEnd(const std::vector<DragGroup*>& groups);

private:
    /// Two or more groups of one type and level, in the order they came.
    using AutoMegedUnitGroup = std::vector<DragGroup*>;

    bool CanPlace(const SoldierDataPtr& data) const;
    DragGroup& Place(const SoldierDataPtr& data, Vec3 position, bool bounceAnim, float delayShowTime,
                     bool tmp);
    void Move(DragGroup& group, int slot);

    /// Replaces the two by one group of the next level in the cell of `staying`.
    void Merge(DragGroup& staying, DragGroup& leaving);

    std::vector<AutoMegedUnitGroup> FindMergeable() const;

    /// The field army holds each hero once.
    bool IsSecondHero(const SoldierDataPtr& data) const;
    /// A guest of an earlier stage has neither a group nor a record, but stands in its cell all the same.
    bool IsHeldByTrialGuest(int slot) const;
    bool IsCard(const SoldierDataPtr& data) const;
    /// A card in the hand has just left the barracks, and a hero takes no room there.
    bool HasRoomInBarracks(const DragGroup& group) const;
    /// Drops a group that may still be carried into its own cell.
    void PutBack(DragGroup& group);
    void MoveRecordToBarracks(const SoldierDataPtr& data);
    void ShowLackOfSpace();

    BattleZoneProp& m_zone;
    IUserDataService& m_userDataService;
    IGameDataService& m_gameDataService;
    ILevelService& m_levelService;
    ObjectPool<DragGroup> m_pool;

    /// In the order they came. A group's `slot` is the only record of its cell, so none can go stale.
    std::vector<DragGroup*> m_activeDragGroup;
};

} // namespace fc
