/*
 * Adds a fade of the whole view to the pop of its body.
 */
#include "core/widgets/UIDialogAnimation.h"

#include "engine/ui/Widget.h"

namespace fc {

Tween UIDialogAnimation::Play()
{
    Tween tween = UIScaleAnimation::Play();
    if (animationType == AnimationType::EnterAnimation) {
        m_view.alpha = 0;
        // Inserted at 0, the fade runs beside the pop, not after it.
        tween.Insert(0, Tween::Fade(m_view, 1, duration));
    } else if (animationType == AnimationType::ExitAnimation) {
        tween.Insert(0, Tween::Fade(m_view, 0, duration));
    }
    return tween;
}

} // namespace fc
