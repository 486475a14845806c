#pragma once

#include "core/types/SoldierType.h"
#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// The code behind the kit's `SoldierCard`: a portrait in the frame of its grade.
class SoldierCard : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    /// Shows the frame of grade 1, 2 or 3; any other changes nothing.
    void SetCardType(int index);

    /// The frame, the portrait and the level.
    void SetSoldier(SoldierType type, int level);

private:
    const std::array<Widget*, 3> m_cards{&Find("card1"), &Find("card2"), &Find("card3")};
    Image& m_portrait = Find<Image>("portrait");
    Text& m_level = Find<Text>("level");
};

} // namespace fc
