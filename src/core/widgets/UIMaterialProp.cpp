/*
 * Drives a widget's alpha along a sine wave while switched on.
 */
#include "core/widgets/UIMaterialProp.h"

#include "engine/ui/Widget.h"

namespace fc {

UIMaterialProp::UIMaterialProp(Node& node, const Element& element)
    : Component(node), m_outline(dynamic_cast<Widget&>(node)),
      m_innerOutlineSpeed(element.Get("innerOutlineSpeed", 1.0f))
{
    StartInnerBreath(element.Get("innerOutline", false));
}

// Either way the outline starts from invisible, and a stop leaves it so.
void UIMaterialProp::StartInnerBreath(bool start)
{
    m_innerOutline = start;
    m_innerOutlineTime = 0;
    m_outline.alpha = 0;
}

void UIMaterialProp::Update(float deltaTime)
{
    if (!m_innerOutline)
        return;
    m_innerOutlineTime += deltaTime * m_innerOutlineSpeed;
    // At speed 1 the alpha peaks after about 1.57 seconds and is back at 0 after 3.14.
    m_outline.alpha = std::abs(std::sin(std::max(m_innerOutlineTime, 0.0f)));
}

} // namespace fc
