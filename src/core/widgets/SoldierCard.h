#pragma once

#include "core/types/SoldierType.h"
#include "core/widgets/LevelStars.h"

namespace fc {

/// The code behind the kit's `SoldierCard`: a portrait in the frame of its grade.
class SoldierCard : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    /// Shows the frame of grade 1, 2 or 3; any other changes nothing.
    void SetCardType(int index);

    /// The frame, the portrait and the level.
    void SetSoldier(SoldierType type, int level);

    /// Marks a card that has a partner to merge with.
    void ShowMergeBadge(bool show) { m_heChengRect.SetActive(show); }

private:
    const std::array<Widget*, 3> m_cards{&Find("card1"), &Find("card2"), &Find("card3")};
    Image& m_portrait = Find<Image>("portrait");
    LevelStars& m_level = Attach<LevelStars>("stars");
    Widget& m_heChengRect = Find("heCheng");
};

} // namespace fc
