#pragma once

#include "engine/base/Element.h"
#include "engine/scene/Component.h"

namespace fc {

/// Activation and passivation are a window's becoming, and ceasing to be, the topmost.
enum class AnimationType { EnterAnimation, ExitAnimation, ActivationAnimation, PassivationAnimation };

/// A behaviour on a view's root that says how the view comes or goes.
class ViewAnimation : public Component {
public:
    ViewAnimation(Node& node, const Element& element, float usualDuration = 1)
        : Component(node), animationType(element.Get<AnimationType>("animationType")),
          duration(element.Get("duration", usualDuration)), ease(element.Get("ease", Ease::InOutSine))
    {
    }

    /// Sets the opening pose and gives the tween, which the view plays and waits for.
    virtual Tween Play() = 0;

    const AnimationType animationType;
    const float duration;
    const Ease ease;
};

} // namespace fc
