/*
 * Fades a view in two parts: enabling sets the starting alpha, and the tween runs from there.
 */
#include "core/widgets/RewardAnimation.h"

#include "engine/ui/Widget.h"

namespace fc {

// Negative delays count as 0.
RewardAnimation::RewardAnimation(Node& node, const Element& element)
    : ViewAnimation(node, element, 2), m_view(dynamic_cast<Widget&>(node)), m_from(element.Get("from", 1.0f)),
      m_to(element.Get("to", 1.0f)), m_delay1(std::max(element.Get("delay1", 0.0f), 0.0f)),
      m_delay2(std::max(element.Get("delay2", 0.0f), 0.0f))
{
}

void RewardAnimation::OnEnable()
{
    // For other types the alpha stays as it is, so the fade goes on without a jump.
    if (animationType == AnimationType::EnterAnimation || animationType == AnimationType::ActivationAnimation)
        m_view.alpha = m_from;
}

Tween RewardAnimation::Play()
{
    return Tween::Fade(m_view, m_to, duration).With(ease).After(m_delay1).Wait(m_delay2);
}

} // namespace fc
