#pragma once

#include "engine/base/Element.h"
#include "engine/scene/Component.h"

namespace fc {

class Widget;

/// Lets the widget that it is on, a glowing outline, breathe in and out.
class UIMaterialProp : public Component {
public:
    UIMaterialProp(Node& node, const Element& element);

    void StartInnerBreath(bool start);

private:
    void Update(float deltaTime) override;

    Widget& m_outline;
    float m_innerOutlineSpeed;
    bool m_innerOutline = false;
    float m_innerOutlineTime = 0;
};

} // namespace fc
