#pragma once

#include "core/types/SoldierData.h"
#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// Presents a group just won: its "figure" pops in under the rays of its grade, the "stars" that are showing
/// land one by one, and its name follows after the authored delay.
class RecruitReveal : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    void Show(const SoldierData& soldier);

private:
    Widget& m_figure = Find("figure");
    Widget& m_stars = Find("stars");
    Text& m_name = Find<Text>("soldierName");
    Image& m_rays = Find<Image>("rays");
    const float m_nameDelay = Authored<float>("nameDelay");
    TweenHandle m_entrance;
};

} // namespace fc
