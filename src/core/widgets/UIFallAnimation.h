#pragma once

#include "engine/mvvm/ViewAnimation.h"

namespace fc {

class Widget;

/// Moves a part of a view from one marker's position to another's.
class UIFallAnimation : public ViewAnimation {
public:
    UIFallAnimation(Node& node, const Element& element);

    Tween Play() override;

private:
    Widget& m_target;
    const Widget& m_start;
    const Widget& m_end;
};

} // namespace fc
