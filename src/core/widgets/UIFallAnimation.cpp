/*
 * Moves a widget between two markers when its view enters or exits.
 */
#include "core/widgets/UIFallAnimation.h"

#include "engine/ui/Widget.h"

namespace fc {
namespace {

// The attribute holds the name of a widget, which is looked up inside the view.
Widget& Named(Node& view, const Element& element, std::string_view attribute)
{
    return dynamic_cast<Widget&>(view).Find(element.Get<std::string>(attribute));
}

} // namespace

UIFallAnimation::UIFallAnimation(Node& node, const Element& element)
    : ViewAnimation(node, element), m_target(Named(node, element, "target")),
      m_start(Named(node, element, "start")), m_end(Named(node, element, "end"))
{
}

Tween UIFallAnimation::Play()
{
    if (animationType != AnimationType::EnterAnimation && animationType != AnimationType::ExitAnimation)
        return Tween::Sequence();

    // An exit also runs from start to end, so the markers set the direction, not the animation
    // type.
    m_target.position = m_start.position;
    return Tween::Move(m_target, m_end.position, duration).With(ease);
}

} // namespace fc
