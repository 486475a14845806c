#pragma once

#include "battle/board/DragGroup.h"
#include "battle_ui/barracks/BarracksCard.h"

namespace fc {

/// The card under the first finger. Above the menu's top edge it is a group on the board, and below it a card
/// again, as often as the finger crosses.
///
/// The record is always in one of the save's two lists, so a gesture may be cut short at any moment.
class BattlePocketMenuDragItem : public BarracksCard {
public:
    BattlePocketMenuDragItem(Node& node, const Widget& scopeRect) : BarracksCard(node), m_scopeRect(scopeRect)
    {
    }

    /// Begins to carry a card out of the list, or a group that the finger has picked up on the board.
    void Show(const Widget& cell, SoldierDataPtr data);
    void Recycle(DragGroup& group);

    /// Stops carrying. A card that has not been put down on the board yet goes back to the barracks.
    void Close();

    bool IsDragIn() const { return Root().IsActive(); }

    /// Whether the card is over the list.
    bool IsContain() const { return Root().WorldPosition().y < m_scopeRect.WorldRect().max.y; }

private:
    void Update(float deltaTime) override;

    /// Another finger can drop the group, and an automatic merge can use the card up.
    bool IsStillHeld() const;
    bool HoldsGroup() const;

    void ChangeItem();
    void SetIs3D(bool is3D);
    void Release();
    void Publish(BattlePocketMenuClickType type);

    ILevelService& m_levelService = Service<ILevelService>();
    const Widget& m_scopeRect;

    /// The form that the record has while `m_is3D`.
    Ref<DragGroup> m_currDragGroup;
    bool m_is3D = false;
};

} // namespace fc
