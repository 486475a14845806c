#pragma once

#include "engine/mvvm/ViewAnimation.h"

namespace fc {

class Widget;

/// Fades a whole view to the alpha `to`, with an optional wait before (`delay1`) and after (`delay2`). A view
/// that comes in, or to the top, starts at the alpha `from`; one that leaves starts as it is.
class RewardAnimation : public ViewAnimation {
public:
    RewardAnimation(Node& node, const Element& element);

    Tween Play() override;

private:
    void OnEnable() override;

    Widget& m_view;
    float m_from;
    float m_to;
    float m_delay1;
    float m_delay2;
};

} // namespace fc
