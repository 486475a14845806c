#pragma once

#include "engine/mvvm/ViewAnimation.h"
#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// A screen or pop-up that comes and goes. It takes no touches on its way in or out, and whichever of the
/// two was asked for last wins: a view that is shown while it is still leaving ends up visible.
class View : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    /// Also while the view is leaving; `IsShown` is true only when it is there to stay.
    bool IsVisible() const { return Root().IsActive(); }
    bool IsShown() const { return IsVisible() && !m_leaving; }

    /// At once, ending any way in or out.
    void SetVisible(bool visible);
    void SetInteractable(bool interactable) { Root().interactable = interactable; }

    /// Comes or goes with the animations that the template gives its root.
    void Enter() { Appear(Animation(AnimationType::EnterAnimation)); }
    void Exit();

    /// Becomes visible, plays the tween, and then takes touches.
    TweenHandle Appear(Tween arrival);

    /// Stops taking touches, plays the tween, and then becomes invisible.
    TweenHandle Disappear(Tween departure);

    /// The resource path of the view's template.
    std::string Path() const;

protected:
    /// The view has become invisible at the end of `Disappear`.
    virtual void OnHidden() {}

    /// All of the root's animations of a type, side by side. They run on while the game is paused.
    Tween Animation(AnimationType type) const;

private:
    TweenHandle m_transition;
    bool m_leaving = false;
};

} // namespace fc
