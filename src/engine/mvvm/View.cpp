/*
 * Moves a view between hidden, arriving, shown and leaving; `m_transition` holds the tween under
 * way, and `m_leaving` tells a leaving view from a shown one.
 */
#include "engine/mvvm/View.h"

namespace fc {

void View::SetVisible(bool visible)
{
    m_transition.Kill();
    m_leaving = false;
    SetInteractable(visible);
    Root().SetActive(visible);
}

void View::Exit()
{
    if (IsShown())
        Disappear(Animation(AnimationType::ExitAnimation));
}

TweenHandle View::Appear(Tween arrival)
{
    SetVisible(true);
    // `SetVisible` has just let touches in; they stay out until the arrival has played.
    SetInteractable(false);
    return Animate(m_transition, arrival.Then([this] { SetInteractable(true); }));
}

TweenHandle View::Disappear(Tween departure)
{
    m_leaving = true;
    SetInteractable(false);
    return Animate(m_transition, departure.Then([this] {
        // `OnHidden` comes last, since a `Window` destroys its root there.
        SetVisible(false);
        OnHidden();
    }));
}

std::string View::Path() const
{
    const std::string file = Root().source ? Root().source->file : "";
    // "ui/shop.xml" gives "ui/shop"; without a dot, the whole name stays.
    return file.substr(0, file.rfind('.'));
}

Tween View::Animation(AnimationType type) const
{
    Tween all = Tween::Sequence().InRealTime();
    for (ViewAnimation* animation : Root().GetAll<ViewAnimation>()) {
        if (animation->animationType == type)
            all.Insert(0, animation->Play());
    }
    return all;
}

} // namespace fc
