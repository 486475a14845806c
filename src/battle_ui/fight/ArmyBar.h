#pragma once

#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// What is left of one side, as figures and as a bar with a paler one trailing behind it.
class ArmyBar : public WidgetComponent {
public:
    ArmyBar(Node& node, float hpFadeSpeed) : WidgetComponent(node), m_hpFadeSpeed(hpFadeSpeed) {}

    /// Full, with nothing trailing.
    void Reset(int total);
    void SetCount(int left);
    void SetFraction(float fraction);

    int Total() const { return m_total; }

private:
    void Update(float deltaTime) override;
    void Show(int left, float fraction);

    Text& m_num = Find<Text>("num");
    Image& m_hp = Find<Image>("hp");
    Image& m_hpBG = Find<Image>("hpBG");
    const float m_hpFadeSpeed;
    int m_total = 1;
    int m_left = -1;
};

} // namespace fc
