/*
 * Ties a set of soldiers to one draggable node and turns touches on it into selecting, carrying
 * and dropping. The object is pooled: the constructor connects the touch signals once, `Init`
 * fills it for each use, and `Destory` or `ClearState` empties it. While selected it is the shared
 * `currSelected`, its soldiers are drawn raised, and the cell below is highlighted. Letting go
 * leads through `OnDeselect` to `ILevelService::UpdateDragGroup`, which may move, merge or remove
 * the group.
 */
#include "battle/board/DragGroup.h"

#include "battle/board/IUnitLevelTips.h"
#include "battle/field/BattleZoneProp.h"
#include "battle/units/SoldierUnit.h"
#include "battle/vfx/VFXObjectPool.h"
#include "core/messages/BoardMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/IUserDataService.h"
#include "core/sound/SFXManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/TouchDragAlong.h"
#include "engine/input/TouchSelector.h"

namespace fc {
namespace {

constexpr Vec3 kSelectedLift{0, 1, 0};

/// A group that has been carried no farther than this was only tapped.
constexpr float kTapDistance = 0.5f;

void ShowTipButtons(bool show)
{
    if (IUnitLevelTips::instance)
        IUnitLevelTips::instance->ShowHuiShou(show);
}

} // namespace

// Ending the selection is a drop, so groups may have merged or gone by the time this returns.
void DragGroup::DeselectCurrent()
{
    if (currSelected)
        currSelected->DoDeselect();
}

DragGroup::DragGroup(Node& node)
    : Component(node), m_userDataService(Service<IUserDataService>()),
      m_gameDataService(Service<IGameDataService>()), m_levelService(Service<ILevelService>()),
      m_touchSelectable(node.Add<TouchSelectable>()),
      m_touchDragAlong(node.Add<TouchDragAlong>(m_touchSelectable)), m_boxCollider(node.Add<BoxCollider>())
{
    m_touchSelectable.DeselectOnMoveUp = true;
    Keep(m_touchSelectable.selected.Connect([this](TouchFinger*) { OnSelect(); }));
    Keep(m_touchSelectable.selectUp.Connect([this](TouchFinger&) { OnSelectUp(); }));
    Keep(m_touchSelectable.selectSet.Connect([this](TouchFinger&) { OnSelectSet(); }));
    Keep(m_touchSelectable.deselected.Connect([this] { OnDeselect(); }));
    // Dragging is enabled by a selection and the collider by `Init`, so a group waiting in the
    // pool does not react to touch.
    m_touchDragAlong.SetEnabled(false);
    m_boxCollider.SetEnabled(false);
}

void DragGroup::Init(SoldierDataPtr data, Vec3 pos, Quat rot, float size, bool bounceAnim, float delayShow,
                     bool isTemporary)
{
    BattleZoneProp& zone = *BattleZoneProp::instance;
    SetDragPlane(zone.GetDragPlane());

    soldierData = std::move(data);
    type = soldierData->type;
    level = soldierData->level;
    slot = soldierData->slot;
    tmp = isTemporary;
    // Must not be null; the board checks this in `CanPlace` before it places a group.
    m_soldierProp = m_gameDataService.GetSoldierProp(type, level);

    GetNode().SetWorldPosition(pos);
    GetNode().rotation = ToEuler(rot);
    m_boxCollider.size = {size, m_soldierProp->height, size};
    // The centre is raised by half the height, so the box starts at the node: a height of 2 spans
    // 0 to 2.
    m_boxCollider.center.y = m_soldierProp->height / 2;
    m_boxCollider.SetEnabled(true);
    m_touchSelectable.haveMoved = false;

    m_soliders.clear();
    for (int num = 0; num < m_soldierProp->num; ++num) {
        const Vec3 offset = zone.GetSubUnitOffset(num, m_soldierProp->num);
        m_soliders.push_back(
            m_levelService.AddSoliderUnit(tmp, Vec3(1), *m_soldierProp, true, pos, rot, offset, 0, slot));
        if (bounceAnim)
            m_soliders.back()->BounceBornAnim(delayShow);
    }
}

void DragGroup::InitSelected()
{
    TouchSelector::instance->Select(m_touchSelectable, GetEngine().input.GetOnFingerDownFinger());
    m_touchDragAlong.InitTranslation();
    PlaceSoldiers();

    // It has no cell to stay on, so the lift drops it even if that comes before the next update.
    m_touchSelectable.haveMoved = true;
}

void DragGroup::DoDeselect()
{
    // Makes a repeated call harmless, including one made while the drop is still being handled.
    if (m_onSelected)
        m_touchSelectable.Deselect();
}

void DragGroup::Destory()
{
    // This is the end of the soldiers as well as of the group, unlike `ClearState`, which only
    // lets go of them. The record must be removed before `ClearState` resets the pointer to it.
    m_userDataService.RemoveMySoldierData(soldierData, true);
    for (const auto& soldier : std::exchange(m_soliders, {}))
        m_levelService.RemoveSoldierUnit(*soldier);
    ClearState();
    // Clears the selection directly rather than by deselecting, so a removed group is not dropped
    // on a cell.
    ForgetSelection();
}

void DragGroup::ClearState()
{
    ShowMergeTips(false);
    m_soliders.clear();
    soldierData.reset();
    m_boxCollider.SetEnabled(false);
}

void DragGroup::MoveTo(Vec3 pos)
{
    GetNode().SetWorldPosition(pos);
    PlaceSoldiers();
}

void DragGroup::UpdateSlot(int inSlot)
{
    m_userDataService.UpdateSlot(soldierData, inSlot);
    slot = inSlot;

    // In a trial the soldiers walk to this cell of the next stage.
    for (const auto& soldier : m_soliders)
        soldier->slot = inSlot;
    // Comes last, because the removal can clear this group and return it to the pool.
    if (!IsBoardSlot(inSlot))
        m_levelService.RemoveDragGroupInCard(*this);
}

void DragGroup::Merged()
{
    VFXObjectPool::instance->PlayMergedBorn(GetNode().WorldPosition());
    SFXManager::Play(SFXManager::MergeUsedSound);
}

void DragGroup::ShowMergeTips(bool show)
{
    VFXObjectPool* effects = VFXObjectPool::instance;
    // `Update` calls this every frame, so it acts only on a change. Emptying the handle on release
    // keeps the effect from being released twice.
    if (show == static_cast<bool>(m_mergeTips))
        return;
    if (!show)
        return effects->Release(std::exchange(m_mergeTips, {}));

    m_mergeTips = effects->PlayMergeTips(GetNode().WorldPosition());
    effects->InitPos(m_mergeTips, m_soldierProp->height);
}

void DragGroup::SetNeverDead()
{
    for (const auto& soldier : m_soliders)
        soldier->neverDead = true;
}

bool DragGroup::GetAfterStageVictoryMoveEnd()
{
    bool ended = true;
    // `&=` does not stop at the first false, so every soldier is asked.
    for (const auto& soldier : m_soliders)
        ended &= soldier->GetAfterStageVictoryMoveEnd();
    return ended;
}

void DragGroup::SetDragPlane(const TouchPlane& plane)
{
    m_touchDragAlong.plane = &plane;
}

void DragGroup::NotifyOnDeselect()
{
    GetEngine().input.SetOnFingerUp();
}

void DragGroup::Update(float /*deltaTime*/)
{
    PlaceSoldiers();
    if (m_onSelected)
        FollowSelection();

    const DragGroup* held = currSelected;
    // Marks the groups that the held one could merge with: while a level 2 group is held, the
    // others of its type and level 2 show the tip.
    ShowMergeTips(held && held != this && held->type == type && held->level == level &&
                  level < kMaxSoldierLevel && !tmp);
}

void DragGroup::OnDestroy()
{
    // The end of the scene is no drop, and must not rearrange the save.
    CancelAll();
    // `currSelected` is shared by all groups and would otherwise point to a destroyed one.
    if (currSelected == this)
        currSelected = nullptr;
}

void DragGroup::OnSelect()
{
    Log::Debug("group in slot {} pressed", slot);
    // A press on a group already selected is only noted, so that `OnSelectUp` can take it as the
    // tap that ends the selection. The starting position is kept.
    if (std::exchange(m_onSelected, true)) {
        m_reSelected = true;
        return;
    }

    currSelected = this;
    m_selectedPos = GetNode().WorldPosition();
    m_touchSelectable.haveMoved = false;
    m_touchDragAlong.SetEnabled(true);
    BattleZoneProp::instance->hlightQuad.SetActive(true);
    if (IUnitLevelTips::instance)
        IUnitLevelTips::instance->Show(GetNode(), type, level, m_soldierProp->height);
    SFXManager::Play(SFXManager::SelectUnitSound);
}

void DragGroup::OnSelectUp()
{
    Log::Debug("group in slot {} tapped", slot);
    // The first tap leaves the group selected, and a second without movement lets it go. The
    // buttons are then skipped, because `m_onSelected` is false by that time.
    if (m_reSelected && !m_touchSelectable.haveMoved)
        DoDeselect();
    if (m_onSelected)
        ShowTipButtons(m_userDataService.GetMySoldierData().size() > 1);
}

void DragGroup::OnDeselect()
{
    Log::Debug("group in slot {} let go", slot);
    // Cleared first, so that the soldiers come down from the lift and any `DoDeselect` during the
    // drop does nothing.
    m_onSelected = false;
    PlaceSoldiers();
    if (m_levelService.IsCurSoldierInBattle(*this))
        m_levelService.UpdateDragGroup(*this);
    ForgetSelection();
    ShowMergeTips(false);
}

void DragGroup::OnSelectSet()
{
    MessageHub::Publish(
        BattlePocketMenuViewClickType{{this}, BattlePocketMenuClickType::Recycle, soldierData});
}

void DragGroup::PlaceSoldiers()
{
    // Only the soldiers are raised: with the node at height 0 they stand at 1. The node stays on
    // the drag plane, so the lift does not affect which cell is found.
    const Vec3 center = GetNode().WorldPosition() + (m_onSelected ? kSelectedLift : Vec3(0));
    for (const auto& soldier : m_soliders)
        soldier->soldierPos = center + soldier->localPos;
}

void DragGroup::FollowSelection()
{
    BattleZoneProp& zone = *BattleZoneProp::instance;
    const Vec3 position = GetNode().WorldPosition();
    // Uses the same cell lookup as the drop in `UpdateDragGroup`, so the highlight shows where the
    // group would land.
    zone.hlightQuad.SetWorldPosition(zone.GetUnitPos(zone.GetUnitSlot(position, true), true, 0));

    // A distance of exactly 0.5 is still a tap; 0.6 is a move. Once set, the mark stays even if
    // the group is carried back to where it started.
    if (!m_touchSelectable.haveMoved && glm::distance(m_selectedPos, position) > kTapDistance) {
        m_touchSelectable.haveMoved = true;
        ShowTipButtons(false);
    }
}

void DragGroup::ForgetSelection()
{
    m_onSelected = false;
    m_reSelected = false;
    // Cleared whichever group is selected, so the board deselects the current one before it
    // removes many.
    currSelected = nullptr;
    m_touchDragAlong.SetEnabled(false);
    BattleZoneProp::instance->hlightQuad.SetActive(false);
    if (IUnitLevelTips::instance)
        IUnitLevelTips::instance->Hide();
}

} // namespace fc
