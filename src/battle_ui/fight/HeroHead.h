#pragma once

#include "engine/mvvm/WidgetComponent.h"

#include <memory>

namespace fc {

class SoldierUnit;

/// A hero's button on the skill panel, under a mask that shrinks as the hero's energy fills.
class HeroHead : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    void SetHero(std::shared_ptr<const SoldierUnit> hero);
    void Clear();
    void Refresh();

    /// The hero is alive and has the energy for the ultimate skill.
    bool IsReady() const;

    /// Only while `IsReady`.
    void Cast(Sender sender);

private:
    void SetSkillHeadState();
    void SetSkillHeadGrey();
    bool IsDead() const;

    Image& m_icon = Find<Image>("icon");
    Image& m_attribute = Find<Image>("attribute");
    Image& m_mask = Find<Image>("mask");
    Widget& m_ready = Find("ready");
    std::shared_ptr<const SoldierUnit> m_hero;
};

} // namespace fc
