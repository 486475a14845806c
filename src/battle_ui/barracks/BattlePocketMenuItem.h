#pragma once

#include "battle_ui/barracks/BarracksCard.h"

#include <limits>

namespace fc {

struct TouchFinger;

/// A cell of the barracks list. A tap asks for the soldier's details, and a hold lifts the card.
class BattlePocketMenuItem : public BarracksCard {
public:
    explicit BattlePocketMenuItem(Node& node);

    /// The list has given the cell an entry; it asks for that entry's card.
    void ScrollCellIndex(int idx);
    void ShowData(SoldierDataPtr data);

    /// The mask marks the place of a lifted card, the highlight a card that it can merge with.
    void OpenMask(bool open) { m_maskRect.SetActive(open); }
    void OpenSelect(bool open) { m_selectRect.SetActive(open); }

private:
    void OnSelectSet(const TouchFinger& finger);
    void OnSelectUp(const TouchFinger& finger);

    /// Only the first finger is answered, since only that one can be handed over to the board.
    bool Answers(const TouchFinger& finger) const;
    void Publish(BattlePocketMenuClickType type);

    Widget& m_maskRect = Find("mask");
    Widget& m_selectRect = Find("select");
    double m_clickTime = -std::numeric_limits<double>::infinity();
};

} // namespace fc
