/*
 * Moves groups between the hand, the cells and the barracks, and changes the save's records along
 * with them. Groups come from a pool and enter `m_activeDragGroup` through `Place`; they leave it
 * through `RemoveDragGroup`, or all together in `ClearDragUnit`. When a group is let go,
 * `UpdateDragGroup` decides whether it returns, merges, swaps or goes to the barracks. A removed
 * group is reused, so pointers to it must not be kept across a removal, a merge or a deselection.
 */
#include "battle/board/DeploymentBoard.h"

#include "battle/board/DragObjectFactory.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/units/SoldierUnit.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/IUserDataService.h"
#include "core/tips/GetSoldierTips.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace fc {
namespace {

constexpr int kPooledAtStart = 16;
constexpr int kMostPooled = 64;

// Heroes are not excluded here, only in `FindMergeable`. That method also passes the same group
// twice, which asks whether the group could merge at all.
bool CanMerge(const DragGroup& one, const DragGroup& two)
{
    return one.type == two.type && one.level == two.level && one.level < kMaxSoldierLevel && !one.tmp &&
           !two.tmp;
}

/// Sorts the groups into lists of equal key; lists and members keep their order of appearance.
template <class Key>
std::vector<std::vector<DragGroup*>> Buckets(const std::vector<DragGroup*>& groups, Key DragGroup::*key)
{
    std::vector<std::vector<DragGroup*>> buckets;
    for (DragGroup* group : groups) {
        // A bucket gets its first member as soon as it is made, so `front` always exists. Types A,
        // B, A give the buckets [A, A] and [B].
        const auto found = std::ranges::find_if(
            buckets, [&](const auto& bucket) { return bucket.front()->*key == group->*key; });
        (found == buckets.end() ? buckets.emplace_back() : *found).push_back(group);
    }
    return buckets;
}

} // namespace

DeploymentBoard::DeploymentBoard(Node& node, BattleZoneProp& zone)
    : Component(node), m_zone(zone), m_userDataService(Service<IUserDataService>()),
      m_gameDataService(Service<IGameDataService>()), m_levelService(Service<ILevelService>()),
      m_pool(std::make_unique<DragObjectFactory>(node), kPooledAtStart, kMostPooled)
{
}

void DeploymentBoard::PlaceSavedArmy()
{
    // Walks a copy of the list, so that nothing set off by placing a group can disturb the loop.
    for (const SoldierDataPtr& data : SoldierDatas(m_userDataService.GetMySoldierData()))
        AddDragGroup(data, false, false, 0, false);
}

void DeploymentBoard::ClearDragUnit()
{
    // The card in the hand is dealt with first, while it is still in the list, so that its record
    // returns to the barracks.
    if (DragGroup* inHand = GroupInSlot(DragGroup::kHandSlot))
        RemoveDragGroupInCard(*inHand);

    // The list is emptied before the loop, so `Holds` is already false for these groups when
    // `PutBack` ends a selection. `ClearState` is used rather than `Destory`, which would delete
    // the records and the soldiers.
    for (DragGroup* group : std::exchange(m_activeDragGroup, {})) {
        PutBack(*group);
        group->ClearState();
        m_pool.Free(*group);
    }
}

void DeploymentBoard::AddDragGroup(const SoldierDataPtr& data, bool merged, bool bounceAnim,
                                   float delayShowTime, bool tmp)
{
    // Data without properties and cells already taken are passed over silently, so a caller cannot
    // count on a new group.
    if (!CanPlace(data) || GroupInSlot(data->slot))
        return;

    // A trial index beyond the last stage uses the last one: with three stages, index 5 becomes 2.
    const int stage = std::min(m_levelService.GetTrialIndex(), BattleZoneProp::kTrialStageCount - 1);
    DragGroup& group =
        Place(data, m_zone.GetUnitPos(data->slot, true, stage), bounceAnim, delayShowTime, tmp);
    MessageHub::Publish(UpdateBattleSoldierMessage{{&m_levelService}});
    if (merged)
        group.Merged();
}

DragGroup* DeploymentBoard::AddDragGroupToTouch(const SoldierDataPtr& data, bool isNeedUpdateData)
{
    // The hand holds one group, and putting down the last can merge this very card away.
    DragGroup::DeselectCurrent();
    if (!CanPlace(data) || (isNeedUpdateData && !IsCard(data)))
        return nullptr;

    // Set before `Place`, because the group copies its slot from the record.
    data->slot = DragGroup::kHandSlot;
    if (isNeedUpdateData) {
        m_userDataService.RemoveMySoldierDataInCard(data, false);
        m_userDataService.AddMySoldierData(data);
    }
    DragGroup& group = Place(data, Vec3(0), false, 0, false);
    group.InitSelected();
    return &group;
}

void DeploymentBoard::AddSoldierInLevel(const SoldierDataPtr& data, bool tmp, float delayShowTime)
{
    // A soldier without a cell, or a hero already in the field army, becomes a card instead. A
    // temporary soldier skips this and gets no record at all; with a negative slot nothing happens
    // to it.
    if (!tmp && (data->slot < 0 || IsSecondHero(data)))
        return m_userDataService.AddMySoldierDataInCard(data, true);

    if (!tmp)
        m_userDataService.AddMySoldierData(data);
    if (data->slot >= 0)
        AddDragGroup(data, false, true, delayShowTime, tmp);
}

void DeploymentBoard::AddNeverDeadSoldierInLevel(const SoldierDataPtr& data)
{
    // Placed as temporary, so the group has no record added for it here and can never merge.
    if (CanPlace(data) && !GroupInSlot(data->slot))
        Place(data, m_zone.GetUnitPos(data->slot, true, 0), true, 0, true).SetNeverDead();
}

void DeploymentBoard::AddDebugSoldierInLevel(const SoldierDataPtr& data)
{
    if (data->slot >= 0)
        AddNeverDeadSoldierInLevel(data);
}

void DeploymentBoard::RemoveDragGroup(DragGroup& group)
{
    // Only a group still in the list is destroyed and freed, so a second call cannot put it in the
    // pool twice. The message goes out either way.
    if (std::erase(m_activeDragGroup, &group) > 0) {
        group.GetNode().SetActive(false);
        group.Destory();
        m_pool.Free(group);
    }
    MessageHub::Publish(UpdateBattleSoldierMessage{{&m_levelService}});
}

bool DeploymentBoard::RemoveDragGroupInCard(DragGroup& group)
{
    if (!HasRoomInBarracks(group)) {
        PutBack(group);
        ShowLackOfSpace();
        return false;
    }

    // The record has to move first, because `RemoveDragGroup` makes the group let go of
    // `soldierData`.
    if (m_userDataService.IsPhantomSoldier(group.soldierData))
        MoveRecordToBarracks(group.soldierData);
    RemoveDragGroup(group);
    return true;
}

void DeploymentBoard::RemoveAllDragGroup(bool isCollectionHero)
{
    // Removing a group forgets which one is selected, and that one would stay in the air.
    DragGroup::DeselectCurrent();

    // A copy, because each removal changes `m_activeDragGroup`. It is taken after the deselection,
    // which may itself merge or remove groups.
    std::vector<DragGroup*> recalled = m_activeDragGroup;
    std::erase_if(recalled, [&](const DragGroup* group) {
        return !m_userDataService.IsPhantomSoldier(group->soldierData) ||
               (IsHeroType(group->type) && !isCollectionHero);
    });
    const auto takesRoom = [](const DragGroup* group) { return !IsHeroType(group->type); };
    // All or nothing: with 3 free places and 4 groups that are not heroes, none is recalled.
    // Heroes are left out of the count.
    if (m_userDataService.GetSoldierSlotNum() < std::ranges::count_if(recalled, takesRoom))
        return ShowLackOfSpace();

    for (DragGroup* group : recalled)
        RemoveDragGroupInCard(*group);
    m_userDataService.UpdateSoldierDicAndSave();
    MessageHub::Publish(
        BattlePocketMenuViewClickType{{&m_levelService}, BattlePocketMenuClickType::RefreshList});
}

void DeploymentBoard::UpdateDragGroup(DragGroup& group)
{
    // Called when a group is let go. The cell under the group decides everything that follows;
    // `group.slot` still names the cell it came from.
    const int target = m_zone.GetUnitSlot(group.GetNode().WorldPosition(), true);
    DragGroup* occupant = GroupInSlot(target);
    if (occupant == &group)
        return Move(group, target);
    if (occupant && CanMerge(*occupant, group))
        return Merge(*occupant, group);

    if (IsSecondHero(group.soldierData)) {
        RemoveDragGroupInCard(group);
        return GetSoldierTips::Announce("barracks.HeroesGoIntoBattleTip");
    }

    // The occupant goes where the group came from, and for a group out of the hand that is the barracks.
    const int old = group.slot;
    // Asked before anything moves. Once the occupant has a slot off the board, `HasRoomInBarracks`
    // no longer checks for space.
    if (occupant && !HasRoomInBarracks(*occupant) && !IsBoardSlot(old)) {
        RemoveDragGroupInCard(group);
        return ShowLackOfSpace();
    }
    // A group from cell 3 dropped on an occupied cell 7 takes 7, and the occupant goes to 3. If
    // the group came from the hand, the occupant gets the hand's slot, and `UpdateSlot` then sends
    // it to the barracks. Between the two moves both groups have the same slot.
    Move(group, target);
    if (occupant)
        Move(*occupant, old);
}

void DeploymentBoard::AutoMergedAll()
{
    DragGroup::DeselectCurrent();
    m_userDataService.AutoMergedAllCard();
    m_userDataService.UpdateSoldierDicAndSave();

    // Of each kind, the first half stay in their cells and take in the second half.
    while (GetCanUpgradeNumber() > 0) {
        // Searched again each round, because merged groups can pair up in turn: four of level 1
        // become two of level 2, then one of level 3. Of five equals, the first two take in the
        // third and fourth, and the fifth waits. Each merge leaves fewer groups, so the loop ends.
        for (const AutoMegedUnitGroup& equals : FindMergeable()) {
            const std::size_t pairs = equals.size() / 2;
            for (std::size_t i = 0; i < pairs; ++i)
                Merge(*equals[i], *equals[pairs + i]);
        }
    }
}

void DeploymentBoard::Upgrade(const SoldierDataPtr& one, const SoldierDataPtr& two)
{
    // A list on the screen can be older than the barracks; a card that is gone must not count again.
    const auto isOwned = [this](const SoldierDataPtr& data) {
        return IsCard(data) || m_userDataService.IsPhantomSoldier(data);
    };
    // The same record given twice is not a pair, and the highest level has nothing above it.
    if (one == two || !isOwned(one) || !isOwned(two) || one->level >= kMaxSoldierLevel)
        return;

    // Each record may be in either list, so it is removed from both. The result becomes a card
    // even if `one` stood in the field.
    for (const SoldierDataPtr& used : {one, two}) {
        m_userDataService.RemoveMySoldierData(used, true);
        m_userDataService.RemoveMySoldierDataInCard(used, true);
    }
    m_userDataService.AddMySoldierDataInCard(one->type, one->level + 1, one->slot);
    GetSoldierTips::Announce("barracks.SynthesisSuccessful");
}

DragGroup* DeploymentBoard::GroupInSlot(int slot) const
{
    const auto found = std::ranges::find(m_activeDragGroup, slot, &DragGroup::slot);
    return found == m_activeDragGroup.end() ? nullptr : *found;
}

bool DeploymentBoard::IsIdleUnitInSlot() const
{
    // The group in the hand is in the list too, but its slot is not a board slot and so takes up
    // no cell.
    return std::ranges::count_if(m_activeDragGroup, IsBoardSlot, &DragGroup::slot) < kBoardSlotCount;
}

int DeploymentBoard::GetEmptySlot() const
{
    for (int slot = 0; slot < kBoardSlotCount; ++slot) {
        // The three checks cover different cases: a record may have no group yet, a temporary
        // group has no record, and a trial guest has neither.
        if (m_userDataService.IsSlotEmpty(slot) && !GroupInSlot(slot) && !IsHeldByTrialGuest(slot))
            return slot;
    }
    return -1;
}

bool DeploymentBoard::HasGroupOfType(SoldierType type) const
{
    return std::ranges::count(m_activeDragGroup, type, &DragGroup::type) > 0;
}

bool DeploymentBoard::Holds(const DragGroup& group) const
{
    // Compares addresses only, so a group that has already been removed may be asked about.
    return std::ranges::count(m_activeDragGroup, &group) > 0;
}

int DeploymentBoard::GetInBattleSoldierNum(bool isIncludeHero) const
{
    const auto counts = [&](const SoldierDataPtr& data) { return isIncludeHero || !IsHeroType(data->type); };
    // Counts the records of the field army, not the groups on the board, so temporary groups are
    // left out.
    return static_cast<int>(std::ranges::count_if(m_userDataService.GetMySoldierData(), counts));
}

bool DeploymentBoard::IsNeedSoldierBarracksUpperLimitTips(int needSlotNum, bool isTips)
{
    Log::Debug("*** IsNeedSoldierBarracksUpperLimitTips isTips = {}", isTips);
    const int freePlaces = m_userDataService.GetSoldierSlotNum();
    const int freeCells = kBoardSlotCount - GetInBattleSoldierNum(true);
    // The save is asked for a free cell, because on the start screen no group stands on the board.
    const bool lacksRoom = needSlotNum == 1
                               ? GetEmptySlot() < 0 && m_userDataService.IsSoldierBarracksUpperLimit()
                               : freePlaces < needSlotNum || freePlaces + freeCells < needSlotNum;
    // One soldier may go to a cell or to the barracks, so it lacks room only when both are full.
    // Several need that many places in the barracks: 3 wanted with 2 places free is too many, even
    // if cells are empty.
    if (lacksRoom && isTips)
        ShowLackOfSpace();
    return lacksRoom;
}

bool DeploymentBoard::GetAfterStageVictoryMoveEnd(const std::vector<DragGroup*>& groups)
{
    // Every group is asked, because being asked is what starts its walk.
    return std::ranges::count_if(groups, &DragGroup::GetAfterStageVictoryMoveEnd) == std::ssize(groups);
}

bool DeploymentBoard::CanPlace(const SoldierDataPtr& data) const
{
    // `Place` relies on this having been checked, because `DragGroup::Init` uses the properties
    // without testing for null.
    return data && m_gameDataService.GetSoldierProp(data->type, data->level);
}

DragGroup& DeploymentBoard::Place(const SoldierDataPtr& data, Vec3 position, bool bounceAnim,
                                  float delayShowTime, bool tmp)
{
    DragGroup& group = m_pool.Allocate();
    group.Init(data, position, m_zone.GetInitRot(true), m_zone.unit, bounceAnim, delayShowTime, tmp);
    group.GetNode().SetActive(true);
    m_activeDragGroup.push_back(&group);
    return group;
}

void DeploymentBoard::Move(DragGroup& group, int slot)
{
    group.MoveTo(m_zone.GetUnitPos(slot, true, 0));
    // A slot off the board makes this call hand the group over for removal, so `group` must not be
    // used after it.
    group.UpdateSlot(slot);
    m_userDataService.Save(false);
}

void DeploymentBoard::Merge(DragGroup& staying, DragGroup& leaving)
{
    // Copied out first, because both groups are cleared by the removals. These must come before
    // the adding, which ignores an occupied cell. Two groups of level 2 in cells 5 and 8 become
    // one of level 3 in cell 5.
    const SoldierData merged{staying.type, staying.level + 1, staying.slot};
    RemoveDragGroup(staying);
    RemoveDragGroup(leaving);
    AddDragGroup(m_userDataService.AddMySoldierData(merged.type, merged.level, merged.slot), true, true, 0,
                 false);
}

std::vector<DeploymentBoard::AutoMegedUnitGroup> DeploymentBoard::FindMergeable() const
{
    std::vector<DragGroup*> candidates = m_activeDragGroup;
    // Testing a group against itself leaves two conditions: it is below the highest level and not
    // temporary.
    std::erase_if(candidates, [](const DragGroup* group) {
        return IsHeroType(group->type) || !CanMerge(*group, *group);
    });

    std::vector<AutoMegedUnitGroup> mergeable;
    for (const auto& ofType : Buckets(candidates, &DragGroup::type)) {
        for (const auto& equals : Buckets(ofType, &DragGroup::level)) {
            if (equals.size() > 1)
                mergeable.push_back(equals);
        }
    }
    return mergeable;
}

bool DeploymentBoard::IsSecondHero(const SoldierDataPtr& data) const
{
    return IsHeroType(data->type) && m_userDataService.IsSameTypeSoldier(data);
}

bool DeploymentBoard::IsHeldByTrialGuest(int slot) const
{
    // Guests count only while the move after a stage victory is due, and a dead one leaves its
    // cell free.
    return m_levelService.IsAfterStageVictoryNeedMove() &&
           std::ranges::any_of(m_levelService.GetSoldierUnits(), [slot](const auto& unit) {
               return unit->ghost && unit->hp > 0 && unit->slot == slot;
           });
}

bool DeploymentBoard::IsCard(const SoldierDataPtr& data) const
{
    // Looks for this very record; another card of the same type and level does not count.
    return std::ranges::count(m_userDataService.GetUserData().soldiersCard.list, data) > 0;
}

bool DeploymentBoard::HasRoomInBarracks(const DragGroup& group) const
{
    // Without `IsPhantomSoldier` no record would move to the barracks, so no place is needed
    // there.
    return !IsBoardSlot(group.slot) || IsHeroType(group.type) ||
           !m_userDataService.IsPhantomSoldier(group.soldierData) ||
           !m_userDataService.IsSoldierBarracksUpperLimit();
}

// The move has to come before the deselection, which drops the group wherever it is at that
// moment. For a group that is not selected, `DoDeselect` does nothing.
void DeploymentBoard::PutBack(DragGroup& group)
{
    // Into its cell, not to wherever the finger happens to be.
    if (&group == DragGroup::currSelected)
        group.MoveTo(m_zone.GetUnitPos(group.slot, true, 0));
    group.DoDeselect();
}

void DeploymentBoard::MoveRecordToBarracks(const SoldierDataPtr& data)
{
    m_userDataService.RemoveMySoldierData(data, false);
    m_userDataService.AddMySoldierDataInCard(data, true);
}

void DeploymentBoard::ShowLackOfSpace()
{
    MessageHub::Publish(ShowViewMessage{{&m_levelService}, ShowViewType::BattlePocketMenuLackOfSpaceWindow});
}

} // namespace fc
