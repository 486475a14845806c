/*
 * Carries one record under the first finger, as a visible card over the list or as a drag group
 * above it. Show and Recycle start a drag in one form or the other, Update follows the finger and
 * switches form at the edge, and Release ends it and tells the rest through messages.
 */
#include "battle_ui/barracks/BattlePocketMenuDragItem.h"

#include "core/messages/BoardMessages.h"
#include "engine/Engine.h"

#include <algorithm>

namespace fc {

void BattlePocketMenuDragItem::Show(const Widget& cell, SoldierDataPtr data)
{
    ShowCard(std::move(data));
    SetIs3D(false);
    Root().SetWorldPosition(cell.WorldPosition());
    Root().SetActive(true);
}

void BattlePocketMenuDragItem::Recycle(DragGroup& group)
{
    ShowCard(group.soldierData);
    m_currDragGroup = group;
    SetIs3D(true);
    Root().SetActive(true);
}

void BattlePocketMenuDragItem::Close()
{
    // Only a group still in the hand slot goes back to the barracks. One that already has a cell
    // on the board stays there.
    if (HoldsGroup() && m_currDragGroup->slot == DragGroup::kHandSlot)
        m_levelService.RemoveDragGroupInCard(*m_currDragGroup);
    m_currDragGroup = nullptr;
    Root().SetActive(false);
}

void BattlePocketMenuDragItem::Update(float /*deltaTime*/)
{
    const TouchFinger* finger = GetEngine().input.FirstFinger();
    // Checked before anything else, since the record or the group may have gone since the last
    // update.
    if (!finger || !IsStillHeld())
        return Release();

    Root().SetWorldPosition({finger->position, 0});
    if (finger->up) {
        if (!m_is3D)
            Publish(BattlePocketMenuClickType::Upgrade);
        return Release();
    }
    // The form is wrong when a group is over the list or a card is outside it, which is when both
    // values are equal.
    if (IsContain() == m_is3D)
        ChangeItem();
}

bool BattlePocketMenuDragItem::IsStillHeld() const
{
    if (!Root().IsInteractableInHierarchy())
        return false;
    return m_is3D ? HoldsGroup()
                  : std::ranges::count(m_userDataService.GetUserData().soldiersCard.list, GetData()) > 0;
}

bool BattlePocketMenuDragItem::HoldsGroup() const
{
    // The group must still be the selected one and carry this card's record.
    return m_currDragGroup && m_currDragGroup == DragGroup::currSelected &&
           m_currDragGroup->soldierData == GetData();
}

void BattlePocketMenuDragItem::ChangeItem()
{
    if (!m_is3D) {
        SetIs3D(true);
        m_currDragGroup = m_levelService.AddDragGroupToTouch(GetData(), true);
        return Publish(BattlePocketMenuClickType::CloseLabel);
    }

    // A full barracks has left the group in its cell, and the hold is over.
    if (!m_levelService.RemoveDragGroupInCard(*m_currDragGroup))
        return Release();
    m_currDragGroup = nullptr;
    SetIs3D(false);
    Publish(BattlePocketMenuClickType::UpdateLabel);
    GetEngine().input.GetOnFingerDownFingerToUI();
}

void BattlePocketMenuDragItem::SetIs3D(bool is3D)
{
    m_is3D = is3D;
    // The card is hidden by its alpha and stays active, because IsDragIn reads the active state.
    Root().alpha = is3D ? 0 : 1;
}

void BattlePocketMenuDragItem::Release()
{
    Close();
    // Close keeps the card's data, so this message can still name the record.
    Publish(BattlePocketMenuClickType::Loosen);
    MessageHub::Publish(AutoMergePanelAdvertising{{this}});
}

void BattlePocketMenuDragItem::Publish(BattlePocketMenuClickType type)
{
    MessageHub::Publish(BattlePocketMenuViewClickType{{this}, type, GetData()});
}

} // namespace fc
